#pragma once
// The publisher's windows: each asks the host, every time it is shown, whether its control is to be
// shown at all (privacy policy, more games, account deletion, the customer-service address). The
// answer "-1" hides it. Nothing in the game creates them; they act where the scene carries them.
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Text;
}

class PolicyManager : public engine::Behaviour {
 public:
  std::string TestValue;
  bool FirstEnable = true;
  void onEnable() override;
  void setPolicy(const std::string& answer);
};

class MoreGameManager : public engine::Behaviour {
 public:
  std::string TestValue;
  bool FirstEnable = true;
  void onEnable() override;
  void setMoreGame(const std::string& answer);
};

class ZhuxiaoManager : public engine::Behaviour {
 public:
  std::string TestValue;
  bool FirstEnable = true;
  void onEnable() override;
  void setZhuxiao(const std::string& answer);
};

class EmailManager : public engine::Behaviour {
 public:
  std::string TestValue;
  engine::Ref<engine::ui::Text> EmailNum;
  // The customer-service mail domain the address is shown with.
  static constexpr const char* kMailDomain = "@wyrdhaven.example";
  void onEnable() override;
  void setEmail(const std::string& answer);
};

namespace publisher_windows {

// Hands the host's answer to the answer operation of the named window; a window that is gone, or an
// operation it lacks, is logged and passed over.
void deliverAnswer(const std::string& objectName, const std::string& operation, const std::string& answer);

}  // namespace publisher_windows
