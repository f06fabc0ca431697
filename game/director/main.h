#pragma once
// Main, the director: the one object that runs the game scene. Its static fields are the world state
// shared by everyone and outlive scene reloads (set once per program run); its instance fields are made
// afresh with every director, that is at every scene load. Its member functions live in the folder of
// the subsystem that owns them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/guid.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/store/record.h"
#include "game/director/tables.h"
#include "game/vocab/clock_time.h"
#include "game/vocab/people.h"

// The director's references to scene parts (creation, windows, dispatch).
class Character;
class CrawTrigger;
class Main2;
class bus;
class incinerator;
class trump;
class Joypad;
class Joystick;
namespace engine {
class AudioSource;
class HttpGet;
class SceneObject;
class Transform;
namespace render {
class Camera;
class Light;
class Material;
class ParticleEmitter;
}  // namespace render
namespace ui {
class Image;
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

class Main : public engine::Behaviour {
 public:
  // ---- Stored record layouts (save store keys "env1", "mis1", "p1"/"p2", "p1b"/"p2b") ----
  // Fields are stored by name in declaration order; a stored text without a field keeps its default.

  // Settings and the player's profile.
  struct envData {
    std::string uuid = engine::newGuid();
    int axis = 0;  // 0 Xbox pad layout, 1 PS4
    bool BloodOK = false;
    int ZombieSpawn = 1;
    int playCount = 0;
    float rotateSpeed = 1;
    float cameraSpeed = 1;
    float autoCameraSpeed = 0;
    int sex = 0;
    int hairNo = 1;
    bool rev = false;
    int hairColor = 0;
    int megane = 0;
    int eyeColor = 0;
    int cosNo = 1;
    int clubNo = 0;
    bool Fps = false;
    int zombieKillerCount = 0;
    std::vector<int> email = std::vector<int>(70, 0);      // 1: the player has that person's contact
    std::vector<int> lockItem = std::vector<int>(100, 0);  // 1: that look item is unlocked
    std::string userName;
    float greenTimer = 0;
    bool BloodOK2 = false;
    bool autoTalk = false;
    int quality = 0;
    bool autoCam = false;
    bool shadow = false;
    int polMax = 2;
    std::string chatUserName;
    int chatRoomNo = 0;
    std::string uniqueStr;
    int ghostMax = 5;
    std::string loverName;
    bool chatOnOff = false;
    int model = 0;
    float vol1 = 1;
    float vol2 = 1;
    bool outline = false;
    int uniform = 0;
    int uniform2 = 0;
    int cars = 5;
    float kujiTimer = 0;
    int64_t kujiTimer2 = 0;  // seconds since 1970 on the local clock
    int hatNo = 0;
    int nekoMimi = 0;
    bool hairPsysics = true;
    int studentMax = 30;  // -1: all students
    int flyMode = 1;
    int fpsMode = 0;
    bool landScape = true;
    bool noZombie = true;
    float hairR = -1;  // -1: no custom hair colour
    float hairG = -1;
    float hairB = -1;
    float ShairR = -1;
    float ShairG = -1;
    float ShairB = -1;
    std::string serviceUrl;  // the web service's scheme and host; empty: the game stays offline
    WYRD_RECORD(envData, uuid, axis, BloodOK, ZombieSpawn, playCount, rotateSpeed, cameraSpeed, autoCameraSpeed, sex,
                hairNo, rev, hairColor, megane, eyeColor, cosNo, clubNo, Fps, zombieKillerCount, email, lockItem,
                userName, greenTimer, BloodOK2, autoTalk, quality, autoCam, shadow, polMax, chatUserName, chatRoomNo,
                uniqueStr, ghostMax, loverName, chatOnOff, model, vol1, vol2, outline, uniform, uniform2, cars,
                kujiTimer, kujiTimer2, hatNo, nekoMimi, hairPsysics, studentMax, flyMode, fpsMode, landScape, noZombie,
                hairR, hairG, hairB, ShairR, ShairG, ShairB, serviceUrl)
  };

  // Mission progress: per mission 0 open, 1 achieved with the reward waiting, 2 reward taken.
  struct missionData {
    int GP = 50;
    std::vector<int> locked = std::vector<int>(50, 0);
    WYRD_RECORD(missionData, GP, locked)
  };

  // A save slot; arrays are indexed by person number, reputation[a * 70 + b] is a's opinion of b.
  struct user {
    int day = 0;
    std::vector<int> money = std::vector<int>(70, 0);
    int ZombieSpawn = 1;
    bool noZombie = false;
    std::vector<int> type = std::vector<int>(70, 0);
    std::vector<int> fname = std::vector<int>(70, 0);
    std::vector<int> lname = std::vector<int>(70, 0);
    std::vector<float> reputation = std::vector<float>(4900, 0.0f);
    std::vector<bool> isDead = std::vector<bool>(70, false);
    std::vector<bool> isExit = std::vector<bool>(70, false);
    std::vector<float> inteli = std::vector<float>(70, 0.0f);
    std::vector<int> lover = std::vector<int>(70, -1);
    int sex = 0;
    int hairNo = 1;
    bool rev = false;
    int hairColor = 0;
    int megane = 0;
    int eyeColor = 0;
    int cosNo = 1;
    int clubNo = 0;
    int model = 0;
    WYRD_RECORD(user, day, money, ZombieSpawn, noZombie, type, fname, lname, reputation, isDead, isExit, inteli, lover,
                sex, hairNo, rev, hairColor, megane, eyeColor, cosNo, clubNo, model)
  };

  // A save slot's accessories per person number.
  struct user2 {
    std::vector<int> hatNo = std::vector<int>(70, 0);
    std::vector<int> nekoMimi = std::vector<int>(70, 0);
    WYRD_RECORD(user2, hatNo, nekoMimi)
  };

