// A person's first frame: scene references, starting values, the player's body and screen, the
// opinion array and state stack, the starting timers and, for the kinds that live outside the
// timetable, their first state.
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/person/character.h"
#include "game/person/person_parts.h"
#include "game/person/staff_room.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/vocab/vehicles.h"

namespace {

// Least length of the reputation array; onStart refills a shorter one with zeros.
constexpr int kOpinions = 70;
// The position in this list is the slot in mobiles, which vehicle numbers such as
// vehicle::helicopter index, so reordering the entries would hand out the wrong vehicle.
constexpr const char* kMobilePaths[] = {"/Mobiles/mountine_bike2", "/Mobiles/Vespa",  "/Mobiles/yacht",
                                        "/Mobiles/Jeep",           "/Mobiles/Heli",   "/Mobiles/Car",
                                        "/Mobiles/Bike",           "/Mobiles/OpenCar"};

engine::SceneObject* found(const char* path) { return engine::find(path).get(); }

// Null when the object is missing and also when it lacks the component, so callers need one test
// only.
template <class T>
T* partOf(const char* path) {
  engine::SceneObject* o = found(path);
  return o ? o->getComponent<T>() : nullptr;
}

}  // namespace

// The order matters: type and animator are settled first, components are fetched before
// startPlayer uses them, timers and state stack are reset before startFirstState sets a goal, and
// the dead are switched off last.
void Character::onStart() {
  // The player does not start as a zombie. This comes first because the type decides the
  // reputation array and the first state further down.
  if (no == people::player && kind::isZombie(type)) type = kind::student;
  if (!anim && mecanim) anim = mecanim->getComponent<engine::Animator>();
  // Fallback for people whose animator sits on their own object; the model's animator, if found
  // above, wins.
  if (people::mayAnimateOwnObject(no) && !anim) anim = object().getComponent<engine::Animator>();

  HandShakeNo = -1;
  principalDesk = staff_room::chair(staff_room::principalSeat);
  way3 = found("/WayPoint/way3");
  home = found("/WayPoint/home");
  spawnp = found("/WayPoint/SpawnP");
  dress = found("/WayPoint/myDress");
  ball = found("/ball");
  ball2 = found("/ball2");
  ball3 = found("/ball3");
  nurse = found("/WayPoint/nurse");
  nurse2 = found("/WayPoint/nurse2");
  nurse3 = found("/WayPoint/nurse3");
  nurse4 = found("/WayPoint/nurse4");
  bloody = 0;
  dropPositionY = 0;
  // Main may be absent from the scene. That is logged once, and the code below tests main before
  // using it.
  main = partOf<Main>("/Main");
  main2 = partOf<Main2>("/Main2");
  if (!main) engine::log::once("Character:noMain", "Character: the scene has no /Main");

  isMobile = false;
  mainCamera = engine::render::Camera::main();
  cameraTransform = mainCamera ? &mainCamera->object() : nullptr;
  useLOD = 0;
  isBus = false;
  goal = nullptr;
  isJump = isJump2 = isGround = false;
  shoes = zombieKillCount = kickCombo = 0;
  isItemHave = isItemHave2 = isDrag = isDrag2 = isDakko = -1;
  isGoal = true;
  goalNo = zomMaster = targetedTeacher = -1;
  lookTargetFlag = true;
  cafeState = cafeType = sitType = 0;
  sleep = false;
  kasa = nullptr;
  captureReason = wantAny = -1;
  isWantAny = isIced = isRocked = isNoNavMesh = false;
  // -1 means nobody, since 0 is a valid index into Main::ch; lookAroundWhileCarried compares its
  // candidate with this.
  lookTarget = lookTarget2 = -1;
  cafeOrder.clear();
  rideLiftNo = -1;
  audioSource = object().getComponent<engine::AudioSource>();
  rb = object().getComponent<engine::RigidBody>();
  cc = object().getComponent<engine::CharacterController>();

  if (no == people::player || type == kind::vuruzu || type == kind::naoko) restoreRagDoll(no, true, true);

  path.clear();
  // Must come before startPlayer, which switches the player's agent off and would skip that while
  // the pointer is null.
  agent = object().getComponent<engine::NavAgent>();
  index = 0;

  if (no == people::player) startPlayer();

  // An array that already has 70 entries or more is kept with its values; a shorter one is
  // replaced as a whole, not extended.
  if (type >= kind::student && kind::isHuman(type) && static_cast<int>(reputation.size()) < kOpinions)
    reputation.assign(kOpinions, 0.0f);

  emotion = 0;
  nowMurder = nowSwing = false;
  talkingNo = deadNo = murderNo = reportNo = goodRumorNo = badRumorNo = -1;
  goodRumorPower = badRumorPower = 0;
  pointTimer = aimTimer = ztimer = timer6 = kissTimer = mesTimer = ballonTalkTimer = talkTimer = 0;
  mp = 10;
  magicLevel = 1;
  timer3 = 5;
  timer4 = 0;

  // Talk cool-down: staff wait longer, and the first students can be talked to at once.
  timer2 = static_cast<float>(engine::Random::range(10, 30));
  // A draw of 20 becomes 60 for staff. The next line comes after this one, so numbers 0 to 3 end
  // at 0 whatever their kind.
  if (kind::isStaff(type)) timer2 *= 3;
  if (no >= 0 && no <= 3) timer2 = 0;
  timer = 0;
  // Staggers everybody's slow tick.
  timerFast = engine::Random::range(0.0f, 0.4f);
  skipFlag = true;

  toilet03 = found("School/Toilet/Toilet03");
  speechFlag = false;
  routine = {};
  showTalkText("");
  drink = found("/SCHOOL_ALL/RESTAURANT/cold");
  drink2 = found("/SCHOOL_ALL/RESTAURANT/cold2");
  drink3 = found("/SCHOOL_ALL/RESTAURANT/cold3");
  drink4 = found("/Beach/cold");
  shop = found("/School/shop2");

  shakeCount = 0;
  stackPoint = 0;
  // All slots exist and stackPoint is 0 before startFirstState calls newGoal.
  stateStack.assign(kStateStackSize, stateInfo{});

  personalSpace();
  startFirstState();

  holdItem = nullptr;
  holdItem2 = nullptr;
  // Comes last so that it overrides what was switched on earlier, such as the character controller
  // that startPlayer enables.
  if (isDead) {
    stopAllRoutines();
    if (anim) anim->setEnabled(false);
    if (agent) agent->setEnabled(false);
    if (cc) cc->setEnabled(false);
  }
}

