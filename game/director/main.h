#pragma once
// Main, the director: the one object that runs the game scene. Its static fields are the world state
// shared by everyone and outlive scene reloads (set once per program run); its instance fields are made
// afresh with every director, that is at every scene load. Its member functions live in the folder of
// the subsystem that owns them.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/guid.h"
#include "engine/scene/behaviour.h"
#include "engine/store/record.h"
#include "game/director/tables.h"

class Main : public engine::Behaviour {
 public:
  // ---- Stored records (save store keys "env1", "mis1", "p1"/"p2", "p1b"/"p2b") ----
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
    std::vector<int> email = std::vector<int>(70, 0);  // 1: the player has that person's contact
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
    WYRD_RECORD(envData, uuid, axis, BloodOK, ZombieSpawn, playCount, rotateSpeed, cameraSpeed, autoCameraSpeed,
                sex, hairNo, rev, hairColor, megane, eyeColor, cosNo, clubNo, Fps, zombieKillerCount, email,
                lockItem, userName, greenTimer, BloodOK2, autoTalk, quality, autoCam, shadow, polMax,
                chatUserName, chatRoomNo, uniqueStr, ghostMax, loverName, chatOnOff, model, vol1, vol2, outline,
                uniform, uniform2, cars, kujiTimer, kujiTimer2, hatNo, nekoMimi, hairPsysics, studentMax,
                flyMode, fpsMode, landScape, noZombie, hairR, hairG, hairB, ShairR, ShairG, ShairB)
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
    WYRD_RECORD(user, day, money, ZombieSpawn, noZombie, type, fname, lname, reputation, isDead, isExit, inteli,
                lover, sex, hairNo, rev, hairColor, megane, eyeColor, cosNo, clubNo, model)
  };

  // A save slot's accessories per person number.
  struct user2 {
    std::vector<int> hatNo = std::vector<int>(70, 0);
    std::vector<int> nekoMimi = std::vector<int>(70, 0);
    WYRD_RECORD(user2, hatNo, nekoMimi)
  };

  // ---- Shared statics: population layout (never written) ----
  static constexpr int classMax = 6;
  static constexpr int classStudentMax = 8;  // student n is in class n / 8 + 1
  static constexpr int TeacherStartNo = 48;  // 48 + k teaches class k + 1

  // ---- Shared statics: speeds and switches a menu may change; reloads keep them ----
  inline static int ZombieSpawn = 1;  // zombies per game hour
  inline static float speed2 = 1;     // motion of walkers, vehicles and animals
  inline static float speed3 = 1;     // the game clock
  inline static float speed4 = 1;     // game speed: divides waits, multiplies the clock
  inline static bool BloodOk = true;
  inline static bool Auto = false;    // auto-play: the player's person is driven like everyone
  inline static bool AdFlag = false;  // play was entered once since the program started

  // ---- Shared statics: the translation table (filled by the language loader) ----
  inline static std::vector<std::vector<std::string>> qq;  // resource lines cut at their commas
  inline static std::unordered_map<std::string, std::string> MultiLang;  // English -> Spanish

  // ---- Shared statics: name tables (tables_names.cpp) ----
  static const std::vector<std::string> lnames;   // 246 given names, Chinese
  static const std::vector<std::string> lnamesE;  // romanised, same index
  static const std::vector<std::string> fnames;   // 303 family names, Chinese
  static const std::vector<std::string> fnamesE;

  // ---- Stored records of this director ----
  envData env1;                // live settings; menus write into it
  envData env2;                // settings as read at start
  missionData mis1;            // live mission progress
  std::optional<user> p1;      // working slot record, empty until the first save or load
  user p2;                     // slot record as read by the last load
  std::optional<user2> p1b;
  user2 p2b;

  // ---- People the director tracks ----
  int playerNo = 2;
  int pitcherNo = -1;              // batting game pitcher
  int clothes = -1, clothes2 = -1;  // clothes shop customer and clerk
  int barber = -1, barber2 = -1;    // hairdresser's customer and hairdresser

  // ---- Looks limits and the hair-colour editor ----
  int cosNoMax = 48;   // highest costume of a female of model 0
  int cosNoMax1 = 50;  // and of model 1
  float colorRed = 1, colorGreen = 1, colorBlue = 1;
  float ScolorRed = 1, ScolorGreen = 1, ScolorBlue = 1;  // the hair's shade colour

  // ---- Camera ----
  float cameraDistance = 4;  // orbit distance in metres; not stored

  // ---- Lottery ----
  int kujiPrize = 10000;  // until the service answers
  std::string kujiRet;

  // ---- Fixed tables, fresh copies per director (tables*.cpp) ----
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
  int missionMax = 30;  // missions handled: n < 30 and n < missionJ.size() / 3
  std::vector<std::string> missionJ = director_tables::missionJ();
  std::vector<std::string> missionE = director_tables::missionE();
};