  // ---- Stored records: the live and the last-read copies, and their copying between the store, the
  // records and the living people (game/director/records.cpp, stored_ranges.cpp) ----
  envData env1;            // live settings; menus write into it
  envData env2;            // settings as read at start
  missionData mis1;        // live mission progress
  std::optional<user> p1;  // working slot record, empty until the first save or load
  user p2;                 // slot record as read by the last load
  std::optional<user2> p1b;
  user2 p2b;
  void envCopy();
  void missionLoad();                // "mis1" into mis1; the stored list is padded or cut to 50 missions
  bool validHatNo(int hatNo) const;  // 1..the hat table's length
  void envSave();
  void missionSave();
  void playSave(int no);
  void playLoad(int no);
  void copyChcc2user();
  void userCopy();
  void userCopy2();
  void copyUser2chcc();

  // ---- Population layout (never written; person numbers are in game/vocab/people.h) ----
  static constexpr int classMax = 6;
  static constexpr int classStudentMax = 8;                         // student n is in class n / 8 + 1
  static constexpr int TeacherStartNo = people::firstClassTeacher;  // 48 + k teaches class k + 1

  // ---- Speeds and switches a menu may change; reloads keep them (game/director/clock.cpp,
  // game/ui/live_captions.cpp) ----
  inline static int ZombieSpawn = 1;  // zombies per game hour
  inline static float speed2 = 1;     // motion of walkers, vehicles and animals
  inline static float speed3 = 1;     // the game clock
  inline static float speed4 = 1;     // game speed: divides waits, multiplies the clock
  inline static bool BloodOk = true;
  inline static bool Auto = false;    // auto-play: the player's person is driven like everyone
  inline static bool AdFlag = false;  // play was entered once since the program started

  // ---- Play state shared by everyone (game/director/creation.cpp, game/danger/, game/person/) ----
  inline static bool pause = false;
  inline static bool isGameOver = false;
  inline static bool isZombie = false;
  inline static bool noZombie = false;
  inline static int humanKillerCount = 0;
  static void setVuruzuAttack();  // every armed officer goes after the player (game/danger/police_attack.cpp)
  engine::render::Material* black = nullptr;  // charred skin (game/danger/burning.cpp)

  // ---- Language, the translation table and captions (game/ui/language.cpp, fixed_captions.cpp,
  // live_captions.cpp) ----
  // Not stored; play starts in Chinese.
  inline static bool English = false;
  inline static bool Spanish = false;
  inline static int Lang = 1;                                            // 0 English, 1 Chinese, 2 Spanish
  inline static std::vector<std::vector<std::string>> qq;                // resource lines cut at their commas
  inline static std::unordered_map<std::string, std::string> MultiLang;  // English -> Spanish
  static std::string TL(const std::string& text);                        // Spanish translation while Spanish is on
  // The English or the Chinese of a text pair, by `English`; Spanish translation is `TL`'s.
  static std::string pickText(const std::string& english, const std::string& chinese);
  static void loadMultiLang();
  static void readMultiLang(std::string_view text);  // the table's text; replaces what was read before
  // The settings menu's language button: Chinese -> Spanish -> English -> Chinese, then the captions
  // and every name tag in the new language.
  void nextLanguage();
  void setupJapanese();
  void setupEnglish();
  void setButton();
  void applyQualityAndShadow();  // the graphics settings' side effects, from the caption refresh
  // The height a person is shown at, in centimetres, and its caption (whole centimetres, cut off).
  static float heightInCm(const Character& p);
  static std::string heightCaption(const Character& p);

  // ---- Name tables and the names already drawn (game/director/tables_names.cpp, spawn.cpp) ----
  static const std::vector<std::string> lnames;   // 246 given names, Chinese
  static const std::vector<std::string> lnamesE;  // romanised, same index
  static const std::vector<std::string> fnames;   // 303 family names, Chinese
  static const std::vector<std::string> fnamesE;
  std::unordered_map<std::string, int> hensu;  // names already given out
  std::string getFname(int no);

  // ---- The person lists (game/director/people.cpp, status_line.cpp) ----
  inline static std::vector<engine::Ref<engine::SceneObject>> ch;  // person objects by person number
  inline static std::vector<engine::Ref<Character>> chcc;          // and their Character
  static Character* personAt(int n);                               // none for a number without a person
  static engine::Ref<engine::SceneObject> objectAt(int n);
  // A student numbered beyond the number the top menu lets take part: parked out of sight all game.
  bool isLeftOut(const Character& c) const;
  inline static std::vector<engine::Ref<engine::SceneObject>> home;  // home object by person number
  inline static int stuCount = 0, teaCount = 0, polCount = 0, zomCount = 0;
  int chIndex = 0;
  engine::Ref<Character> cc;  // the player's person, looked up on every click

  // ---- Opinions of everybody and lovers nearby (game/social/reputation.cpp, lover.cpp) ----
  // Every other living person of kind 0 to 39 changes its opinion of no2 by v, unclamped.
  static void setAllReputation(int no2, float v);
  // The lover of no2 standing within 4 m, neither dragged nor carried by no2; -1 when none.
  static int getLover(int no2);

  // ---- People in particular roles (game/director/looks.cpp, fixed_population.cpp) ----
  int playerNo = people::player;
  int pitcherNo = -1;               // batting game pitcher
  int clothes = -1, clothes2 = -1;  // clothes shop customer and clerk
  int barber = -1, barber2 = -1;    // hairdresser's customer and hairdresser
  inline static int shopperNo = -1, shopperNo2 = -1, nurseNo = -1;
  int divazNo = -1;
  int captainVuruzu = -1;  // first of a run of police officers
  std::vector<int> leaders;