// The kinds outside the school timetable start their own routine; the others wait for the director.
void Character::startFirstState() {
  if (kind::isCrowd(type) || type == kind::vuruzu) {
    state = st::freetime;
  } else if (type == kind::naoko) {
    // The naoko with the clothes shop's number starts there; any other starts as the cafe maid.
    state = no == people::clothesShopNaoko ? st::clothes : st::cafeMaid;
  } else if (kind::isZombie(type)) {
    // With no animator yet, the flag is left to slowTick, which sets it when it binds one.
    if (anim) anim->setBool("Zombie", true);
    state = type == kind::zombieGirl ? st::zombie2 : st::zombie;
  } else {
    // Leaves before newGoal, so state and goal stay as they were.
    return;
  }
  newGoal();
}

// Binds what only the player has. Bones come before the balloon, whose position is taken from the
// head, and the controller and agent are set at the end.
void Character::startPlayer() {
  engine::SceneObject& self = object();
  if (!rb) rb = self.getComponent<engine::RigidBody>();
  bindWritingProps(*this, &self);
  LR = self.getComponent<engine::render::LineRenderer>();
  if (LR) {
    LR->setEnabled(true);
    // Width of the route line whose points LineRender sets.
    LR->setWidth(0.01f);
  }

  bindPlayerBones();
  bindBalloon(&self, true);
  UpdateStatusName();
  showTalkText("");
  quietBalloon(*this);
  // First position, 0.25 above and 0.25 in front of the head, or of the body's own position when
  // no head is bound. BaloonUpdate moves it later.
  if (Baloon) {
    const engine::Vec3 head = playerHead ? playerHead->transform().position() : self.transform().position();
    Baloon->transform().setPosition(head + engine::Vec3(0, 0.25f, 0) + self.transform().forward() * 0.25f);
  }

  mirrorCamera = found("School/Toilet/MirrorCamera");
  if (mirrorCamera) mirrorCamera->setActive(false);
  if (cc) cc->setEnabled(true);
  // Lockers count from 1 while people count from 0: with sex 0, playerNo 4 gets locker5. Any other
  // sex gets locker1 of Menslockers, whatever the number.
  myLocker = sex != 0 ? found("/SCHOOL_ALL/Menslockers/locker1")
                      : found(("/SCHOOL_ALL/lockers/locker" + std::to_string(playerNo + 1)).c_str());
  gunTarget = FindDeep(&self, "GunTarget");
  playerRightHandSetJoint();

  // Ten slots for eight paths: the last two stay null, as does any slot whose object is not in the
  // scene.
  mobiles.assign(10, nullptr);
  for (size_t i = 0; i < std::size(kMobilePaths); ++i) mobiles[i] = found(kMobilePaths[i]);
  constexpr size_t heliSlot = vehicle::helicopter;
  if (main && mobiles[heliSlot]) {
    // Grown only when too short, so entries already in Main's list are kept.
    if (main->mobilesCC.size() <= heliSlot) main->mobilesCC.resize(heliSlot + 1);
    main->mobilesCC[heliSlot] = mobiles[heliSlot];
    if (auto* heli = mobiles[heliSlot]->getComponent<engine::CharacterController>()) heli->setEnabled(false);
  }
  RIK = FindDeep(&self, "RIK");
  LIK = FindDeep(&self, "LIK");

  bindPlayScreen();

  restoreRagDoll(no, true, true);
  // Set again after restoreRagDoll, so whatever that call did, the player starts with the
  // controller on and the navigation agent off.
  if (cc) cc->setEnabled(true);
  if (agent) agent->setEnabled(false);
}

