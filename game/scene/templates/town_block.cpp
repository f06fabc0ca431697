// The pieces the procedural town block is laid from: the street pieces under "Road/", the low and
// the three-storey terraced houses under "House/" and "House3/", and the larger buildings under
// "building/". Street pieces lie in their local x-y plane, as the block turns them (-90 about x) to
// lie flat; houses and buildings stand upright with their front towards local +z.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"
#include "game/world/auto_city.h"

namespace scene {

namespace {

using engine::render::Primitive;

constexpr float kLane = 8;    // a street's width
constexpr float kCross = 12;  // a junction's side

std::string leafName(const std::string& path) { return path.substr(path.find('/') + 1); }

// A flat piece `width` by `length` along its local x and y, its surface just above its local z = 0.
engine::Ref<SceneObject> street(engine::Scene& scene, const std::string& path, float width, float length) {
  auto root = scene.create(leafName(path));
  shape(scene, "asphalt", root.get(), Primitive::Box, Vec3(0, 0, 0.02f), Vec3(width, length, 0.04f),
        paint("Asphalt", Vec4(0.25f, 0.25f, 0.27f, 1)));
  shape(scene, "line", root.get(), Primitive::Box, Vec3(0, 0, 0.045f), Vec3(0.2f, length * 0.9f, 0.01f),
        paint("RoadLine", Vec4(0.95f, 0.95f, 0.9f, 1)));
  return root;
}

engine::Ref<SceneObject> terrace(engine::Scene& scene, const std::string& path, float height, const Vec4& colour) {
  auto root = scene.create(leafName(path));
  shape(scene, "body", root.get(), Primitive::Box, Vec3(0, height * 0.5f, 0), Vec3(6, height, 8),
        paint("Terrace" + leafName(path), colour));
  shape(scene, "roof", root.get(), Primitive::Box, Vec3(0, height + 0.3f, 0), Vec3(6.4f, 0.6f, 8.4f),
        paint("TerraceRoof", Vec4(0.45f, 0.25f, 0.2f, 1)));
  shape(scene, "door", root.get(), Primitive::Box, Vec3(0, 1.1f, 4.01f), Vec3(1, 2.2f, 0.05f),
        paint("TerraceDoor", Vec4(0.35f, 0.2f, 0.12f, 1)));
  return root;
}

engine::Ref<SceneObject> building(engine::Scene& scene, const std::string& path, const Vec3& size, const Vec4& colour) {
  auto root = scene.create(leafName(path));
  shape(scene, "body", root.get(), Primitive::Box, Vec3(0, size.y * 0.5f, 0), size,
        paint("Building" + leafName(path), colour));
  return root;
}

}  // namespace

void registerTownBlockTemplates() {
  const auto& roads = AutoCity::streets;
  for (const auto& [path, length] :
       {std::pair{roads.road30, 30.f}, std::pair{roads.road60, 60.f}, std::pair{roads.road90, 90.f}})
    engine::Templates::add(path,
                           [p = std::string(path), length](engine::Scene& s) { return street(s, p, kLane, length); });
  for (const char* path : {roads.crossT, roads.crossX})
    engine::Templates::add(path, [p = std::string(path)](engine::Scene& s) { return street(s, p, kCross, kCross); });

  const Vec4 walls[] = {{0.9f, 0.85f, 0.75f, 1}, {0.75f, 0.55f, 0.45f, 1}, {0.65f, 0.7f, 0.8f, 1}};
  const auto& low = AutoCity::houseTemplates();
  for (size_t i = 0; i < low.size(); ++i)
    engine::Templates::add(low[i], [p = low[i], c = walls[i % 3]](engine::Scene& s) { return terrace(s, p, 6, c); });
  const auto& tall = AutoCity::tallHouseTemplates();
  for (size_t i = 0; i < tall.size(); ++i)
    engine::Templates::add(tall[i],
                           [p = tall[i], c = walls[(i + 1) % 3]](engine::Scene& s) { return terrace(s, p, 10, c); });

  const struct {
    Vec3 size;
    Vec4 colour;
  } looks[] = {{{20, 30, 20}, {0.6f, 0.62f, 0.65f, 1}},
               {{16, 50, 16}, {0.45f, 0.55f, 0.65f, 1}},
               {{24, 20, 18}, {0.7f, 0.65f, 0.55f, 1}}};
  const auto& buildings = AutoCity::buildingTemplates();
  for (size_t i = 0; i < buildings.size() && i < std::size(looks); ++i)
    engine::Templates::add(
        buildings[i], [p = buildings[i], b = looks[i]](engine::Scene& s) { return building(s, p, b.size, b.colour); });
}

}  // namespace scene