  // ---- How a person comes into the world (game/director/spawn.cpp) ----
  std::vector<engine::Ref<engine::SceneObject>> points;  // "/Main/points" in order (26 entries)
  engine::Ref<engine::SceneObject> Spawn, Spawn2, SpawnZ, SpawnZ2, SpawnZ3;
  bool spawnZ3flag = false;
  std::string pf2 = "Velmora/f02_h_zizade", pf2m = "Velmora/m01_h_satosi", pf2s = "Velmora/f05_h_satomi";
  std::string zomHead = "Velmora/ZomOyaji_head", bloodEffect = "Eff_Blood_1";
  engine::Ref<engine::SceneObject> bloodEffectPrefab;
  std::vector<engine::Ref<engine::SceneObject>> myHome;  // by house number: the house, whose transform is its home
  void spawn(int kind);
  void spawnNoRandom(int kind);
  engine::Vec3 getStartPos(engine::SceneObject* ob, float dis);
  void setStartPos(int kind, int i);
  void spawnZombies(int num, engine::Vec3 point);

  // ---- Looks and status by kind (game/director/looks.cpp, game/items/costume.cpp, game/items/hair.cpp,
  // game/items/outline.cpp) ----
  // Item templates; entry 3 is what the delinquents carry, 39 to 41 the coins by value.
  std::vector<std::string> gameItems;
  int cosNoMax = 48;   // highest costume of a female of model 0
  int cosNoMax1 = 50;  // and of model 1
  // Look materials by colour index, shared by everyone who wears them (the scene fills them).
  using MaterialTable = std::vector<engine::render::Material*>;
  MaterialTable hairMaterials, NakahairMaterials;  // girls' hair, and the inner layer of hairs 7 to 13
  MaterialTable hair01, hair02, hair03, hair04, hair05, hair06, hair07, hair08, hair09, hair10, hair11;
  MaterialTable maleHairFace, maleHair02, maleHair03;
  MaterialTable costuneMaterials, maleCos, faceMaterials;
  MaterialTable naokoMaterials;                    // the maid's dress by costume number
  engine::render::Material* iced = nullptr;        // a frozen body, both slots
  engine::render::Material* petrify = nullptr;     // and a petrified one
  MaterialTable syringeMat;                        // the syringe: 0 used up, 1 filled
  engine::render::Material* LODFaceMat = nullptr;  // the face of the low-detail girls' bodies
  // Body meshes by index, as names of the body renderer's mesh variants (the scene authors them).
  std::vector<std::string> maleMesh, humanoidMeshes, humanoidMeshes2;
  std::string badGirlMesh, badGirlMesh2, LODMESH, LODMESH_L;
  void setCharaStatus(int first);
  void setupHair(int no, int hairNo, bool rev, int hairColor, int eyeColor, int megane, int cosNo);
  void costumeEyeChange(int no, int cosNo, int eyeColor, int LOD);
  void costumeEyeChange2(Character* ob, int cosNo, int eyeColor, int LOD);
  static int getTicket2CosNo(int ticketNo, int model);
  // Waits, re-dresses the player with its own looks, and lingers 0.4 s.
  engine::Routine ChangeElements(float delay);
  void redressPlayer() { startRoutine(ChangeElements(0)); }  // a frame on, with the new look numbers
  void setOutline();

  // ---- The hair-colour editor (game/items/hair_colour_editor.cpp) ----
  float colorRed = 1, colorGreen = 1, colorBlue = 1;
  float ScolorRed = 1, ScolorGreen = 1, ScolorBlue = 1;  // the hair's shade colour
  // The player's own copies of its hair materials, taken by the editor; null until taken.
  engine::render::Material *mat1 = nullptr, *mat2 = nullptr, *mat3 = nullptr;
  void hairColorEditSetup();
  void hairColorEditShow();
  void hairColorEditWindowButtonClick(int b);

  // ---- Look items on the player, their lock icons and the accessory names (game/director/creation.cpp,
  // game/items/look_items.cpp, accessory_names.cpp) ----
  inline static int unLockCount = 0;
  std::vector<engine::Ref<engine::ui::Image>> LockItems;  // lock icon per look item, index = code - 2
  std::string LockSprite = "LockSprite", UnLockSprite = "UnLockSprite";
  void bindLockIcons();      // counts the unlocked look items
  void setLockItems(int b);  // puts look item b on the player, or takes it off
  void SkinCallBack();       // the look-item advert's reward
  bool isHat(const std::string& name) const;
  int hatNo(const std::string& name) const;  // 1-based into hats, 0 for no hat
  static bool isNekoMimi(const std::string& name);
  static int nekoMimiNo(const std::string& name);  // 1..3, 0 for no cat ears

  // ---- Committee armbands (game/person/body_repair.cpp) ----
  // Armband material names by club: entry 0 anyone, 1 safety committee, 2 president, 3 secretary and treasurer.
  std::vector<std::string> armBands = {"ArmBand", "ArmBandSafety", "ArmBandPresident", "ArmBandCouncil"};

  // ---- Desks and classroom chairs (game/director/desks.cpp, looks.cpp) ----
  inline static std::vector<engine::Ref<engine::SceneObject>> studentChair;
  engine::Ref<engine::SceneObject> getMyDesk(int no);
  void SetDeskChair(engine::SceneObject* anchor, int no);
  void SetTeacherDesk(engine::SceneObject* anchor);
  void setStudentChairs();
  void registerStudentChair(int n);  // appends student n's classroom chair to studentChair

  // ---- Free seats, the toilets and the cafe (game/director/entering_play.cpp, game/person/free_seats.cpp,
  // game/schedule/dispatch_cleanup.cpp, game/person/core_step.cpp) ----
  std::vector<engine::Ref<engine::SceneObject>> freeSeat;
  std::vector<int> FreeSeats, sittingSeat;
  int Toilet01 = -1, Toilet02 = -1;
  engine::Ref<engine::SceneObject> Toilet01Pos, Toilet02Pos;
  std::vector<engine::Ref<engine::SceneObject>> CafeChair;  // maid cafe and fast-food chairs, each with a chair
  std::vector<engine::Ref<engine::SceneObject>> CafeFood, CafeFood2;
  // The stove: its flame and the dish on it, handed to the cook when the cooking time runs out.
  engine::Ref<engine::render::ParticleEmitter> gas;
  engine::Ref<engine::SceneObject> cookingFood;

