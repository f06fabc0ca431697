#pragma once
// Shared instances: Singleton<T> for plain service objects made on first use and kept to the end of the
// program; SceneSingleton<T> for a behaviour of which only the first one created in a scene may live.
// Main thread only: Instance() takes no lock.
#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

template <class T>
class Singleton {
 public:
  // T may keep its constructor private and befriend Singleton<T>.
  static T& Instance() {
    if (!instance) instance.reset(new T());
    return *instance;
  }

 protected:
  Singleton() = default;

 private:
  inline static std::unique_ptr<T> instance;
};

template <class T>
class SceneSingleton : public engine::Behaviour {
 public:
  // Empty until a behaviour of type T has been created, and again once it is destroyed.
  static T* Instance() { return instance.get(); }

  void onCreate() override {
    if (instance) {
      engine::destroy(&object());
      return;
    }
    instance = static_cast<T*>(this);
  }
  void onDestroy() override {
    if (instance.get() == this) instance.reset();
  }

 private:
  inline static engine::Ref<T> instance;
};
