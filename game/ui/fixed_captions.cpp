// The fixed captions of the confirm, top-menu, settings and move windows, in Chinese. A caption is
// found by path, so a window that is hidden keeps the captions it had.
#include <span>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/main.h"

namespace {

struct Caption {
  const char* path;
  const char* text;
};

constexpr Caption kKakunin[] = {{"/Canvas/Kakunin/Text", "真的要返回主菜单吗？"}};

constexpr Caption kTopMenu[] = {
    {"/Canvas/TopMenu/Button4/Text", "<< 服装"}, {"/Canvas/TopMenu/Button15/Text", "服装 >>"},
    {"/Canvas/TopMenu/Button5/Text", "发色"},    {"/Canvas/TopMenu/Button6/Text", "<< 发型"},
    {"/Canvas/TopMenu/Button7/Text", "发型 >>"}, {"/Canvas/TopMenu/Button8/Text", "瞳色"},
    {"/Canvas/TopMenu/Button9/Text", "眼镜"},    {"/Canvas/TopMenu/Button12/Text", "(B)新游戏"},
    {"/Canvas/TopMenu/Button19/Text", "帽子"}};

constexpr Caption kSetupMenu[] = {{"/Canvas/SetupMenu/Button1/Text", "保存游戏1"},
                                  {"/Canvas/SetupMenu/Button40/Text", "保存游戏2"},
                                  {"/Canvas/SetupMenu/Button6/Text", "服装 >>"},
                                  {"/Canvas/SetupMenu/Button31/Text", "<< 服装"},
                                  {"/Canvas/SetupMenu/Button7/Text", "发色"},
                                  {"/Canvas/SetupMenu/Button8/Text", "<< 发型"},
                                  {"/Canvas/SetupMenu/Button9/Text", "发型 >>"},
                                  {"/Canvas/SetupMenu/Button10/Text", "瞳色"},
                                  {"/Canvas/SetupMenu/Button11/Text", "眼镜"},
                                  {"/Canvas/SetupMenu/Button18/Text", "回到游戏"},
                                  {"/Canvas/SetupMenu/Button44/Text", "全员复活"},
                                  {"/Canvas/SetupMenu/Button39/Text", "等待时间減少(30分)"},
                                  {"/Canvas/SetupMenu/Text (3)", "观看视频广告\n会话等待时间减半(30分)"},
                                  {"/Canvas/SetupMenu/Text (5)", "地点的移动和时间的改变都转移到了\n'移动菜单。"}};

constexpr Caption kMove[] = {{"/Canvas/Move/Button18/Text", "回到游戏"}, {"/Canvas/Move/Button2/Text", "自己的座位"},
                             {"/Canvas/Move/Button3/Text", "运动场"},    {"/Canvas/Move/Button4/Text", "屋上"},
                             {"/Canvas/Move/Button5/Text", "游泳池"},    {"/Canvas/Move/Button33/Text", "空手道场"},
                             {"/Canvas/Move/Button34/Text", "更衣室"},   {"/Canvas/Move/Button35/Text", "职员室"},
                             {"/Canvas/Move/Button24/Text", "正门"},     {"/Canvas/Move/Button22/Text", "小卖部"},
                             {"/Canvas/Move/Button32/Text", "视听室"},   {"/Canvas/Move/Button27/Text", "住宅"},
                             {"/Canvas/Move/Button41/Text", "体育馆"},   {"/Canvas/Move/Button47/Text", "咖啡馆"},
                             {"/Canvas/Move/Button48/Text", "保健室"},   {"/Canvas/Move/Button56/Text", "公园"},
                             {"/Canvas/Move/Button58/Text", "图书馆"},   {"/Canvas/Move/Button59/Text", "休假日"},
                             {"/Canvas/Move/Button60/Text", "花园"},     {"/Canvas/Move/Button61/Text", "神社"},
                             {"/Canvas/Move/Button62/Text", "衣料品店"}, {"/Canvas/Move/Button28/Text", "午休"},
                             {"/Canvas/Move/Button29/Text", "活动时间"}, {"/Canvas/Move/Button30/Text", "下课后"},
                             {"/Canvas/Move/Button19/Text", "第二天"},   {"/Canvas/Move/Button50/Text", "海边"},
                             {"/Canvas/Move/Button51/Text", "山"},       {"/Canvas/Move/Button52/Text", "晴天"},
                             {"/Canvas/Move/Button53/Text", "雷阵雨"},   {"/Canvas/Move/Button54/Text", "阴雨天"},
                             {"/Canvas/Move/Button55/Text", "太阳雨"},   {"/Canvas/Move/Text", "场所移动"},
                             {"/Canvas/Move/Text (1)", "时间更变"},      {"/Canvas/Move/Text (2)", "天气"}};

void write(const char* window, std::span<const Caption> captions) {
  if (!engine::find(window)) return;
  for (const auto& c : captions)
    if (auto o = engine::find(c.path))
      if (auto* t = o->getComponent<engine::ui::Text>()) t->setText(c.text);
}

}  // namespace

void Main::setupJapanese() {
  SetActive(canvas.get(), "Move", true);
  SetActive(canvas.get(), "SetupMenu", true);
  write("/Canvas/Kakunin", kKakunin);
  write("/Canvas/TopMenu", kTopMenu);
  write("/Canvas/SetupMenu", kSetupMenu);
  write("/Canvas/Move", kMove);
  SetActive(canvas.get(), "SetupMenu", false);
  SetActive(canvas.get(), "Move", false);
}
