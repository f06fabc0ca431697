// The second item: on the back or the belt, on the head, or in the left hand when the body has no
// better place for it. The scarf goes around the neck as an accessory.
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/items/attach_table.h"
#include "game/person/character.h"

namespace {

using engine::Vec3;
constexpr Bone kLeft = Bone::leftHand, kTorso = Bone::torso, kHead = Bone::head;

// Bunny, Cat and Bear all sit on the head with this pair.
const Placement kPetStd{kHead, {0, 0.063f, 0.043f}, {18.9f, 0, 0}};
const Placement kPetSecond{kHead, {-0.0579f, 0, 0}, {-77.69f, 127.9f, -38.7f}};
// The same offset and angles as in the hand table, but measured from the left hand bone.
const Placement kOyajiHead{kLeft, {1.13f, -1.4f, -0.027f}, {0, 0, 37.2f}};
// Used by Bat and Bat2 alike.
const Placement kBatStd{kTorso, {-0.054f, 0.086f, -0.18f}, {-73.6f, 304, -192}};
const Placement kBatSecond{kTorso, {-0.068f, -0.235f, -0.045f}, {-178.6f, 93.7f, 30.4f}};
// Sword, katana and Claymore share this pose on the standard rig. On the second rig the Sword has
// its own numbers and the other two use kLongBladeSecond.
const Placement kSwordStd{kTorso, {-0.15f, 0.52f, -0.07f}, {72, 116, -71}};
const Placement kLongBladeSecond{kTorso, {-0.515f, -0.09f, 0.1f}, {5, 92.3f, 0.204f}};
// Shared by M4_Rifle, Ak-47 and Shotgun; the UZI uses it on both rigs, so a change made for the
// long guns moves the UZI too.
const Placement kRifleStd{kTorso, {-0.134f, 0.29f, -0.127f}, {70, 78, -15}};
// Sits at the same point as kBatSecond and differs only in its angles. Mk98 uses it as well,
// although its standard pose is its own.
const Placement kRifleSecond{kTorso, {-0.068f, -0.235f, -0.045f}, {-1.4f, -86.3f, -9.94f}};
// Pistol takes this pose on both rigs, Pistol2 on the standard one.
const Placement kPistol{kTorso, {0.12f, -0.14f, 0.012f}, {78, 8.6f, 1.91f}};
// Behind the back and turned half round, the same on both rigs and for both spellings of the name.
const Placement kChair{kTorso, {0, -0.222f, -0.29f}, {0, 180, 0}};
const Placement kSwimRing{kTorso, {0, -0.087f, 0}, {0, 0, 0}};

// Laid out like the hand table: name, standard rig, second rig, and a third placement for Helmet
// and bag only. The bone in each placement decides whether the thing is worn on the torso or the
// head or carried in the left hand. The rows for bag, bag2, shield and Rock repeat the hand
// table's numbers, so these things sit in the same place whichever way they are equipped; to keep
// that, change both tables together.
const AttachRow kTorsoRows[] = {
    {"Earphone", {kHead, {-0.001f, 0.113f, 0.004f}, {0, 0, 0}}, {}},
    {"Helmet",
     {kHead, {0, 0.0991f, 0.0469f}, {-90, 180, -180}},
     {kHead, {-0.112f, 0.035f, -0.006f}, {-180, 450, 2.47f}},
     {kHead, {0.001f, 0.1f, 0.055f}, {-90, 180, -180}}},
    {"Bunny", kPetStd, kPetSecond},
    {"Cat", kPetStd, kPetSecond},
    {"Bear", kPetStd, kPetSecond},
    {"ZomOyaji_head", kOyajiHead, kOyajiHead},
    {"WaterCan", {kLeft, {-0.16f, -0.04f, -0.108f}, {-13.3f, 80.18f, 177}}, {}},
    {"Anbumask",
     {kHead, {0.0007f, -0.0038f, 0.0042f}, {0, 0, 0}},
     {kHead, {-0.02f, -0.03f, -0.008f}, {-81.1f, 52.7f, 37.8f}}},
    {"Anbumask2",
     {kHead, {0.001f, -1.729f, -0.212f}, {8.48f, 0, 0}},
     {kHead, {1.659f, -0.509f, -0.036f}, {-72.9f, 95.32f, -3.91f}}},
    {"Rock", {kHead, {0, 1, 0}, {0, 0, 0}}, {kHead, {-0.94f, 0.28f, 0.19f}, {0, 0, 90}}},
    {"deckbrush",
     {kTorso, {0.101f, -0.64f, -0.229f}, {-6.41f, 86.5f, 7.15f}},
     {kTorso, {0.62f, -0.186f, -0.07f}, {-69.16f, 55.749f, 47.77f}}},
    {"TeddyBear",
     {kTorso, {-0.07f, -0.098f, -0.262f}, {12.39f, -14.94f, -26.46f}},
     {kTorso, {0.319f, -0.198f, 0.112f}, {-86.52f, 40.479f, 29.013f}}},
    {"Halberd",
     {kTorso, {0.03f, -0.231f, -0.029f}, {-73.94f, -54.38f, 58.8f}},
     {kTorso, {-0.303f, 0.577f, -0.48f}, {-173.6f, -198.4f, 20.56f}}},
    {"Flail",
     {kTorso, {-0.052f, 0.014f, -0.056f}, {5.36f, -178.3f, -37.1f}},
     {kTorso, {-0.05f, -0.097f, -0.053f}, {-78.3f, -54.6f, 134.7f}}},
    {"bow",
     {kTorso, {0.119f, 0.178f, -0.087f}, {-53.9f, -105.79f, 89.38f}},
     {kTorso, {-0.0174f, -0.1223f, 0.07689f}, {-6.18f, -119.28f, 2.61f}}},
    {"acustic_guitar", {kTorso, {0.157f, -0.068f, 0.186f}, {-6.43f, -4.94f, -37.87f}}, {}},
    {"swimRing1", kSwimRing, {}},
    {"swimRing2", kSwimRing, {}},
    {"Shovel",
     {kTorso, {-0.224f, 0.631f, 0.077f}, {109.8f, -65.68f, 55.7f}},
     {kTorso, {0.196f, -0.172f, -0.086f}, {-14.6f, -65.1f, 167.5f}}},
    {"Ski",
     {kTorso, {0.001f, 0.082f, -0.245f}, {-99.3f, 60.8f, -52.6f}},
     {kTorso, {0.126f, -0.263f, -0.054f}, {-180.4f, 98.7f, -4.97f}}},
    {"bag",
     {kTorso, {0.274f, -0.21f, -0.1f}, {26.9f, -87.6f, -5.36f}},
     {kTorso, {0.387f, -0.087f, -0.238f}, {5.42f, -172.18f, -88.5f}},
     {kTorso, {0.311f, -0.197f, -0.0933f}, {26.9f, -87.6f, -5.36f}}},
    {"bag2",
     {kTorso, {0.0447f, -0.0909f, -0.1841f}, {-95.1f, 103.824f, -16.734f}},
     {kTorso, {0.253f, -0.156f, -0.029f}, {-184.8f, 88.25f, 77.58f}}},
    {"bag3", {kTorso, {0, 0.09f, -0.15f}, {-90, 90, 0}}, {kTorso, {0.101f, -0.148f, -0.024f}, {4.8f, -91.7f, -102.4f}}},
    {"shield",
     {kTorso, {-0.216f, 0.065f, 0.2f}, {0, -39.5f, 0}},
     {kTorso, {-0.119f, 0.173f, 0.176f}, {-38.4f, -5.31f, -88.14f}}},
    {"Bat", kBatStd, kBatSecond},
    {"Bat2", kBatStd, kBatSecond},
    {"notepc",
     {kTorso, {-0.147f, 0.187f, -0.145f}, {3.85f, -206.5f, -91.6f}},
     {kTorso, {-0.043f, -0.166f, -0.115f}, {64.76f, 332.7f, -212}}},
    {"Axe",
     {kTorso, {-0.054f, 0.086f, -0.18f}, {180, -339, 74}},
     {kTorso, {-0.063f, -0.194f, -0.03f}, {-75.37f, 26.8f, -198.3f}}},
    {"Sword", kSwordStd, {kTorso, {-0.313f, -0.129f, 0.109f}, {-1.29f, 104.9f, -0.356f}}},
    {"M4_Rifle", kRifleStd, kRifleSecond},
    {"Ak-47", kRifleStd, kRifleSecond},
    {"Mk98", {kTorso, {0.016f, 0.101f, -0.126f}, {-70, -86, -0.066f}}, kRifleSecond},
    {"Shotgun", kRifleStd, kRifleSecond},
    {"UZI", kRifleStd, kRifleStd},
    {"Pistol", kPistol, kPistol},
    {"Revolver",
     {kTorso, {0.1344f, -0.17f, 0.061f}, {-5.49f, -2.9f, 87.86f}},
     {kTorso, {0.191f, -0.026f, -0.146f}, {-81, 164.26f, 14.5f}}},
    {"Pistol2", kPistol, {}},
    {"syringe",
     {kTorso, {0.177f, -0.037f, 0.01f}, {170, 6.66f, -0.4f}},
     {kTorso, {0.166f, -0.0246f, -0.148f}, {-171, 10.3f, -10.89f}}},
    {"katana", kSwordStd, kLongBladeSecond},
    {"Claymore", kSwordStd, kLongBladeSecond},
    {"tacticKnife",
     {kTorso, {-0.05f, 0.149f, -0.076f}, {3.2f, 0.349f, -80}},
     {kTorso, {0.257f, -0.058f, -0.217f}, {-4.2f, -185, -135}}},
    {"Knife",
     {kTorso, {0.038f, 0.172f, -0.103f}, {3.9f, -19.4f, -77.8f}},
     {kTorso, {0.227f, -0.07f, -0.132f}, {5.057f, -173, -131.6f}}},
    {"Lighter",
     {kTorso, {0.161f, -0.26f, 0.04f}, {12.6f, -100, 3.3f}},
     {kTorso, {0.095f, -0.118f, 0.026f}, {82.3f, -192, -93.6f}}},
    {"Broom", {kTorso, {0, -0.2f, 0.12f}, {-40, 0, 0}}, {kTorso, {0.21f, -0.023f, 0.021f}, {-70, -90, 90}}},
    {"chair", kChair, kChair},
    {"Chair", kChair, kChair},
    {"RocketLauncher",
     {kTorso, {0.264f, 0.33f, -0.11f}, {90, 0, 97}},
     {kTorso, {0.145f, -0.461f, -0.137f}, {-1.4f, -86.3f, -12.6f}}},
};

// Things without a row go to the left hand, so the second item stays clear of the right hand,
// where the hand table puts its own unlisted things.
const AttachTable kTorsoTable{
    kTorsoRows, {kLeft, {-0.0488f, -0.0629f, 0.0206f}, {0, 0, 0}}, {kLeft, {0.1f, -0.06f, 0.021f}, {0, 0, 0}}};

}  // namespace