  // ---- Creation, start and entering play (game/director/creation.cpp, entering_play.cpp) ----
  void onCreate() override;
  void onStart() override;
  bool caniOS() const;  // the content gate: fixed for a scene's run
  void gameInit();      // play set-up, run first by the play start-up routine
  void afterLookingAd();
  void closeRestrictedContent();  // what the content gate keeps back
  void numberHouses();
  void dressPlayerForTopMenu();
  void showFirstPlayHints();  // by the play count
  void bindSchoolClocks();
  inline static bool iOS = false;
  bool loadComplete = false, loadComplete2 = false, loadComplete3 = false;
  int loadGameMode = 0;  // 0 new game, 2 save slot 1, 3 save slot 2
  bool isAdOK = true;
  bool isTopMenu = true;
  bool isDebug = false;
  float appTime = 3600;
  int axis = 0;  // settings copied at creation
  std::string uuid;
  engine::Ref<Main2> main2;

  // ---- Play start-up: the population build-up (game/director/population.cpp, fixed_population.cpp,
  // game/items/bags.cpp, uniform_dressing.cpp, game/world/sea_animals.cpp) ----
  engine::Routine StartSpawns();  // the play start-up routine
  void finishPopulation();
  void dressLecturer();              // person 64's fixed looks and name
  void applyFixedPopulation(int n);  // the population tables' looks, name and club of person n (0..58)
  void seatAtDesk(int n);
  void nameClubLeaders();
  void removeZombiesWhenOff();
  void giveSchoolBag(int n);    // game/items/bags.cpp
  void setupAllUniform();       // those in uniform now, after a uniform setting changed
  void setupAllUniformForce();  // everyone; game/items/uniform_dressing.cpp
  void placeSeaAnimals();       // game/world/sea_animals.cpp

  // ---- The game clock and the frame step (game/director/clock.cpp, hourly.cpp) ----
  void onFrame() override;
  std::string getDatetime();
  int day = 0;
  float datetime = at(7);  // seconds since midnight
  int preHour = 0;         // the hour the hourly step last ran for
  int frameCount = 0;
  float nextTime = 0;
  float fpsNow = 0;
  float paintTimer = 0;
  bool inAttack = false;
  float attackTimer = 0;
  // The player's melee attack is under way and has not landed yet: set when it starts, cleared by its
  // first effective contact or 3.75 s later (game/danger/melee_hits.cpp, attack.cpp).
  bool FirstAttack = false;
  void updateBoostLabel(float dt);
  void stepWeekdayClock(float dt);
  void stepHolidayClock(float dt);
  void hourlyZombieWave();
  void decayOpinions();

  // ---- The timetable and the school's phase (game/director/timetable.cpp, holidays.cpp) ----
  int state = -1;  // the school's phase, a Character::st value
  float timeSchedule = 0;
  inline static std::vector<bool> startStudy;  // per class: its lesson has begun
  // The physical measurement's height and weight stations: -2 closed, -1 free, else the girl at it.
  inline static int mesure1 = -2, mesure2 = -2;
  int teacherKillCount = 0;
  std::string se = "bell";  // the school bell
  void GotoSchool();
  void GotoClassRoom();
  void TaikuClass(int classNo, int taikuNo);
  void AllSchoolMeetings();
  void physicalMeasure();
  void FreeTime();
  void lunchTime();
  void CleanSchool();
  void ClubTime();
  void AfterSchool();
  void AfterSchool2();
  void checkAfterSchool();
  void setMyState(int no);
  int getMyClassNo(int no);
  void holiday();
  void NextDay();
  bool playerAtDesk();  // within 2 m of its desk, auto-play off
  void ringBell();

  // ---- The status line and the frame counters' texts (game/director/status_line.cpp, clock.cpp) ----
  void updateStatusText();
  static std::string numberName(int num);
  int UImode = 0;
  engine::Ref<engine::ui::Text> GreenTimerText, fpsText, StatusText, text;

  // ---- Counts on the player's status line: thrown weapons and the batting game (game/person/status_panel.cpp) ----
  int zanKnife = 0;                                               // throwing knives or arrows left
  int unfairBall = 0, strikeBall = 0, outCount = 0, homeRun = 0;  // the batting game

  // ---- Music and sounds (game/director/status_line.cpp, game/world/director_sounds.cpp, game/ui/loop_sound.cpp) ----
  int BGMmode = 0;
  int playMusic = -1;                         // 1 while the player sits at the piano
  std::string se19 = "bgm0", se22 = "click";  // the top menu's music, the click
  std::string se10 = "coin", se11 = "coin";   // money picked up; a payment or a sale
  std::string se18 = "bgm1", se17 = "bgm2", se32 = "bgm3", se37 = "bgm4",
              se20 = "bgm5";       // chase, zombie, sea, piano, game over
  inline static int footStep = 0;  // the loop source plays: 0 nothing, 1 walking, 2 running
  std::string se31 = "steps", se14 = "run";
  std::string se34 = "explosion", se42 = "glass";
  std::string se40 = "fanfare";  // a basket or a home run
  std::string se23 = "drink", se24 = "eat";
  std::string se15 = "eat";  // a zombie eating its victim
  std::string se2 = "gun";   // a pistol shot
  std::string se27 = "hit";  // a punch or a kick
  std::string se9 = "reload";
  std::string se36 = "dig";  // a shovel stroke in the gravel
  // A toilet flushed.
  std::string se12 = "splash";
  // A fire lit, a spray, a bad rumour posted.
  std::string se33 = "sizzle";
  std::string se41 = "sizzle";  // a dish frying on the stove, looped
  // The music and the director's one-shots share audioSource, whose volume is the music volume.
  std::string se3 = "scream", se4 = "shriek", se28 = "yell", se5 = "growl", se6 = "hit";  // cries and a blood splash
  std::string se16 = "bleat";                                                             // the goat's cry
  std::string se26 = "meow";                                                              // the cat's mew
  std::string se21 = "growl";  // a zombie setting off after its victim
  // A vehicle's engine and the helicopter's rotor, both looped, and the helicopter's weapons.
  std::string se25 = "motor", se35 = "rotor", se1 = "gun";
  std::string se38 = "camera";  // the phone camera's shutter
  engine::Ref<engine::AudioSource> audioSource, audioSource2;
  int chooseMusicMode(bool chase) const;
  void playSound(const std::string& clip);  // once, over whatever plays
  void playBGM(const std::string& clip);    // looped, in place of the music before
  void stopSound2();
  void playSoundLoop2(const std::string& clip);

