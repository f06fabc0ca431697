#pragma once
// desk: a classroom desk. It belongs to the student whose chair stands at it; during a lesson, while
// that student sits there, it shows its lesson things and the student holds its pen. It also keeps one
// thing the player put inside for its owner to find.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class Main;

class desk : public engine::Behaviour {
 public:
  engine::Ref<Main> main;
  engine::Ref<engine::SceneObject> ob1, ob2;  // the lesson things lying on it; either may be missing
  int owner = -1;                             // the student who sits here, -1 none
  float timer = 2;                            // real seconds to the next look at the owner
  engine::Ref<engine::SceneObject> item;      // what is kept in the desk, none when empty

  void onStart() override;
  void onFrame() override;

  // Lesson time: a game clock within 08:00-08:30, 09:00-09:30, 10:00-10:30, 11:00-11:30, 13:00-13:30
  // or 14:00-14:30, each start included and each end excluded.
  static bool isLessonTime(float datetime);

 private:
  void check();
};
