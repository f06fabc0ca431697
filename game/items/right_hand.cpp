// The hand item: held on a bone of the body by name, most things in the right hand, a few on the left
// hand, the torso or the head. Held things ride along kinematically and never push their holder.
#include <array>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/items/attach_table.h"
#include "game/person/character.h"
#include "game/world/tray.h"

namespace {

using engine::Vec3;
constexpr Bone kRight = Bone::rightHand, kLeft = Bone::leftHand, kTorso = Bone::torso, kHead = Bone::head;

// Second-rig grip shared by the katana and the Claymore; the Sword has a grip of its own there.
const Placement kSwordHandR{kRight, {-0.0709f, -0.25f, -0.052f}, {-95.7f, 180, 0}};
// The three Neko items share this pair, so a change here moves all of them.
const Placement kNekoStd{kRight, {0.1359f, -0.3404f, -0.1654f}, {0, -65, 0}};
const Placement kNekoSecond{kRight, {0.5221f, 0.0211f, 0.0361f}, {0, -91.29f, -65.7f}};
// One pose for the three health masks, which are carried in the hand and not worn on the head like
// the Anbumask rows.
const Placement kHealthMask{kRight, {0.13f, -1.424f, -0.031f}, {0, 0, 0}};
// Serves both spellings, "chair" and "Chair", which have separate rows in the table.
const Placement kChairStd{kRight, {0.78f, 0.145f, -0.194f}, {-87.8f, 199.4f, -94.68f}};
const Placement kChairSecond{kRight, {-0.226f, 0.652f, 0.113f}, {-179.8f, 165.5f, -5.175f}};
// Bat and Bat2 share these two poses.
const Placement kBatStd{kRight, {0.142f, 0.023f, 0.29f}, {12.706f, 194.748f, -103.3f}};
const Placement kBatSecond{kRight, {-0.155f, 0.393f, -0.03f}, {77.15f, 93.2f, -197.1f}};
// Stands in both columns of its row, so the head is held alike on either rig.
const Placement kOyajiHead{kRight, {1.13f, -1.4f, -0.027f}, {0, 0, 37.2f}};

// A row gives the object's name, then its placement on the standard rig, then the one on the
// second rig; only the bag row adds a third. Each placement is a bone, an offset and Euler angles
// in degrees, both relative to that bone, so numbers tuned for one bone mean nothing on another.
// Angles may run past a full turn: the 288.61 of Anbumask2 is the same turn as the -71.39 of
// Anbumask, and the -456.829 of notepc equals -96.829.
const AttachRow kHandRows[] = {
    {"Anbumask",
     {kHead, {-0.0442f, 0.0472f, 0.0306f}, {-27.76f, -71.39f, -3.69f}},
     {kHead, {-0.0802f, -0.0175f, 0.0469f}, {-13.36f, -34.9f, 72.48f}}},
    {"Anbumask2",
     {kHead, {-0.897f, -1.501f, 0.212f}, {-27.76f, 288.61f, -3.69f}},
     {kHead, {1.507f, -0.41f, 0.703f}, {-12.659f, 341.62f, 76.44f}}},
    {"bow",
     {kLeft, {-0.072f, -0.031f, 0.0314f}, {13.032f, 9.1f, -150.05f}},
     {kLeft, {0.0659f, 0.0164f, 0.0294f}, {76.57f, -5.866f, 9.963f}}},
    {"bag3",
     {kTorso, {0, 0.09f, -0.15f}, {-90, 90, 0}},
     {kTorso, {0.0447f, -0.0909f, -0.1841f}, {-95.1f, 103.824f, -16.734f}}},
    {"bag2",
     {kTorso, {0.0447f, -0.0909f, -0.1841f}, {-95.1f, 103.824f, -16.734f}},
     {kTorso, {0.253f, -0.156f, -0.029f}, {-184.8f, 88.25f, 77.58f}}},
    {"bag",
     {kTorso, {0.274f, -0.21f, -0.1f}, {26.9f, -87.6f, -5.36f}},
     {kTorso, {0.387f, -0.087f, -0.238f}, {5.42f, -172.18f, -88.5f}},
     {kTorso, {0.311f, -0.197f, -0.0933f}, {26.9f, -87.6f, -5.36f}}},
    {"Ski",
     {kTorso, {0.198f, 0.076f, -0.096f}, {-17.837f, 17.4f, -82.5f}},
     {kTorso, {0.012f, 0.03f, -0.195f}, {-83.6f, -29.6f, 39.06f}}},
    {"shield",
     {kTorso, {-0.216f, 0.065f, 0.2f}, {0, -39.5f, 0}},
     {kTorso, {-0.119f, 0.173f, 0.176f}, {-38.4f, -5.31f, -88.14f}}},
    {"Rock", {kHead, {0, 1, 0}, {0, 0, 0}}, {kHead, {-0.94f, 0.28f, 0.19f}, {0, 0, 90}}},
    {"Wand",
     {kRight, {0.0653f, 0.3119f, 0.0283f}, {0, 0, 0}},
     {kRight, {-0.0813f, 0.1389f, 0.0113f}, {12.89f, 7.89f, 12.656f}}},
    {"Racket", {kRight, {0.081f, -0.068f, -0.126f}, {-16.11f, -0.003f, 0}}, {}},
    {"Flail", {kRight, {0.053f, -0.035f, 0.249f}, {-85.6f, 86.7f, 0}}, {}},
    {"Halberd",
     {kRight, {0.264f, 0.154f, 0.902f}, {-179, 12.29f, 12.9f}},
     {kRight, {-0.227f, 0.916f, -0.156f}, {-256.7f, 278.6f, 305}}},
    {"deckbrush",
     {kRight, {0.069f, -0.074f, -1.019f}, {32.115f, 97.38f, 91.23f}},
     {kRight, {-0.8f, 0.2f, -0.44f}, {-71.2f, -227.2f, 111.5f}}},
    {"healthMask", kHealthMask, {}},
    {"healthMask2", kHealthMask, {}},
    {"healthMask3", kHealthMask, {}},
    {"TeddyBear",
     {kRight, {0.269f, -0.232f, -0.017f}, {34.8f, 1.64f, 49.3f}},
     {kRight, {-0.149f, -0.38f, -0.009f}, {0, 0, 0}}},
    {"scarf", {kRight, {0.12f, -0.442f, 0.007f}, {0, 0, 0}}, {kRight, {-0.096f, -0.43f, -0.009f}, {0, 0, 0}}},
    {"Neko01", kNekoStd, kNekoSecond},
    {"Neko02", kNekoStd, kNekoSecond},
    {"Neko03", kNekoStd, kNekoSecond},
    {"trumpet", {kRight, {0.0287f, -0.0488f, 0.0835f}, {-0.12f, 93.92f, -77.04f}}, {}},
    {"ZomOyaji_head", kOyajiHead, kOyajiHead},
    {"WaterCan",
     {kRight, {0.16f, -0.07f, -0.075f}, {-15.8f, -90, 18.28f}},
     {kRight, {-0.128f, -0.113f, -0.0497f}, {-157.6f, -105.3f, -83.4f}}},
    {"Shovel",
     {kRight, {0.22f, -0.0335f, 0.654f}, {0.624f, 190.5f, -70.1f}},
     {kRight, {-0.224f, 0.631f, 0.077f}, {109.8f, -65.68f, 55.7f}}},
    {"notepc",
     {kRight, {0.442f, 0.003f, 0.217f}, {-43.558f, -456.829f, -37.477f}},
     {kRight, {-0.235f, 0.293f, 0.237f}, {-4.3f, 155.6f, -8.29f}}},
    {"Sword",
     {kRight, {0.0724f, -0.0093f, -0.049f}, {0, 0, 191}},
     {kRight, {-0.062f, -0.049f, -0.015f}, {-81.4f, -131, -74.2f}}},
    {"chair", kChairStd, kChairSecond},
    {"Chair", kChairStd, kChairSecond},
    {"Knife",
     {kRight, {0.1132f, 0.0036f, 0.105f}, {75, -26.763f, 49.873f}},
     {kRight, {-0.1224f, 0.1f, 0.013f}, {-26.2f, -189.6f, 76.6f}}},
    {"Axe",
     {kRight, {0.095f, 0.009f, 0.315f}, {52.637f, -64.62f, 24.749f}},
     {kRight, {-0.197f, 0.24f, -0.04f}, {-6.7f, -200, 75.29f}}},
    {"Bat", kBatStd, kBatSecond},
    {"Bat2", kBatStd, kBatSecond},
    {"tacticKnife",
     {kRight, {0.0673f, -0.0996f, 0.0761f}, {53.932f, -78.283f, -15.862f}},
     {kRight, {-0.091f, 0.106f, -0.06f}, {-26.2f, -189.6f, 76.6f}}},
    {"katana", {kRight, {0.036f, 0.008f, -0.252f}, {5.171f, 6.75f, -14.138f}}, kSwordHandR},
    {"Claymore", {kRight, {0.0784f, -0.0177f, -0.056f}, {0, 0, 70}}, kSwordHandR},
    {"Mk98",
     {kRight, {0.2285f, 0.0125f, 0.0519f}, {7.62f, -75.7f, -88.93f}},
     {kRight, {-0.205f, 0.042f, 0.037f}, {-16.989f, 118.79f, -4.275f}}},
    {"UZI",
     {kRight, {0.0283f, -0.0174f, 0.0198f}, {-12.449f, 93.23f, 83.08f}},
     {kRight, {-0.0176f, 0.0177f, -0.0133f}, {4.73f, -96, -9.89f}}},
    {"Revolver",
     {kRight, {0.1046f, -0.0042f, 0.0441f}, {0.133f, 2.19f, 194.79f}},
     {kRight, {-0.1036f, 0.0382f, -0.0071f}, {262.7f, 141.4f, 227.7f}}},
    {"Pistol",
     {kRight, {0.0574f, -0.0114f, 0.0162f}, {-11.385f, 94.729f, 92.856f}},
     {kRight, {-0.0513f, 0.0098f, -0.0184f}, {6.12f, -82.9f, -13.06f}}},
    {"flamegun",
     {kRight, {0.163f, -0.02f, -0.053f}, {-17.132f, 100.9f, 91}},
     {kRight, {-0.129f, -0.0505f, -0.0048f}, {18, -60.45f, 9.98f}}},
    {"M4_Rifle",
     {kRight, {0.0441f, -0.0292f, -0.0016f}, {-19.291f, 101, 83.984f}},
     {kRight, {-0.0354f, 0.0093f, -0.0236f}, {22.2f, 289, 6.926f}}},
    {"Ak-47",
     {kRight, {0.218f, 0.029f, -0.01f}, {-14.221f, 105.561f, 82.5f}},
     {kRight, {-0.183f, -0.02f, 0.022f}, {22.2f, -71, 6.926f}}},
    {"Shotgun",
     {kRight, {0.304f, 0.031f, -0.041f}, {-12, 101.6f, 83.7f}},
     {kRight, {-0.279f, -0.08f, 0.06f}, {22.2f, -71, 6.926f}}},
    {"Broom",
     {kRight, {0.261f, -0.164f, -0.255f}, {-21.5f, -29, 0}},
     {kRight, {-0.094f, -0.0107f, -0.018f}, {-115, 125.9f, -156.2f}}},
    {"Lighter",
     {kRight, {0.052f, -0.03f, -0.109f}, {33, -60, -100}},
     {kRight, {-0.0806f, -0.093f, -0.09f}, {-24.8f, 161.9f, -9.45f}}},
    {"RocketLauncher",
     {kRight, {0.1756f, 0.0233f, -0.1906f}, {9.98f, 285, -86}},
     {kRight, {-0.169f, -0.217f, 0.0326f}, {-15, -257.5f, -4.98f}}},
    {"syringe",
     {kRight, {0.0686f, -0.014f, 0.0181f}, {72.3f, 0, -106.6f}},
     {kRight, {-0.089f, 0.1135f, -0.02f}, {4.73f, -29.5f, 6.7f}}},
    {"PoliceCap", {}, {kRight, {0.966f, -0.642f, -1.656f}, {34.1f, -108.8f, -67.19f}}},
};

// The two placements after the rows are the general ones, standard rig first, for things without a
// row of their own: close to the right hand bone and not turned against it. A new item therefore
// needs a row only when this pose does not suit it.
const AttachTable kHand{
    kHandRows, {kRight, {0.086f, -0.048f, 0.007f}, {0, 0, 0}}, {kRight, {-0.0958f, 0.0068f, -0.0094f}, {0, 0, 0}}};

// A grip the object does not have is passed over. Without angles only the position changes and the
// grip keeps the rotation it had.
void setGripPose(engine::SceneObject* grip, const Vec3& position, const Vec3* angles = nullptr) {
  if (!grip) return;
  grip->transform().setLocalPosition(position);
  if (angles) grip->transform().setLocalEulerAngles(*angles);
}

}  // namespace