  // ---- Weather (game/world/weather.cpp) ----
  int whether = 0;  // 0 fine, 1 rain, a thunderstorm or snow
  float weatherTimer = 0;
  // The effects over the player while it rains or snows: the rain or snow, the lightning.
  engine::Ref<engine::SceneObject> whether1, whether2;
  engine::Ref<engine::render::ParticleEmitter> RainInner, RainOuter;  // whether1's two layers
  std::vector<std::string> snowMaterials = {"Grass",    "Asphalt", "HouseRoof",
                                            "FlatRoof", "GymRoof", "SchoolRoof"};  // what snow covers
  void turnWeather(float dt);
  void Sunny();
  void Rainny();
  void ThunderStorm();
  void sunShower();  // rain falling while the weather counts as fine
  void snowStorm();  // the snow effect and the snowfall on the ground
  // The snow on the scenery materials: 0 gives them back their plain shader.
  void setSnow(float snow);
  engine::Routine makeSnow();      // the snowfall; the caller starts it
  engine::RoutineHandle snowFall;  // the snowfall started last
  // Removes the effects, for the weather that follows.
  void clearWeatherEffects();
  // The effect template made under the player's body; none without the player.
  engine::Ref<engine::SceneObject> makeOverPlayer(const char* effect);
  // Makes the effect template under the player's body into whether1 and plays its two layers.
  void weatherOverPlayer(const char* effect, const char* inner, const char* outer);

  // ---- Fireworks and the stone fences (game/world/fire_works.cpp, fence.cpp) ----
  // The show of a firework of size `type` at pos: 2 × type rockets, the onlookers within 15 m held
  // cheering until its end. The firework item starts it on the director.
  engine::Routine doFireWorks(int type, engine::Vec3 pos);
  void doFireWorks(std::string name, engine::Vec3 pos);  // one rocket, gone after 15 s
  // Not the player, present, human, awake, standing, unfrozen and not in the player's arms.
  static bool isFireWorksOnlooker(int n);
  engine::Routine MakeFence();  // lays "/SCHOOL_ALL/Fence2" one piece every two frames
  void setFence();              // lays "/Fence2" at once

  // ---- The sun, the sky, the clock hands and the lights (game/world/daylight.cpp, lights.cpp) ----
  engine::Ref<engine::render::Light> sun;
  std::string skyboxMorning = "skyMorning";
  std::string rainSkyBox = "skyRain", skyboxDay = "skyDay", skyboxEvening = "skyEvening", skyboxNight = "skyNight";
  engine::Ref<engine::SceneObject> ClockShort, ClockLong;
  std::vector<engine::Ref<engine::SceneObject>> ClockLong2, ClockShort2;
  std::vector<engine::Ref<engine::SceneObject>> lights;
  bool LightFlag = false;
  void followTime(int h, int m);  // the sun, the sky and the clock hands
  void LightOn();
  void LightOff();

  // ---- The Ferris wheel (game/world/ferris_wheel.cpp, game/director/clock.cpp) ----
  float kanranAxisAngle = 0;  // Ferris wheel, degrees
  engine::Ref<engine::SceneObject> kanranAxis;
  std::vector<engine::Ref<engine::SceneObject>> kanranGondra;
  void buildFerrisWheel();
  void turnFerrisWheel(float dt);

  // ---- Cameras and the split-screen view (game/player/orbit_camera.cpp, vr_mode.cpp) ----
  float cameraDistance = 4;  // orbit distance in metres; not stored
  int playerWarps = 0;       // warps of the player, into play and by the move menu; the view starts afresh after each
  inline static int vr = 0;  // 1: the split-screen view
  engine::Ref<engine::render::Camera> mainCamera;
  engine::Ref<engine::SceneObject> subCamera;
  void setVRmode();

  // ---- The player's input polls: the on-screen pads and sticks first, the game pad second ----
  // (buttons and joystickLy in game/ui/input_polls.cpp, the other sticks in game/player/stick_polls.cpp)
  engine::Ref<Joypad> _joypadA, _joypadB, _joypadX, _joypadY, _joypadL, _joypadR;
  engine::Ref<Joystick> _joystickL, _joystickR;
  bool buttonA() const;  // taps: clicked on the screen, or released on the pad, this frame
  bool buttonB() const;
  bool buttonX() const;
  bool buttonY() const;
  bool buttonL() const;
  bool buttonR() const;
  bool buttonAdown() const;  // holds
  bool buttonXdown() const;
  bool buttonLdown() const;
  bool buttonRdown() const;
  float joystickLx() const;
  float joystickLy() const;
  float joystickRx() const;
  float joystickRy() const;
  float joystickAxis3() const;

