// The director's creation step (when the scene loads) and start step (its first frame): read the
// stored settings and missions, reset the shared state, make the first three people, wire the window
// buttons and dress the player's person for the top menu.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/date.h"
#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/director/prefs_store.h"
#include "game/director/save_data.h"
#include "game/person/character.h"
#include "game/ui/look_items.h"
#include "game/vocab/clock_time.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/bus.h"
#include "game/world/house.h"

namespace {

// Gives an empty reference when the object is missing. Hidden objects count as missing here, so a
// window must be shown before its parts are fetched.
template <class T>
engine::Ref<T> partAt(std::string_view path) {
  auto o = engine::find(path);
  return o ? engine::Ref<T>(o->getComponent<T>()) : engine::Ref<T>();
}

// Turns off drawing only: the object stays active and can still be found. Null is accepted, so a
// lookup's result can be passed straight in.
void hideRenderer(engine::SceneObject* o) {
  if (!o) return;
  if (auto* r = o->getComponent<engine::render::MeshRenderer>()) r->setEnabled(false);
}

// Every window, for the steps that must find buttons by path (lookups see shown objects only).
constexpr const char* kAllWindows[] = {"TopMenu",    "SetupMenu", "Move",  "Game", "Kakunin",   "Mission",
                                       "SmartPhone", "Chat",      "Ghost", "Kuji", "HairColor", "Talk"};

}  // namespace

