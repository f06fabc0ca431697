// The fixed captions of the confirm, top-menu, settings and move windows, in Chinese or English. A
// caption is found by path, so a window that is hidden keeps the captions it had.
#include <span>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/main.h"

namespace {

// Each caption in Chinese and English. An English text of nullptr is not written; `translated` false
// keeps the English as it stands in Spanish too.
struct Caption {
  // The full path from the canvas down, as engine::find expects it. It must lie under the window
  // that the table is written for, since write tests that window first.
  const char* path;
  const char* chinese;
  // With nullptr the label keeps whatever text it had before English was written, as with Button31
  // of the settings menu.
  const char* english;
  // True sends the English text through Main::TL; false writes it exactly as given. It has no
  // effect on the Chinese text. Rows that leave it out get true.
  bool translated = true;
};

// This is the question for returning to the top menu. lookItemButtonClick writes its own text to
// the same object when it opens the window for an advert.
constexpr Caption kKakunin[] = {{"/Canvas/Kakunin/Text", "真的要返回主菜单吗？", "Are you sure?\ngo back to TopMenu?"}};

constexpr Caption kTopMenu[] = {{"/Canvas/TopMenu/Button4/Text", "<< 服装", "<< Costume"},
                                {"/Canvas/TopMenu/Button15/Text", "服装 >>", "Costume >>"},
                                {"/Canvas/TopMenu/Button5/Text", "发色", "Hair Color"},
                                {"/Canvas/TopMenu/Button6/Text", "<< 发型", "<< HairStyle"},
                                {"/Canvas/TopMenu/Button7/Text", "发型 >>", "HairStyle >>"},
                                {"/Canvas/TopMenu/Button8/Text", "瞳色", "EyeColor"},
                                {"/Canvas/TopMenu/Button9/Text", "眼镜", "Glasses"},
                                {"/Canvas/TopMenu/Button12/Text", "(B)新游戏", "(B)New Game\n(no zombie)"},
                                {"/Canvas/TopMenu/Button19/Text", "帽子", "Hat"}};

// The table mixes all the cases: Button31 has no English text, and the three rows ending in false
// bypass Main::TL. The other rows are written in both languages and translated.
constexpr Caption kSetupMenu[] = {
    {"/Canvas/SetupMenu/Button1/Text", "保存游戏1", "Save Game1"},
    {"/Canvas/SetupMenu/Button40/Text", "保存游戏2", "Save Game2"},
    {"/Canvas/SetupMenu/Button6/Text", "服装 >>", "Costume"},
    {"/Canvas/SetupMenu/Button31/Text", "<< 服装", nullptr},
    {"/Canvas/SetupMenu/Button7/Text", "发色", "HairColor"},
    {"/Canvas/SetupMenu/Button8/Text", "<< 发型", "<< HairStyle"},
    {"/Canvas/SetupMenu/Button9/Text", "发型 >>", "HairStyle >>"},
    {"/Canvas/SetupMenu/Button10/Text", "瞳色", "EyeColor"},
    {"/Canvas/SetupMenu/Button11/Text", "眼镜", "Glasses"},
    {"/Canvas/SetupMenu/Button18/Text", "回到游戏", "Return to Game"},
    {"/Canvas/SetupMenu/Button44/Text", "全员复活", "All\nsurvive"},
    {"/Canvas/SetupMenu/Button39/Text", "等待时间減少(30分)", "Talk waiting\nhalf time(30min)", false},
    {"/Canvas/SetupMenu/Text (3)", "观看视频广告\n会话等待时间减半(30分)",
     "Talk waiting half time\nby watching ad video(30min)", false},
    {"/Canvas/SetupMenu/Text (5)", "地点的移动和时间的改变都转移到了\n'移动菜单。",
     "Changing position or time\n moved to 'move menu'", false}};

// The numbers in these paths are the ones wireButtons binds for window::move, so a caption has to
// stay with the number whose action it describes. The order of the rows does not matter, because
// each label is looked up by its own path.
constexpr Caption kMove[] = {{"/Canvas/Move/Button18/Text", "回到游戏", "Return to Game"},
                             {"/Canvas/Move/Button2/Text", "自己的座位", "my Seat"},
                             {"/Canvas/Move/Button3/Text", "运动场", "Tennis Court"},
                             {"/Canvas/Move/Button4/Text", "屋上", "Roof Top"},
                             {"/Canvas/Move/Button5/Text", "游泳池", "Pool"},
                             {"/Canvas/Move/Button33/Text", "空手道场", "Karate"},
                             {"/Canvas/Move/Button34/Text", "更衣室", "Dressing\nRoom"},
                             {"/Canvas/Move/Button35/Text", "职员室", "Teacher\nRoom"},
                             {"/Canvas/Move/Button24/Text", "正门", "Gate"},
                             {"/Canvas/Move/Button22/Text", "小卖部", "Shop"},
                             {"/Canvas/Move/Button32/Text", "视听室", "Computer\nRoom"},
                             {"/Canvas/Move/Button27/Text", "住宅", "my House"},
                             {"/Canvas/Move/Button41/Text", "体育馆", "Gym"},
                             {"/Canvas/Move/Button47/Text", "咖啡馆", "Cafe"},
                             {"/Canvas/Move/Button48/Text", "保健室", "Infirmary"},
                             {"/Canvas/Move/Button56/Text", "公园", "Playground"},
                             {"/Canvas/Move/Button58/Text", "图书馆", "Library"},
                             {"/Canvas/Move/Button59/Text", "休假日", "Holiday"},
                             {"/Canvas/Move/Button60/Text", "花园", "Garden"},
                             {"/Canvas/Move/Button61/Text", "神社", "Shrine"},
                             {"/Canvas/Move/Button62/Text", "衣料品店", "Arcade"},
                             {"/Canvas/Move/Button28/Text", "午休", "Lunch Time"},
                             {"/Canvas/Move/Button29/Text", "活动时间", "Club Time"},
                             {"/Canvas/Move/Button30/Text", "下课后", "After School"},
                             {"/Canvas/Move/Button19/Text", "第二天", "NextDay"},
                             {"/Canvas/Move/Button50/Text", "海边", "Sea"},
                             {"/Canvas/Move/Button51/Text", "山", "Mountain"},
                             {"/Canvas/Move/Button52/Text", "晴天", "Sunny"},
                             {"/Canvas/Move/Button53/Text", "雷阵雨", "Thunder\nstorm"},
                             {"/Canvas/Move/Button54/Text", "阴雨天", "Rainny"},
                             {"/Canvas/Move/Button55/Text", "太阳雨", "Sun\nshower"},
                             {"/Canvas/Move/Text", "场所移动", "Move Position"},
                             {"/Canvas/Move/Text (1)", "时间更变", "Move Time"},
                             {"/Canvas/Move/Text (2)", "天气", "Whether"}};

// Writes one window's table in one language. If the window itself is not found, the whole table is
// skipped, which saves a lookup for each row.
void write(const char* window, std::span<const Caption> captions, bool english) {
  if (!engine::find(window)) return;
  for (const auto& c : captions) {
    const char* text = english ? c.english : c.chinese;
    // Must come before the text is used, because building a std::string from a null pointer is
    // undefined.
    if (!text) continue;
    // A missing object or one without a text component skips only its own row; the rest of the
    // table is still written.
    if (auto o = engine::find(c.path))
      if (auto* t = o->getComponent<engine::ui::Text>())
        t->setText(english && c.translated ? Main::TL(text) : std::string(text));
  }
}

// Both languages show the settings and move windows while writing, so their captions can be found.
void writeAll(engine::SceneObject* canvas, bool english) {
  // The confirm window and top menu are not switched on here, so their captions change only if
  // those windows can already be found at the time of the call.
  Main::SetActive(canvas, "Move", true);
  Main::SetActive(canvas, "SetupMenu", true);
  write("/Canvas/Kakunin", kKakunin, english);
  write("/Canvas/TopMenu", kTopMenu, english);
  write("/Canvas/SetupMenu", kSetupMenu, english);
  write("/Canvas/Move", kMove, english);
  // Both windows end up hidden whatever their state was before, so a call made while one of them
  // is open closes it. Hiding has to wait until both tables are written, or their labels could no
  // longer be found.
  Main::SetActive(canvas, "SetupMenu", false);
  Main::SetActive(canvas, "Move", false);
}

}  // namespace

// Writes the `chinese` column, despite the method's name, and never goes through Main::TL.
void Main::setupJapanese() { writeAll(canvas.get(), false); }

// Writes the `english` column. Main::TL has the last word on rows marked translated, so the text
// shown can differ from the one in the table.
void Main::setupEnglish() { writeAll(canvas.get(), true); }