  // ---- The player's rides, weapons and carried things (game/player/player_frame.cpp, player_control.cpp,
  // dances.cpp, weapon_routines.cpp, game/person/core_step.cpp, game/world/lift_ride.cpp) ----
  engine::Ref<engine::SceneObject> krutil;  // the spinning ride
  bool inKrutil = false;
  engine::Ref<engine::SceneObject> swing, swing2;  // the two swing seats
  float swing_axis = 0, swing_axis2 = 0;
  bool inBatterBox = false, onSwing = false, onSwing2 = false, inPrecra = false;
  engine::Ref<engine::SceneObject> baseBall;
  engine::Ref<engine::SceneObject> bat0;  // the batting game's invisible bat, on the player in the batter's box
  bool isGunUse = false;
  bool isSniper = false;
  bool useDynamite = false;         // the detonator prompt is up
  std::vector<bool> dynamiteState;  // by stick of `dynamites`: taken by the player, armed
  std::vector<int> mobiles;
  std::vector<engine::Ref<engine::SceneObject>> mobilesCC;
  engine::Ref<engine::SceneObject> liftStart, liftGoal;  // the player's chair-lift ride: boarding point, upper end
  void dance(int no);
  void poseOrDance(int no2);  // for the phone camera: a cheer, a pose or a dance, each as likely
  // What leaves the player's hand; the caller starts them with the shooter's number.
  int FireCount = 0;             // fires burning now; each fire counts itself in and out
  std::string se39 = "whoosh";   // a knife or an arrow let go
  engine::Routine FireSystem();  // the spray can lights a fire 2 m ahead of the player
  engine::Routine setThrowingKnife(int no2, float delay, float lifeTimer);
  engine::Routine setArrow(int no2, float delay, float lifeTimer);
  engine::Routine setMagic(int magicType, int no2, float delay, float lifeTimer);

  // ---- The bus and the tram, and the player's followers riding the bus with it (game/director/creation.cpp,
  // game/world/bus_riders.cpp) ----
  engine::Ref<engine::SceneObject> bus;   // "/bus"
  engine::Ref<::bus> bus0;                // its driving
  engine::Ref<engine::SceneObject> tram;  // "/Tram"
  // Everyone following the player within 6 m of it gets on with the player, for the length of its ride.
  void followerRideBus();
  // They get off with the player, beside the bus.
  void followerGetOffBus();

  // ---- World effects: coins, glass, dynamite, blood paint on the player, teleport and floating texts
  // (game/world/coins.cpp, glass.cpp, dynamite.cpp, blood_paint.cpp, warp.cpp, point.cpp) ----
  std::vector<engine::Ref<engine::SceneObject>> dynamites;  // the scene's five sticks
  std::string Decal = "BloodDecal";                         // the material painted on the player
  void dropCoin(float value, engine::Vec3 pos);
  // The shards come one per frame; the caller runs it on its own object, which takes the rest along
  // when it goes.
  engine::Routine GlassBreak(engine::Vec3 pos, int max);
  void DynamiteExplore();
  void getBloodFlush(engine::Vec3 pos, engine::SceneObject* man);
  void fullRestore();
  void warp(Character* cc, engine::Vec3 pos);
  // A floating text at a world point, such as a hit on a car.
  static void pointText(const std::string& text, engine::Vec4 colour, engine::Vec3 pos);

  // ---- Houses and the incinerator (game/world/house.cpp, incinerator.cpp) ----
  bool inRoom = false;                          // the player is inside a house
  engine::Ref<engine::SceneObject> targetRoom;  // the interior made for it; none outside
  engine::Ref<::incinerator> incinerator;       // the school's furnace

  // ---- Adverts the director asks for and their rewards, screenshots and sharing (game/ui/advert_rewards.cpp,
  // screenshots.cpp) ----
  void AddMoney1();  // asks for the advert whose reward is AddMoney
  // Named after the rewarded places; the rewards come through the advert bridge instead.
  void WatchVideoSkinCallBack() {}
  void WatchVideoAddMoney() {}
  void AdUpdate();
  static constexpr const char* kPictureFile = "image.png";
  static constexpr const char* kShareText = "#Wyrdhaven";
  engine::Routine Capture();
  engine::Routine Share();
  void CaptchaScreen();

  // ---- Batting: the pitch in play (game/world/base_ball.cpp, game/schedule/pitcher.cpp; the pitcher, the box,
  // the bat and the count are above) ----
  int stateBaseBall = 0;     // 0 no ball in play, 1 pitched, 2 swung at, 3 hit into play, 4 gone foul, 5 landed
  int pitcherBallSpeed = 0;  // the last pitch's speed in m/s × 10, cut to a whole number

  // ---- The card game (game/schedule/dispatcher.cpp, game/director/entering_play.cpp, game/world/trump*.cpp) ----
  int MiniGameMode = 0;  // 1 while the card game runs
  engine::Ref<trump> trumpGame;

  // ---- The claw machines (game/world/craw_list.cpp, craw_trigger.cpp) ----
  // The grabbers of the machines "toycraw", "toycraw2" and "toycraw3", by entry; empty for a machine
  // the scene lacks.
  std::vector<engine::Ref<CrawTrigger>> craw;
  void listCraws();
  // The grabber of the machine of that name; none for another name or a machine the scene lacks.
  CrawTrigger* crawOf(const std::string& machine) const;

  // ---- The lottery at the seller (game/ui/lottery.cpp, lottery_requests.cpp; wired in
  // game/ui/button_wiring.cpp) ----
  int kujiNumber1 = 0, kujiNumber2 = 0, kujiNumber3 = 0, kujiNumber4 = 0;  // the pick's digits, thousands first
  int kujiNumber = 0;
  int kujiPrize = 10000;  // the challenge count, shown until the service answers; it makes the prize
  int kujiLevel = 0;
  std::string kujiRet;
  int64_t kujiPrizeMoney() const;  // what a right pick pays
  void kujiWindow(bool show);
  void kujiButtonClick(int b);
  void webGetKujiNumber();
  void webBuyKuji(int number);
  engine::Routine HttpGetKuji2(std::string query);
  engine::Routine HttpGetKuji(std::string query);
  // The state reply into kujiPrize, kujiLevel and the window's text; false, and nothing changed, when
  // it is not two whole numbers in range.
  bool showKujiState(const std::string& reply);
  // A ticket's answer: the seller's words, the money and the next purchase an hour on.
  void kujiAnswer(const std::string& reply);
  void releaseKujiPlayer();
  void releaseKujiSeller();