void Main::onCreate() {
  // 0 means nothing is stored, and the camera keeps the scene's far clip.
  if (const float farClip = PlayerPref::GetFloat("CameraFarClip", 0); farClip != 0)
    if (auto cam = partAt<engine::render::Camera>("/Camera")) cam->setFarClip(farClip);
  // onFrame returns at once until loadComplete2 is true again, which holds the game still between
  // this step and the end of onStart.
  loadComplete3 = loadComplete = loadComplete2 = false;
  loadGameMode = 0;

  env1 = envData{};
  // The stored settings go into env2 while env1 starts from defaults. The reads of env1 below all
  // come after envCopy().
  env2 = SaveData::GetClass("env1", envData{});
  envCopy();
  // The screen orientation and the platform test matter on phones only; this build runs on desktops.
  iOS = false;

  canvas = engine::find("/Canvas");
  if (auto* c = canvas ? canvas->getComponent<engine::ui::Canvas>() : nullptr)
    c->renderMode = engine::ui::RenderMode::CameraSpace;
  shadow = engine::find("shadow");
  mainCamera = partAt<engine::render::Camera>("/Camera");

  Lang = 1;
  English = false;
  Spanish = false;

  isAdOK = true;
  // Must be zeroed before bindLockIcons(), which adds to it.
  unLockCount = 0;
  bindLockIcons();
  // Zero marks a timer that was never started; it then begins at the current time.
  if (env1.kujiTimer2 == 0) env1.kujiTimer2 = engine::secondsSince1970();
  // The unique identity is trusted by the online service: the log only says whether there is one.
  engine::log::debug(env1.uniqueStr.empty() ? "unique: none yet" : "unique: present");

  axis = env1.axis;
  BloodOk = env1.BloodOK;
  ZombieSpawn = env1.ZombieSpawn;
  uuid = env1.uuid;
  env1.playCount += 1;
  noZombie = env1.noZombie;

  if (auto o = engine::find("/Main2")) main2 = o->getComponent<Main2>();
  isZombie = false;
  useDynamite = false;
  appTime = 3600;

  dynamiteState.assign(5, false);
  inventory.assign(5, {});
  inventoryOrgScale.assign(5, engine::Vec3(0));
  netGhost.assign(15, {});
  netGhostName.assign(15, {});
  netGhostName2.assign(15, {});
  netGhostIsItemHave.assign(15, 0);
  mobiles.assign(10, -1);
  mobilesCC.assign(10, {});

  baseBall = engine::find("/baseball_stadium01/baseball");
  listCraws();
  bat0 = engine::find("/baseball_stadium01/bat");
  Spawn = engine::find("/WayPoint/Spawn");
  Spawn2 = engine::find("/WayPoint/Spawn2");
  SpawnZ = engine::find("/WayPoint/SpawnZ");
  SpawnZ2 = engine::find("/WayPoint/SpawnZ2");
  SpawnZ3 = engine::find("/WayPoint/SpawnZ3");
  spawnZ3flag = false;
  // The scene's point list: the ordered children of "/Main/points".
  points.clear();
  if (auto holder = engine::find("/Main/points")) {
    for (auto* p : holder->children()) points.push_back(p);
  } else {
    engine::log::warn("the director's point list /Main/points is missing");
  }

  timeLine.assign(70, std::vector<std::string>(20));
  timeLineIndex.assign(70, 0);
  loadMultiLang();
  if (auto cam = engine::find("/Camera"))
    if (auto* sub = cam->child("Camera")) {
      // The reference is kept before the object is hidden, since a path lookup would no longer
      // find it afterwards.
      subCamera = sub;
      sub->setActive(false);
    }
  paintTimer = 0;
  isGunUse = false;
  isDebug = false;
  isTopMenu = true;
  pause = false;

  // Shown so that the path lookups below can reach the fields and labels inside these windows.
  for (const char* w :
       {"TopMenu", "SetupMenu", "Move", "Game", "Mission", "Kakunin", "SmartPhone", "Chat", "Ghost", "Kuji"})
    SetActive(canvas.get(), w, true);
  SetActive(canvas.get(), "LOADING", false);
  SetActive(canvas.get(), "HairColor", false);
  // Shown just long enough to fetch its two text fields, then hidden again.
  SetActive(canvas.get(), "Talk", true);
  talkWindow = engine::find("/Canvas/Talk");
  talkInfoWindow = partAt<engine::ui::Text>("/Canvas/Talk/Text2");
  talkInfo2Window = partAt<engine::ui::Text>("/Canvas/Talk/Text3");
  SetActive(canvas.get(), "Talk", false);

  PanelImage = partAt<engine::ui::Image>("/Canvas/Game/Panel");
  swing = engine::find("/Playground/SwingFrame/Swing1");
  swing2 = engine::find("/Playground/SwingFrame/Swing2");
  MiniGameMode = 0;
  MobileView = engine::find("/Canvas/SmartPhone/ScrollView/Content");
  PlayerNameField = partAt<engine::ui::InputField>("/Canvas/SetupMenu/UserName");
  LoverNameField = partAt<engine::ui::InputField>("/Canvas/SetupMenu/LoverName");
  GreenTimerText = partAt<engine::ui::Text>("/Canvas/Game/Timer");
  if (GreenTimerText) GreenTimerText->setText("");

  mission.clear();
  missionLoad();
  loadMission();
  setupJapanese();

  sun = partAt<engine::render::Light>("Directional light");
  isGameOver = false;
  if (auto cam = engine::find("/Camera")) {
    // The order of the sources on the camera matters: the first becomes audioSource, whose volume
    // onStart sets from the settings, and the second audioSource2.
    const auto sources = cam->getComponents<engine::AudioSource>();
    if (sources.size() > 0) audioSource = sources[0];
    if (sources.size() > 1) audioSource2 = sources[1];
  }

  hensu.clear();
  // The lists and the index are emptied before the first spawn, so that the people made below
  // start from number 0 and the player is found at people::player.
  ch.clear();
  chcc.clear();
  home.clear();
  chIndex = 0;
  studentChair.clear();
  // Whole seconds modulo 100, so a start at 137.9 seconds seeds 37. onStart seeds again for the
  // draws that follow.
  engine::Random::seed(static_cast<uint32_t>(std::fmod(engine::Time::secondsSinceStart(), 100.0)));
  for (int n = 0; n <= people::player; ++n) spawn(kind::student);  // the students up to the player
  // The names from the tables are set after the spawn, so they replace any it gave.
  if (Character* player = personAt(people::player)) {
    player->fname = director_tables::playerFname;
    player->lname = director_tables::playerLname;
  }

  freeSeat.assign(37, {});
  FreeSeats.assign(37, 0);
  sittingSeat.assign(37, 0);
  startStudy.assign(6, false);
  fpsText = partAt<engine::ui::Text>("/Canvas/FPS");
  frameCount = 0;
  // Delays the first once-per-second update by at least half a second.
  nextTime = static_cast<float>(engine::Time::secondsSinceStart()) + 0.5f;

  state = -1;
  // Day 0 at 7:00 in period 0 already meets the weekday table's first boundary, so GotoSchool is
  // due at the first clock step unless these values change before then.
  day = 0;
  datetime = at(7);
  timeSchedule = 0;
  shopperNo = shopperNo2 = nurseNo = -1;
  mesure1 = mesure2 = -2;  // the measurement's stations open only once the nurse is at her post
  leaders.assign(10, 0);
  humanKillerCount = 0;
  teacherKillCount = 0;
  isSniper = false;
  UImode = 0;
  inBatterBox = onSwing = onSwing2 = inPrecra = false;
}