// Models 0 and 1 use the standard rig and have eyebrows to find; higher ones use kMRig and get no
// skin renderer.
void Character::bindPlayerBones() {
  engine::SceneObject& self = object();
  const ObjectRef boundHead = playerHead;  // a head bound before stays
  if (model <= 1) {
    // With a head already bound, the skin is not searched for and skinRender keeps its value.
    if (!boundHead) skinRender = rendererOf(FindDeep(&self, sex != 0 ? "m01_schoolwear_000_h" : "f02_h_Merged"));
    bindRig(*this, &self, kStandardRig);
    eyebrow_left = FindDeep(&self, "eyebrow_b_Left");
    eyebrow_right = FindDeep(&self, "eyebrow_b_Right");
  } else {
    skinRender = nullptr;
    bindRig(*this, &self, kMRig);
  }
  // Put back after bindRig, in case the rig's own lookup replaced it.
  if (boundHead) playerHead = boundHead;
}

// The play screen is shown while its elements are looked up by path, and hidden again in the top menu.
void Character::bindPlayScreen() {
  engine::SceneObject* canvas = main ? main->canvas.get() : nullptr;
  // Must come before the lookups below; the matching hide is the last step, once the pointers are
  // held.
  SetActive(canvas, "Game", true);
  crosshair = partOf<engine::ui::Image>("/Canvas/Game/crosshair");
  crosshair2 = partOf<engine::ui::Image>("/Canvas/Game/crosshair2");
  for (auto* image : {crosshair.get(), crosshair2.get()})
    if (image) image->setEnabled(false);
  Text = partOf<engine::ui::Text>("/Canvas/Game/Text");
  PanelImage = partOf<engine::ui::Image>("/Canvas/Game/Panel");
  if (PanelImage) PanelImage->setEnabled(false);
  ActionText = partOf<engine::ui::Text>("/Canvas/Game/ActionText");
  ActionText1 = partOf<engine::ui::Text>("/Canvas/Game/ActionText (1)");
  ActionText2 = partOf<engine::ui::Text>("/Canvas/Game/ActionText (2)");
  ActionStatic = partOf<engine::ui::Text>("/Canvas/Game/ActionStatic");
  StatusText2 = partOf<engine::ui::Text>("/Canvas/Game/StatusText2");
  gameMessage = partOf<engine::ui::Text>("/Canvas/Game/Message");
  if (!gameMessage || !StatusText2 || !ActionText)
    engine::log::once("Character:playScreen", "Character: the play screen /Canvas/Game lacks its texts");

  if (Text) Text->setText("");
  showActionText("");
  showActionText1("");
  showActionText2("");
  showActionStatic("");
  showMessage("");
  messageWindow = false;
  if (main && main->isTopMenu) SetActive(canvas, "Game", false);
}