  // ---- Missions (game/items/missions.cpp, mission_complete.cpp, mission_rewards.cpp) ----
  int missionMax = 30;  // missions handled: below 30 and within the table (missionCount)
  std::vector<std::string> missionJ = director_tables::missionJ();  // text, money, GP per mission
  std::vector<std::string> missionE = director_tables::missionE();  // only the texts are read
  std::vector<engine::Ref<engine::SceneObject>> mission;            // mission window rows
  std::string se29 = "chime";                                       // a mission achieved or paid
  int missionCount() const;  // the missions that have a row: below missionMax and within the tables
  // A row's text in the current language: the state and reward words come in that language.
  std::string missionRowText(int n, const std::string& state, const std::string& rewardWord) const;
  void setMissionRow(int n, const std::string& text);
  void showMissionRow(int n);  // as the open window shows mission n in its state
  void loadMission();
  void setMissionLang();
  void SetMissionComplete(int no);
  void GetMissionReward();
  void AddMoney();  // the reward of a watched advert

  // ---- Item codes by the director's short lists (game/items/item_codes.cpp) ----
  // The code of the catalogue's format for a name in foods, weapons or items; -1 for none.
  int getItemNo(const std::string& name) const;

  // ---- Bags and what the player keeps in one (game/items/bag_drop.cpp, bag_inventory.cpp) ----
  // Five slots, the lowest filled one taken out first; a stored item hangs in the bag at scale zero,
  // its own scale kept beside it. None of the operations change the player's item codes.
  std::vector<engine::Ref<engine::SceneObject>> inventory;
  std::vector<engine::Vec3> inventoryOrgScale;
  static bool isBag(const engine::SceneObject* item);  // "bag", "bag2" or "bag3"
  bool canPickUpInventory() const;                     // a bag on the player's torso and a free slot
  bool emptyInventory() const;
  // Stores item (in the player's hand) in the first free slot and, half a second later, puts item2 in
  // the hand.
  void setInventory(engine::SceneObject* item, engine::SceneObject* item2);
  engine::Routine setitem(engine::Ref<engine::SceneObject> item, engine::Ref<engine::SceneObject> item2);
  // The lowest filled slot into the hand, the others down one, the held item into the last.
  void rotateInventory();

  // ---- Fixed tables, fresh copies per director (game/director/tables*.cpp) ----
  std::vector<std::string> foods = director_tables::foods();
  std::vector<std::string> weapons = director_tables::weapons();
  std::vector<std::string> items = director_tables::items();
  std::vector<std::string> hats = director_tables::hats();
  std::vector<std::string> weekly = director_tables::weekly();
  std::vector<std::string> weeklyE = director_tables::weeklyE();
  std::vector<std::string> help = director_tables::help();
  std::vector<std::string> helpE = director_tables::helpE();
  std::vector<std::string> HelpSpa = director_tables::HelpSpa();
  std::vector<std::string> help_iOS = director_tables::help_iOS();
  std::vector<std::string> helpE_iOS = director_tables::helpE_iOS();
  std::vector<std::string> HelpSpa_iOS = director_tables::HelpSpa_iOS();
  std::vector<int> nameNo = director_tables::nameNo();
  std::vector<int> hairEyeColor = director_tables::hairEyeColor();
  std::vector<int> revMeganeClubNo = director_tables::revMeganeClubNo();
  std::vector<int> hairNo = director_tables::hairNo();
  std::vector<float> sincho = director_tables::sincho();

  // ---- Windows and the button dispatcher (game/ui/dispatcher.cpp, windows.cpp, button_wiring.cpp,
  // pad_layout.cpp) ----
  // What a wired button carries: its click calls the director's dispatcher with the fixed pair.
  struct ButtonBinding {
    engine::Ref<Main> director;
    int window = 0;
    int button = 0;
    void onClick() const;
  };
  int KakuninMode = 0;  // what the confirm window's first button does; 3 enters play
  int KakuninVAR = 0;   // the look item the confirm window offers for an advert
  // Set when the confirm window asks for the advert that unlocks look item KakuninVAR; the reward clears it.
  bool pendingSkinRequest = false;
  engine::Ref<engine::SceneObject> canvas, shadow;
  engine::Ref<engine::SceneObject> talkWindow, MobileView;
  engine::Ref<engine::ui::Text> talkInfoWindow, talkInfo2Window;
  engine::Ref<engine::ui::Image> SmartPhoneFrame, ScopeFrame, PanelImage;
  engine::Ref<engine::ui::InputField> PlayerNameField, LoverNameField, ChatNameField, ChatTextField, GhostNameField;
  void onButtonClick(int a, int b);
  void bindButton(engine::SceneObject* button, int window, int number);  // a binding made after the wiring
  void kakuninButtonClick(int b);
  void lookItemButtonClick(int b);
  void allWindowFalse();
  static void SetActive(engine::SceneObject* parent, const std::string& name, bool show);
  static void ToggleActive(engine::SceneObject* parent, const std::string& name);
  static engine::SceneObject* FindDeep(engine::SceneObject* self, const std::string& name);
  static engine::SceneObject* FindDeep2(engine::SceneObject* self, const std::string& name);
  static void AllDestroy(engine::SceneObject* o);   // its direct children, then the object
  static void AllDestroy2(engine::SceneObject* o);  // its direct children but those named "gravel"
  // dst takes src's local pose, and so on down every child name the two share.
  static void CopyTransformRecursively(engine::SceneObject& src, engine::SceneObject& dst);
  void wireButtons();
  void setUImode();  // UImode onto the play screen's pads, buttons and sticks
  void Fly();        // the R button flies or jumps, the other way from now

  // ---- The settings menu (game/ui/settings_menu.cpp, settings_menu_looks.cpp, settings_menu_play.cpp) ----
  void setupMenuButtonClick(int b);
  void settingsCostume(int by);  // +1 or -1, over the costumes the settings menu offers this body
  void settingsHairColor();
  void settingsHairStyle(int by);  // +1 or -1
  void settingsEyeColor();
  void settingsGlasses();
  void switchAutoPlay();
  void stepGameSpeed(int by);   // +1 or -1: 0.5, 1, 2, ..., 7
  void stepVolume(bool music);  // the music's or the effects' volume: 100 %, 70 %, 30 %, mute
  void switchSplitScreen();
  void reviveEverybody();  // every dead or departed human comes back in free time

