// The captions that show a setting's current value, rewritten from the settings record after every
// change, and the side effects of the quality and shadow settings.
#include <map>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_resolution.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/ui/text_at.h"

namespace {

constexpr int kLowQualityWidth = 1024;

void caption(const std::string& path, const std::string& text) { ui_text::setAt(path, text); }

// The button number is part of the object path: 37 writes to /Canvas/SetupMenu/Button37/Text.
void setup(int button, const std::string& text) {
  caption("/Canvas/SetupMenu/Button" + std::to_string(button) + "/Text", text);
}

void top(int button, const std::string& text) {
  caption("/Canvas/TopMenu/Button" + std::to_string(button) + "/Text", text);
}

// A value without a row leaves the caption as it was.
template <class K>
void choose(int button, const std::map<K, const char*>& rows, K value) {
  if (auto it = rows.find(value); it != rows.end()) setup(button, it->second);
}

const char* onOff(bool on, const char* yes, const char* no) { return on ? yes : no; }

// Four exact levels have a caption; any other value gives an empty string, which setButton takes
// as leaving the caption alone. The f suffixes matter: a float holding 0.7f does not equal the
// double 0.7.
std::string volume(const char* what, float v) {
  if (v == 0) return std::string(what) + "静音";
  if (v == 1) return std::string(what) + "100%";
  if (v == 0.7f) return std::string(what) + "70%";
  if (v == 0.3f) return std::string(what) + "30%";
  return {};
}

// The labels run one behind the numbers, so room 2 reads as 1. Room 0 and unknown numbers fall to
// the default.
std::string room(int no) {
  switch (no) {
    case 1: return "日本";
    case 2: return "房间1";
    case 3: return "房间2";
    case 4: return "房间3";
    default: return "全世界";
  }
}

// Uniform captions by value: girls (button 54) and boys (button 55), English then Chinese.
const std::map<int, const char*> kGirlsE = {{0, "女生\n夏季"},  {1, "女生\n冬季"},     {2, "女生\n西装1"},
                                            {3, "女生\n西装2"}, {4, "女生\n夏冬混合"}, {5, "女生\n西装3"},
                                            {6, "女生\n西装4"}, {7, "女生\n西装5"},    {8, "女生\n粉色"},
                                            {9, "女生\n白色"},  {10, "女生\n白色2"}};
// Used while English is off; the keys must stay in step with the table above.
const std::map<int, const char*> kGirlsJ = {{0, "女子\n夏制服"}, {1, "女子\n冬制服"},   {2, "女子\n西装1"},
                                            {3, "女子\n西装2"},  {4, "女子\n夏冬混合"}, {5, "女子\n西装3"},
                                            {6, "女子\n西装4"},  {7, "女子\n西装5"},    {8, "女子\n夏粉色"},
                                            {9, "女子\n冬白色"}, {10, "女子\n冬白色2"}};
// Boys have rows up to 7 only, so a uniform2 of 8 would leave the caption unchanged.
const std::map<int, const char*> kBoysE = {{0, "男生\n夏季"},  {1, "男生\n冬季"},     {2, "男生\n西装1"},
                                           {3, "男生\n西装2"}, {4, "男生\n夏冬混合"}, {5, "男生\n西装3"},
                                           {6, "男生\n西装4"}, {7, "男生\n西装5"}};
const std::map<int, const char*> kBoysJ = {{0, "男子\n夏制服"}, {1, "男子\n冬制服"},   {2, "男子\n西装1"},
                                           {3, "男子\n西装2"},  {4, "男子\n夏冬混合"}, {5, "男子\n西装3"},
                                           {6, "男子\n西装4"},  {7, "男子\n西装5"}};

}  // namespace