// Looks for the grips inside holdItem, so the tray must already be stored there. The two grip
// fields are not reserved for bikes: the tray and the cart both put their handles in them, and
// whichever is equipped later replaces the earlier pair.
void Character::gripTray() {
  BikeRightGrip = FindDeep(holdItem.get(), "RightGrip");
  BikeLeftGrip = FindDeep(holdItem.get(), "LeftGrip");
  const Vec3 rightAngles(0.227f, -86.6f, 85.26f), leftAngles(-11.8f, -89.1f, 85.619f);
  setGripPose(BikeRightGrip.get(), Vec3(0.023f, -0.176f, -0.086f), &rightAngles);
  setGripPose(BikeLeftGrip.get(), Vec3(0.016f, 0.183f, -0.056f), &leftAngles);
}

// Chooses one of three ways by the object's name: the tray and the cart are hung on the person's
// own object with a grip for each hand, while everything else goes to the bone its table row
// names. Only the tray is entered in holdItem here; the other two ways leave that field as it was.
void Character::itemEquipRightHand(engine::SceneObject* ob) {
  if (!ob) return;
  engine::SceneObject& self = object();
  const std::string& name = ob->name();
  if (name == "tray") {
    // Carried before the body on both hands; its colliders stay solid so it still bears the food.
    fastFoodTray = ob;
    // Hung on the person and not on a hand, so the tray does not follow the swing of one arm. The
    // offset puts it at 1.21 height and 0.36 in front.
    placeUnder(*ob, self, Vec3(0, 1.21f, 0.36f), Vec3(-90, 90, 0));
    // Must come before gripTray, which searches holdItem for the grips.
    holdItem = ob;
    myTray = ob->getComponent<tray>();
    if (auto* body = ob->getComponent<engine::RigidBody>()) body->setKinematic(true);
    gripTray();
    // Leaving here skips the step that turns colliders into triggers, which would let the food
    // fall through.
    return;
  }
  // Picking up what the person stands in (a moving deck) first takes the person off it.
  if (self.root() == ob) {
    // Without this the object would be hung on a bone of a person who is its own descendant, which
    // would close a loop in the hierarchy.
    self.transform().setParent(nullptr, true);
    // Cleared only when the object picked up is the one named in busName; picking up another deck
    // leaves the flag alone.
    if (isBus && name == busName) isBus = false;
  }
  // A kinematic body is no longer moved by gravity or forces, so it stays where its parent carries
  // it.
  if (auto* body = ob->getComponent<engine::RigidBody>()) body->setKinematic(true);
  // A trigger still reports overlaps but does not push. The capsule is tried only when there is no
  // box.
  if (auto* box = ob->getComponent<engine::BoxCollider>()) box->setTrigger(true);
  else if (auto* capsule = ob->getComponent<engine::CapsuleCollider>())
    capsule->setTrigger(true);
  // The rows of these two masks put them on the head although they are the hand item, so the name
  // tag has to be refreshed here as well.
  if (name == "Anbumask" || name == "Anbumask2") UpdateStatusName();
  if (name == "cart") {
    // Pushed before the body, both hands on its handle.
    BikeRightGrip = FindDeep(ob, "RightGrip");
    BikeLeftGrip = FindDeep(ob, "LeftGrip");
    // Like the tray, the cart hangs on the person's own object, but close to the ground and 0.81
    // ahead.
    placeUnder(*ob, self, Vec3(0, 0.037f, 0.81f), Vec3(0));
    // Only the positions are set; the cart's grips keep their own rotation. The pair lies at
    // height 1.1, about 0.18 to either side.
    setGripPose(BikeLeftGrip.get(), Vec3(-0.183f, 1.1f, -0.537f));
    setGripPose(BikeRightGrip.get(), Vec3(0.179f, 1.1f, -0.531f));
    return;
  }
  // The name and the person together select the placement, since the same object sits differently
  // on each rig.
  const Placement& at = placementFor(kHand, name, *this);
  // The person's own object is handed over as the substitute for a missing bone.
  engine::SceneObject& bone = boneOr(*this, at.bone, self, "itemEquipRightHand", name);
  placeUnder(*ob, bone, at.position, at.angles);
  // Set outright and not multiplied, so equipping the rifle again leaves it at 0.9 and does not
  // shrink it to 0.81.
  if (name == "M4_Rifle") ob->transform().setLocalScale(Vec3(0.9f));
}