  // ---- The play screen, the missions window, the phone and the move menu (game/ui/play_screen.cpp,
  // phone.cpp, move_menu.cpp) ----
  void gameButtonClick(int b);
  void missionButtonClick(int b);
  void smartPhoneButtonClick(int b);
  void showContacts();  // the phone's list: the player's contacts by person number
  void callByPhone(int b);
  void deleteContact(int b);
  void moveButtonClick(int b);
  // A phone list row from the template under MobileView, below the rows already there.
  engine::Ref<engine::SceneObject> addPhoneRow(const char* rowTemplate, const std::string& text);
  void clearPhoneRows();
  // A row's button: bound to (window, person) and captioned for what that window code does.
  void bindPhoneButton(engine::SceneObject* button, int window, int person);

  // ---- The phone timelines and the director's name helpers (game/ui/timeline.cpp) ----
  // Per person number 0 to 69, up to 20 entries, oldest first; made afresh with every director.
  std::vector<std::vector<std::string>> timeLine;
  std::vector<int> timeLineIndex;  // the entries used in each row
  void addTimeline(int no2, int no3, const std::string& text);
  void showTimeline(int b);
  std::string getName(int no2);                 // person no2's display name, as person no2 gives it
  std::string getLname(int no2);                // and its given name
  bool isAnime(const std::string& name) const;  // the player's base animation state

  // ---- The talk window and rock-paper-scissors (game/ui/talk_window.cpp, talk_gifts.cpp, talk_clubs.cpp,
  // janken.cpp) ----
  // The player's action on the person it talks to; every click hides the window first.
  void talkWindowButtonClick(int b);
  // Person no2 draws a hand and shows it; the hand code (game/vocab/janken.h).
  int jankenPose(int no2);
  // Person no2 says the hand's name and holds its pose.
  void jankenShow(int no2, int hand);
  // Settles a game three seconds on: player no1 with hand jc1 against no2 with jc2; the director runs it.
  engine::Routine jankenResult(int no1, int jc1, int no2, int jc2);

  // ---- The top menu: the player's look, world settings and the start buttons (game/ui/top_menu.cpp,
  // top_menu_looks.cpp, top_menu_body.cpp) ----
  void topMenuButtonClick(int b);
  void beginPlay(int mode);    // loadGameMode: 0 new game, 2 slot 1, 3 slot 2
  void stepCostume(int by);    // +1 or -1, over the costumes this body has in the menu
  void stepHairStyle(int by);  // +1 or -1
  void nextHat();
  void stepHeight();  // bodies 0 and 1 only
  void switchBody();  // the next sex and body, made afresh where the old one stood

  // ---- The web service: requests, the shared poll loop, the chat and the online mode
  // (game/ui/online_service.cpp, online_chat.cpp, online_pollers.cpp; formats in online_service.h) ----
  // A poller is made with the director and started when a window opens; stopping it and starting it
  // again resumes it where it stopped.
  struct Poller {
    engine::Routine made;
    engine::RoutineHandle started;
    Poller& operator=(engine::Routine r) {
      made = std::move(r);
      started = {};
      return *this;
    }
  };
  std::vector<engine::Ref<engine::SceneObject>> netGhost, netGhostName, netGhostName2;
  std::vector<int> netGhostIsItemHave;
  engine::Ref<engine::ui::Text> ChatText;
  std::string preChatText;
  Poller chatRoutine, ghostRoutine, cmdRoutine;
  engine::Routine ChatUpdate();
  engine::Routine UserUpdate();
  engine::Routine CmdUpdate();
  engine::Routine ChatUpdateNow();
  void startPoller(Poller& p);
  void stopPoller(Poller& p);
  // Starts a GET of the query at the service; without a usable address it has failed at once (and
  // the log says so once).
  std::unique_ptr<engine::HttpGet> webGet(const std::string& query);
  // Every period: reads query() and hands a completed reply to handle; a read that fails or is still
  // unanswered after online::kReplyWaitLimit is dropped unread. The first read is a frame and a
  // period after the start.
  engine::Routine pollService(float period, std::function<std::string()> query,
                              std::function<void(const std::string&)> handle);
  // Ends a frame after the request ends or the limit passes; a request out of time is cancelled, so
  // the caller then reads an empty reply. The caller keeps the request alive until this ends.
  engine::Routine CheckTimeOut(engine::HttpGet& request, float limit);
  engine::Routine HttpGet(std::string address);   // logs the request (identity masked); sends nothing
  engine::Routine HttpGet2(std::string address);  // drops the request
  void showChat(const std::string& reply);
  void webChat(const std::string& name, const std::string& line);
  void webPosSendNow(const std::string& name);  // the player's position request, built and logged
  void createGhosts();                          // the missing ghosts of slots 0 to ghostMax - 1
  void openOnlineWindow(int b);                 // the play screen's chat (8) and ghost (9) buttons
  void chatWindowButtonClick(int b);
  void ghostWindowButtonClick(int b);
  void nextChatRoom();
  void chatOff();

  // ---- Other players' ghosts and the commands addressed to the player (game/ui/ghosts.cpp,
  // online_commands.cpp; replies read by online_lines.cpp) ----
  int ghostSlots() const;  // the slots in use: ghostMax, within the 15 made
  void readGhostReply(const std::string& reply);
  std::string playerPositionRecord();
  void webPosSend(const std::string& name, const std::string& record);
  void readCommandReply(const std::string& reply);
  void receiveGift(Character& player, int code, const std::string& sender);
  void webCmdUnset(const std::string& name);  // the acknowledgement of every command to name ":" uniqueStr
  void webCmdSend(const std::string& myName, const std::string& target, const std::string& text);
  // Drives a request to its end, or for as long as a read may take; its answer is never read.
  engine::Routine sendUnawaited(std::string query);
};