// Each block first looks for its menu and is skipped when that is not found. This is more than a
// redraw: it can change the chat room in the settings record and, through applyQualityAndShadow,
// the shadow, outline and resolution.
void Main::setButton() {
  auto& e = env1;
  // This only ever hides the button; nothing here shows it again once chat is on and UImode is 0.
  if (engine::find("/Canvas/Game") && (!e.chatOnOff || UImode != 0))
    if (auto b = engine::find("/Canvas/Game/Button8")) b->setActive(false);

  if (engine::find("/Canvas/SetupMenu")) {
    setup(37, TL("摄像机\n距离 ") + engine::text::number(cameraDistance));
    // Values between the rows, such as 4, keep the previous caption.
    choose<int>(56, {{0, "车辆 0"}, {3, "车辆 3"}, {5, "车辆 5"}, {7, "车辆 7"}, {10, "车辆 10"}, {15, "车辆 15"}},
                e.cars);
    if (auto v = volume("背景音乐：", e.vol1); !v.empty()) setup(17, v);
    if (auto v = volume("音效：", e.vol2); !v.empty()) setup(52, v);
    setup(61, onOff(e.fpsMode != 0, "FPS 开启", "FPS 关闭"));
    setup(60, onOff(e.flyMode != 0, "跳跃", "飞行"));
    choose<int>(59, {{2, "UI:2"}, {1, "UI:1"}, {0, "UI 开启"}}, UImode);
    setup(58, onOff(e.hairPsysics, "头发物理\n开启", "头发物理\n关闭"));
    setup(25, onOff(e.axis != 0, "PS4 控制器", "Xbox 控制器"));
    setup(26, onOff(vr != 0, "VR 开启", "VR 关闭"));
    setup(13, TL(onOff(BloodOk, "血液效果\n允许", "血液效果\n不允许")));
    setup(51, TL(onOff(e.chatOnOff, "聊天 开启", "聊天 关闭")));
    if (ZombieSpawn >= 0 && ZombieSpawn <= 4) setup(21, "僵尸 " + std::to_string(ZombieSpawn) + "/h");
    setup(36, "摄像机旋转\n速度 = " + engine::text::custom(e.cameraSpeed, "0.0"));
    setup(38, onOff(e.Fps, "第一人称视角\n开启", "第一人称视角\n关闭"));
    setup(42, onOff(e.autoTalk, "自动聊天 开启", "自动聊天 关闭"));
    setup(45, onOff(e.autoCam, "自动摄像机 开启", "自动摄像机 关闭"));
    // Brought into 0 to 2 with the same thresholds as applyQualityAndShadow: 5 counts as 2, and -1
    // as 0.
    const int q = e.quality >= 2 ? 2 : e.quality == 1 ? 1 : 0;
    setup(43, English ? (q == 2   ? "高质量"
                         : q == 1 ? "中等质量"
                                  : "低质量")
                      : (q == 2   ? "高画质"
                         : q == 1 ? "中画质"
                                  : "低画质"));
    setup(49, "警察 " + std::to_string(e.polMax) + (English ? "" : "人"));
    setup(50, "幽灵 " + std::to_string(e.ghostMax) + (English ? "" : "人"));
    choose<int>(54, English ? kGirlsE : kGirlsJ, e.uniform);
    choose<int>(55, English ? kBoysE : kBoysJ, e.uniform2);
    // This must come before the outline and shadow captions: low quality switches both settings
    // off, and captions written earlier would still show them as on.
    applyQualityAndShadow();
    setup(53, onOff(e.outline, "描边 开启", "描边 关闭"));
    setup(46, onOff(e.shadow, "影子 开启", "影子 关闭"));
    setup(57, onOff(noZombie, "僵尸模式\n已关闭", "僵尸模式\n已开启"));
  }

  if (engine::find("/Canvas/Chat")) {
    // The reset goes into the settings record, not just the caption, so the Ghost block below and
    // later position requests use room 0 too.
    if (English && e.chatRoomNo == 1) e.chatRoomNo = 0;  // the English game has no room 1
    caption("/Canvas/Chat/Button (2)/Text", room(e.chatRoomNo));
  }
  if (engine::find("/Canvas/Ghost")) {
    caption("/Canvas/Ghost/Button/Text", "位置更新");
    caption("/Canvas/Ghost/Button (1)/Text", room(e.chatRoomNo));
  }

  if (engine::find("/Canvas/TopMenu")) {
    if (const Character* player = personAt(playerNo)) top(24, heightCaption(*player));
    top(22, onOff(noZombie, "僵尸模式\n已关闭", "僵尸模式\n已开启"));
    top(21, English ? onOff(e.landScape, "横屏\n左侧", "横屏\n右侧") : onOff(e.landScape, "画面\n左侧", "画面\n右侧"));
    // The count shown is studentMax plus 4, so 6 reads as 10, while -1 stands for all students.
    const std::string students = English ? "学生\n" : "学生人数\n";
    top(20,
        e.studentMax == -1 ? (English ? "学生\n全部" : "学生人数\n全员") : students + std::to_string(e.studentMax + 4));
    static const char* kBodies[] = {"女生1", "女生2", "女生3", "女生4"};
    // The range test on model comes before the lookup, so kBodies is indexed only with 0 to 3. A
    // nonzero sex or a model outside that range gets the boy caption.
    top(18, e.sex != 0 || e.model < 0 || e.model > 3 ? "男孩" : kBodies[e.model]);
  }
}

// height is a factor around 1, and base + (height - 1) * base equals height * base. For sex 0,
// height 1.1 and model 2: 158 * 1.1 = 173.8, times 0.9 = 156.42.
float Main::heightInCm(const Character& p) {
  const float base = p.sex == 1 ? 170.0f : 158.0f;
  float cm = base + (p.height - 1) * base;
  if (p.model == 1) cm *= 0.95f;
  if (p.model == 2 || p.model == 3) cm *= 0.9f;
  return cm;
}

// The cast drops the fraction, so 156.42 is shown as 156.
std::string Main::heightCaption(const Character& p) { return std::to_string(static_cast<int>(heightInCm(p))); }

// Runs on every setButton call that finds the setup menu, so it must give the same result when
// repeated. Low quality overwrites the shadow and outline settings, and raising the quality later
// does not bring them back here.
void Main::applyQualityAndShadow() {
  auto& e = env1;
  auto* flatShadow = shadow ? shadow->getComponent<engine::render::MeshRenderer>() : nullptr;
  const int width = engine::render::screenWidth(), height = engine::render::screenHeight();
  if (e.quality >= 1) {
    engine::log::debug(e.quality >= 2 ? "高质量" : "中等质量");
    engine::render::setResolution(width, height, true);
  } else {
    // A 1920 by 1080 screen is set to 1024 by 576; one that is 1024 wide or less gets no
    // resolution call at all.
    engine::log::debug("低质量");
    if (flatShadow) flatShadow->setEnabled(true);
    if (sun) sun->setShadows(engine::render::LightShadows::None);
    // Cleared before the last two lines of this method, which read it and would otherwise turn the
    // sun's shadows back on.
    e.shadow = false;
    e.outline = false;
    setOutline();
    // Low quality draws at most 1024 pixels across, keeping the screen's shape.
    if (width > kLowQualityWidth)
      engine::render::setResolution(kLowQualityWidth,
                                    static_cast<int>(static_cast<float>(height) * kLowQualityWidth / width), true);
  }
  // The flat shadow stands in for the sun's, so exactly one of the two is switched on.
  if (flatShadow) flatShadow->setEnabled(!e.shadow);
  if (sun) sun->setShadows(e.shadow ? engine::render::LightShadows::Hard : engine::render::LightShadows::None);
}
