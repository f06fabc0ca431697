#pragma once
// Medicine: a medicine bottle and the medicine it holds.
#include <string>

#include "engine/scene/behaviour.h"

class Medicine : public engine::Behaviour {
 public:
  std::string name;    // the display name, in the language chosen when the bottle was made
  int no = 0;          // medicine 0 to 9
  bool empty = false;  // drunk or drawn into a syringe

  // The name of medicine `no`: English, or else Japanese; any number outside 0 to 9 is unknown.
  static std::string nameOf(int no, bool english);

  // The shop gives a bought bottle its number before its first frame, so the name is taken here.
  void onStart() override;
};
