#pragma once
// Layers 0..31: names, masks and which layers collide. Layer 0 is "Default" (mask 1); we keep layer 2
// for "Ignore Raycast" (mask 4). The table is process-wide; the game names its own layers at start.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kAll = -1;
  // What casts hit when the caller gives no mask.
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);

  // "" for an unnamed or out-of-range layer.
  static const std::string& name(int layer);
  static void setName(int layer, std::string name);
  // -1 for an unknown name.
  static int nameToLayer(std::string_view name);
  // The mask of the named layers; unknown names add nothing (and are logged once).
  static int mask(std::initializer_list<std::string_view> names);
  static int mask(std::string_view name) { return mask({name}); }

  // Collision matrix: every layer collides with every other unless turned off. A change applies to
  // colliders added or moved to a layer afterwards.
  static void setCollision(int a, int b, bool collide);
  static bool collides(int a, int b);
  static int collisionMask(int layer);
  static void resetCollisions();
};

}  // namespace engine