// Hangs the object on the torso, moves it to another bone if its row names one, and writes the
// local pose last. The fields that record the second item are not set here.
void Character::itemEquipTorso(engine::SceneObject* ob) {
  if (!ob) return;
  const std::string& name = ob->name();
  if (name == "scarf") {
    // The scarf leaves before its body or parent is touched, so AcceEquip receives it unchanged.
    AcceEquip(ob);
    return;
  }
  // Stops gravity and forces from pulling the object off the bone that carries it.
  if (auto* body = ob->getComponent<engine::RigidBody>()) body->setKinematic(true);
  // The torso is both the first parent and the substitute for other bones, so without it nothing
  // is attached, not even a thing meant for the head.
  if (!playerTorso) return;
  engine::SceneObject& torso = *playerTorso;
  // Already the final parent for rows that name the torso; head and left hand rows are moved on
  // below.
  ob->transform().setParent(&torso.transform(), true);
  // The size corrections for earphones and helmet apply to the standard rig alone; the second rig
  // keeps the object's own scale.
  const bool standard = !usesSecondRig(*this);
  const Placement& at = placementFor(kTorsoTable, name, *this);
  if (at.bone != Bone::torso) {
    // Earphones fit a man's larger head.
    if (name == "Earphone" && standard && sex == 1) ob->transform().setLocalScale(ob->transform().localScale() * 1.1f);
    // The torso is passed as the substitute, so a thing whose bone is missing has a parent that is
    // known to exist.
    ob->transform().setParent(&boneOr(*this, at.bone, torso, "itemEquipTorso", name).transform(), true);
  }
  // Position and angles are relative to the parent, so they are written only after the last change
  // of parent; set earlier, they would describe a place on the torso even for a thing worn on the
  // head.
  ob->transform().setLocalPosition(at.position);
  ob->transform().setLocalEulerAngles(at.angles);
  // A fixed size, not a factor on the present one, so putting the helmet on again leaves it at
  // 1.3.
  if (name == "Helmet" && standard) ob->transform().setLocalScale(Vec3(1.3f));
  // Putting on either mask affects the name shown, so the tag is rebuilt here, just as ItemDrop2
  // rebuilds it when the item comes off.
  if (name == "Anbumask" || name == "Anbumask2") UpdateStatusName();
}