void Main::bindLockIcons() {
  // Codes start at 2, so code 5 uses slot 3. The 69 slots cover codes 2 to 70; a look item outside
  // that range would index past the list.
  LockItems.assign(69, {});
  for (const auto& item : lookItems())
    LockItems[item.code - 2] = partAt<engine::ui::Image>("/Canvas/TopMenu/ScrollView/Content/" + item.name + "/Lock");
  // The stored list may be shorter or longer than the icon list, so only the common part is read.
  const size_t n = std::min(LockItems.size(), env1.lockItem.size());
  for (size_t i = 0; i < n; ++i) {
    if (!LockItems[i]) continue;
    // 0 is locked and 1 unlocked; another value leaves the scene's sprite as it is and is not
    // counted.
    if (env1.lockItem[i] == 0) LockItems[i]->sprite = LockSprite;
    if (env1.lockItem[i] == 1) {
      LockItems[i]->sprite = UnLockSprite;
      ++unLockCount;
    }
  }
  engine::log::debug("UnLock=" + std::to_string(unLockCount));
}

void Main::onStart() {
  // A second try, in case onCreate did not find the object.
  if (!main2)
    if (auto o = engine::find("/Main2")) main2 = o->getComponent<Main2>();
  // Shown again before the button and field lookups below, which would miss anything inside a
  // hidden window.
  for (const char* w : {"SetupMenu", "Game", "Chat", "Ghost"}) SetActive(canvas.get(), w, true);
  if (auto b = engine::find("/Canvas/SetupMenu/Button20")) b->setActive(false);
  if (iOS) {
    env1.chatOnOff = false;
    for (const char* p :
         {"/Canvas/Game/Button8", "/Canvas/Game/Button9", "/Canvas/SetupMenu/Button51", "/Canvas/SetupMenu/Button50"})
      if (auto b = engine::find(p)) b->setActive(false);
  } else {
    ChatNameField = partAt<engine::ui::InputField>("/Canvas/Chat/NameField");
    ChatTextField = partAt<engine::ui::InputField>("/Canvas/Chat/TextField");
    ChatText = partAt<engine::ui::Text>("/Canvas/Chat/Text");
    preChatText = "";
    GhostNameField = partAt<engine::ui::InputField>("/Canvas/Ghost/NameField");
    chatRoutine = ChatUpdate();
    ghostRoutine = UserUpdate();
    cmdRoutine = CmdUpdate();
  }
  if (!caniOS()) closeRestrictedContent();

  appTime = 0;
  BGMmode = 0;
  playBGM(se19);
  engine::Random::seed(engine::Random::runSeed() ? engine::Random::clockSeed()
                                                 : static_cast<uint32_t>(engine::localNow().millisecond));
  if (env1.uniqueStr.size() <= 2) {
    // Drawn from the system's secure source: the service trusts this identity.
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    env1.uniqueStr.clear();
    for (int i = 0; i < 3; ++i) env1.uniqueStr += kChars[engine::secureRandom(62)];
    // Stored as it stands: the player's person is not dressed from the settings yet, and taking its
    // look now (as envSave does) would overwrite the stored one.
    SaveData::SetClass("env1", env1);
    SaveData::Save();
  }
  // About one time in five the first weather change comes within 2 to 5 minutes, otherwise after
  // 20 to 60.
  weatherTimer = engine::Random::range(0, 10000) <= 1999 ? engine::Random::range(120.0f, 300.0f)
                                                         : engine::Random::range(1200.0f, 3600.0f);
  if (audioSource) audioSource->setVolume(env1.vol1);

  // These objects are hidden from view only and stay active in the scene.
  for (auto& o : engine::findAllWithTag("Respawn")) hideRenderer(o.get());
  numberHouses();
  KakuninMode = 0;
  engine::render::RenderSettings::setSky(skyboxMorning);
  hideRenderer(engine::find("/SCHOOL_ALL/pool/poolNavMesh").get());
  StatusText = partAt<engine::ui::Text>("/Canvas/Game/StatusText");
  text = partAt<engine::ui::Text>("/Canvas/Game/Text");
  bus = engine::find("/bus");
  bus0 = bus ? bus->getComponent<::bus>() : nullptr;
  tram = engine::find("/Tram");

  for (const char* w : kAllWindows) SetActive(canvas.get(), w, true);
  setButton();
  setOutline();
  setSnow(0);
  wireButtons();
  // Hiding has to wait until the wiring above has found its buttons. Only the top menu stays open.
  for (const char* w : kAllWindows)
    if (std::string_view(w) != "TopMenu") SetActive(canvas.get(), w, false);

  setCharaStatus(0);
  dressPlayerForTopMenu();
  loadComplete = true;
  // From here on onFrame runs the weather and the top menu; the clock still waits for
  // loadComplete3, which is not set here.
  loadComplete2 = true;
  hairColorEditSetup();
}

