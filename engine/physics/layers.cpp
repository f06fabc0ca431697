/*
 * Keeps one table of layer names and collision masks, where bit b of row a says that layer a meets
 * layer b. Calls that take a layer number check it before indexing the table, and fall back to a
 * harmless answer or a warning.
 */
#include "engine/physics/layers.h"

#include <array>

#include "engine/core/log.h"

namespace engine {
namespace {

struct LayerTable {
  std::array<std::string, Layers::kCount> names;
  std::array<int, Layers::kCount> collisionMasks;
  LayerTable() {
    names[Layers::kDefault] = "Default";
    names[Layers::kIgnoreRaycast] = "Ignore Raycast";
    collisionMasks.fill(Layers::kAll);
  }
};

LayerTable& table() {
  // Built on first use, so static initialisers elsewhere can call in at any time.
  static LayerTable t;
  return t;
}

bool valid(int layer) { return layer >= 0 && layer < Layers::kCount; }

}  // namespace

const std::string& Layers::name(int layer) {
  static const std::string none;
  return valid(layer) ? table().names[layer] : none;
}

void Layers::setName(int layer, std::string n) {
  if (!valid(layer)) {
    log::warn("Layers::setName: no layer " + std::to_string(layer));
    return;
  }
  table().names[layer] = std::move(n);
}

int Layers::nameToLayer(std::string_view n) {
  // An empty name would otherwise match the first unnamed layer. Of layers sharing a name, the
  // lowest wins.
  if (n.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (table().names[i] == n) return i;
  return -1;
}

int Layers::mask(std::initializer_list<std::string_view> names) {
  int m = 0;
  for (auto n : names) {
    const int layer = nameToLayer(n);
    if (layer < 0)
      log::once("layers.unknown." + std::string(n), "Layers::mask: no layer named \"" + std::string(n) + "\"");
    else
      m |= static_cast<int>(1u << layer);
  }
  return m;
}

void Layers::setCollision(int a, int b, bool collide) {
  if (!valid(a) || !valid(b)) {
    log::warn("Layers::setCollision: layers out of range");
    return;
  }
  auto& m = table().collisionMasks;
  const int bitA = static_cast<int>(1u << a), bitB = static_cast<int>(1u << b);
  // Both rows change, since collides() reads only row a: parting 3 and 5 clears bit 5 of row 3 and
  // bit 3 of row 5.
  m[a] = collide ? (m[a] | bitB) : (m[a] & ~bitB);
  m[b] = collide ? (m[b] | bitA) : (m[b] & ~bitA);
}

bool Layers::collides(int a, int b) {
  return valid(a) && valid(b) && (table().collisionMasks[a] & static_cast<int>(1u << b)) != 0;
}

// An out-of-range layer gets every bit here, though collides() answers false for it.
int Layers::collisionMask(int layer) { return valid(layer) ? table().collisionMasks[layer] : kAll; }

void Layers::resetCollisions() { table().collisionMasks.fill(kAll); }

}  // namespace engine
