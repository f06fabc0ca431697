/*
 * Sends the host a question each time a publisher's window is shown, and hides the window when the
 * answer is kNoAnswer. The question carries the window's object name and the name of its answer
 * operation; deliverAnswer() uses both to find the window and call the matching method, so the
 * operation names in onEnable() and deliverAnswer() must agree. The mail window writes its answer
 * into a text; the others tie their button to a publisher page on the first showing.
 */
#include "game/ui/publisher_windows.h"

#include "engine/core/log.h"
#include "engine/host/host_calls.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/adverts.h"

namespace {

void askHost(engine::Behaviour& window, const char* question, const char* answerOperation,
             const std::string& testValue) {
  OpenAD::Instance().publisherCall(question, {window.object().name(), answerOperation, testValue});
}

// On the window's first showing its button starts the publisher's own page.
void bindButtonOnce(engine::Behaviour& window, bool& firstEnable, const char* action) {
  // onEnable() runs at every showing, and a second handler would start the page twice for one
  // click. The flag drops before the button is looked up, so a window without one warns once and
  // is not searched again.
  if (!firstEnable) return;
  firstEnable = false;
  auto* button = window.object().getComponentInChildren<engine::ui::Button>(true);
  if (!button) {
    engine::log::warn("publisher: " + window.object().name() + " has no button for " + action);
    return;
  }
  button->onClick.add([action = std::string(action)] { OpenAD::Instance().publisherCall(action); });
}

// True when the answer hid the window.
bool hideOnNoAnswer(engine::Behaviour& window, const std::string& answer) {
  if (answer != engine::host::kNoAnswer) return false;
  window.object().setActive(false);
  engine::log::debug(window.object().name() + "隐藏");
  return true;
}

template <class W>
W* windowNamed(const std::string& objectName) {
  auto o = engine::find(objectName);
  return o ? o->getComponent<W>() : nullptr;
}

}  // namespace

void PolicyManager::onEnable() {
  askHost(*this, "SetPolicy", "setPolicy", TestValue);
  bindButtonOnce(*this, FirstEnable, "Policy");
}
void PolicyManager::setPolicy(const std::string& answer) { hideOnNoAnswer(*this, answer); }

void MoreGameManager::onEnable() {
  askHost(*this, "SetMoreGame", "setMoreGame", TestValue);
  bindButtonOnce(*this, FirstEnable, "MoreGame");
}
void MoreGameManager::setMoreGame(const std::string& answer) { hideOnNoAnswer(*this, answer); }

void ZhuxiaoManager::onEnable() {
  askHost(*this, "SetZhuxiao", "setZhuxiao", TestValue);
  bindButtonOnce(*this, FirstEnable, "Zhuxiao");
}
void ZhuxiaoManager::setZhuxiao(const std::string& answer) { hideOnNoAnswer(*this, answer); }

void EmailManager::onEnable() { askHost(*this, "SetEmail", "setEmail", TestValue); }
void EmailManager::setEmail(const std::string& answer) {
  // Stops here on a refusal, or "-1" would be shown as an address. Otherwise the answer is the
  // part before the @, which kMailDomain brings along.
  if (hideOnNoAnswer(*this, answer)) return;
  if (EmailNum) EmailNum->setText("客服邮箱：" + answer + kMailDomain);
}

namespace publisher_windows {

void deliverAnswer(const std::string& objectName, const std::string& operation, const std::string& answer) {
  // A window that is not found does not return, so it falls through to the same warning as an
  // unknown operation.
  if (operation == "setPolicy") {
    if (auto* w = windowNamed<PolicyManager>(objectName)) return w->setPolicy(answer);
  } else if (operation == "setMoreGame") {
    if (auto* w = windowNamed<MoreGameManager>(objectName)) return w->setMoreGame(answer);
  } else if (operation == "setZhuxiao") {
    if (auto* w = windowNamed<ZhuxiaoManager>(objectName)) return w->setZhuxiao(answer);
  } else if (operation == "setEmail") {
    if (auto* w = windowNamed<EmailManager>(objectName)) return w->setEmail(answer);
  }
  engine::log::warn("publisher: no window \"" + objectName + "\" takes " + operation + "; the answer is dropped");
}

}  // namespace publisher_windows