// Switches off the blood settings, then hides the restricted items and their setup buttons. The
// button paths resolve because onStart has already shown SetupMenu.
void Main::closeRestrictedContent() {
  BloodOk = false;
  env1.BloodOK2 = false;
  for (const char* p : {"/Items", "/ShopItems", "/Canvas/SetupMenu/Button13", "/Canvas/SetupMenu/Button49"})
    if (auto o = engine::find(p)) o->setActive(false);
  // Behind the gate the kill missions 12 to 14 are shown by their counts alone.
  const char* counts[] = {"1", "5", "30"};
  // missionJ holds three strings per mission, so mission 12 starts at 36, and 13 at 39, which
  // becomes "5". A shorter list is left alone where the index does not exist.
  for (int k = 0; k < 3; ++k)
    if (36 + k * 3 < static_cast<int>(missionJ.size())) missionJ[36 + k * 3] = counts[k];
}

// Numbers the houses in the order the tag lookup returns them, so myHome[n] is the object whose
// house has no == n.
void Main::numberHouses() {
  int h = 0;
  for (auto& o : engine::findAllWithTag("House")) {
    if (h >= static_cast<int>(myHome.size())) myHome.resize(h + 1);
    myHome[h] = o;
    hideRenderer(o.get());
    // The number advances only for an object with a house component; otherwise the next tagged
    // object takes over the same slot, which leaves no gaps in the numbering.
    if (auto* b = o->getComponent<house>()) b->no = h++;
  }
}

// Needs both the person and its scene object, and does nothing if either is missing. The look
// fields must already be filled in.
void Main::dressPlayerForTopMenu() {
  Character* p = personAt(people::player);
  const auto body = objectAt(people::player);
  if (!p || !body) return;
  body->transform().setRotation(engine::euler(0, -100, 0));
  // Hat numbers start at 1, so hat 1 is hats[0]; the check has to come before the index.
  if (validHatNo(p->hatNo)) p->wearNew("hats/" + hats[p->hatNo - 1]);
  // 1 and 2 pick their own ears, anything higher the third pair, and 0 or less none.
  if (p->nekoMimi > 0) p->wearNew(p->nekoMimi == 1 ? "Neko01" : p->nekoMimi == 2 ? "Neko02" : "Neko03");
  setupHair(people::player, p->hairNo, p->rev, p->hairColor, p->eyeColor, p->megane, p->cosNo);
}
