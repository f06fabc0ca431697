/*
 * Creates the scene objects that areas are put together from, in layers. The marker and shape
 * functions make an empty or a drawn object; box and ramp add a collider to a shape, and
 * reachTrigger adds one to a marker. A room goes from walls to wall, which sweeps along each side
 * and cuts it into boxes around its openings, with glass where an opening names a pane. Positions
 * are local to the given parent, and materials are shared by name through paint.
 */
#include "game/scene/authoring.h"

#include <algorithm>

#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"

namespace scene {

using engine::render::MeshRenderer;
using engine::render::Primitive;

namespace {

constexpr float kPaneThickness = 0.04f;  // metres, in the middle of the wall

// A window's pane: thin to the eye, and solid through the wall's whole depth, so that whoever reaches
// the wall's face with a blow reaches the glass.
void glassPane(engine::Scene& scene, const char* name, SceneObject* parent, const Vec3& centre, const Vec3& opening,
               bool alongX) {
  SceneObject* pane = marker(scene, name, parent, centre);
  // The collider sits on a marker, which sets no scale, so the thin scale of the glass child below
  // leaves its depth alone.
  pane->addComponent<engine::BoxCollider>()->setSize(opening);
  Vec3 glass = opening;
  (alongX ? glass.z : glass.x) = kPaneThickness;
  shape(scene, "glass", pane, Primitive::Box, Vec3(0), glass, paint("WindowGlass", Vec4(0.7f, 0.85f, 0.95f, 0.35f)));
}

}  // namespace

Material* paint(std::string_view name, const Vec4& colour) {
  // A name already in use wins over the colour: a second call with another colour gets the first
  // material unchanged.
  if (auto* m = engine::render::Materials::find(name)) return m;
  return engine::render::Materials::create(name, colour);
}

SceneObject* marker(engine::Scene& scene, std::string name, SceneObject* parent, const Vec3& position,
                    float yawDegrees) {
  auto o = scene.create(std::move(name), parent);
  o->transform().setLocalPosition(position);
  o->transform().setLocalRotation(engine::euler(0, yawDegrees, 0));
  return o.get();
}

SceneObject* box(engine::Scene& scene, std::string name, SceneObject* parent, const Vec3& centre, const Vec3& size,
                 Material* material, Solid solid, float yawDegrees) {
  SceneObject* o = shape(scene, std::move(name), parent, Primitive::Box, centre, size, material);
  o->transform().setLocalRotation(engine::euler(0, yawDegrees, 0));
  if (solid != Solid::None) {
    auto* c = o->addComponent<engine::BoxCollider>();
    // Triggers, like blockers, are left unwalkable.
    c->navWalkable = solid == Solid::Walkable;
    if (solid == Solid::Trigger) c->setTrigger(true);
  }
  return o;
}

SceneObject* reachTrigger(engine::Scene& scene, std::string name, SceneObject* parent, const Vec3& position,
                          const Vec3& size, const Vec3& centre) {
  SceneObject* o = marker(scene, std::move(name), parent, position);
  auto* c = o->addComponent<engine::BoxCollider>();
  c->setSize(size);
  c->setCentre(centre);
  c->setTrigger(true);
  o->setLayer(kReachLayer);
  return o;
}

SceneObject* shape(engine::Scene& scene, std::string name, SceneObject* parent, Primitive kind, const Vec3& position,
                   const Vec3& scale, Material* material) {
  auto o = scene.create(std::move(name), parent);
  o->transform().setLocalPosition(position);
  // The size is held in the local scale, so children of a shape are stretched with it.
  o->transform().setLocalScale(scale);
  o->addComponent<MeshRenderer>(engine::render::primitive(kind), material);
  return o.get();
}

SceneObject* ramp(engine::Scene& scene, std::string name, SceneObject* parent, const Vec3& foot, float width,
                  float length, float rise, float yawDegrees, Material* material) {
  // Length is measured along the ground, run along the slope: a rise of 14 over a length of 40
  // gives about 19.3 degrees and a slab about 42.4 long.
  const float slope = std::atan2(rise, length) * engine::kRad2Deg;
  const float run = std::sqrt(length * length + rise * rise);
  const float thickness = 0.2f;
  // The top face runs from the foot to the landing; the slab's centre sits half a thickness below it.
  const Vec3 along = engine::euler(0, yawDegrees, 0) * Vec3(0, rise, length) * 0.5f;
  // Turned by the slab's own pitch and yaw, the offset is square to the slope, not straight down,
  // which keeps the top face passing through the foot.
  const Vec3 below = engine::euler(-slope, yawDegrees, 0) * Vec3(0, -thickness * 0.5f, 0);
  SceneObject* o = shape(scene, std::move(name), parent, Primitive::Box, foot + along + below,
                         Vec3(width, thickness, run), material);
  o->transform().setLocalRotation(engine::euler(-slope, yawDegrees, 0));
  o->addComponent<engine::BoxCollider>()->navWalkable = true;
  return o;
}

void wall(engine::Scene& scene, std::string_view name, SceneObject* parent, const Vec3& from, const Vec3& to,
          float height, const std::vector<Opening>& openings, Material* material) {
  const float thickness = 0.2f;
  // The longer axis decides, and a tie goes to x. The other coordinate and the height come from
  // `from` alone.
  const bool alongX = std::abs(to.x - from.x) >= std::abs(to.z - from.z);
  // Ordering the ends lets callers give them either way round. Openings are compared with these
  // values, so their `at` is a coordinate in the parent's frame, not a distance from the wall's
  // start.
  const float a0 = alongX ? std::min(from.x, to.x) : std::min(from.z, to.z);
  const float a1 = alongX ? std::max(from.x, to.x) : std::max(from.z, to.z);
  const float y = from.y;
  auto centreOf = [&](float s0, float s1, float bottom, float top) {
    const float mid = (s0 + s1) * 0.5f, h = (bottom + top) * 0.5f;
    return alongX ? Vec3(mid, y + h, from.z) : Vec3(from.x, y + h, mid);
  };
  auto sizeOf = [&](float s0, float s1, float bottom, float top, float across) {
    return alongX ? Vec3(s1 - s0, top - bottom, across) : Vec3(across, top - bottom, s1 - s0);
  };
  auto piece = [&](float s0, float s1, float bottom, float top) {
    // Drops slivers and also empty or negative spans, such as the part under a door with its sill
    // at 0 or a lintel whose head is above the wall's top.
    if (s1 - s0 < 0.05f || top - bottom < 0.05f) return;
    box(scene, std::string(name), parent, centreOf(s0, s1, bottom, top), sizeOf(s0, s1, bottom, top, thickness),
        material, Solid::Blocker);
  };
  std::vector<Opening> gaps = openings;
  // The sweep below only moves forward, so it needs the gaps in order of their centres.
  std::sort(gaps.begin(), gaps.end(), [](const Opening& l, const Opening& r) { return l.at < r.at; });
  float cursor = a0;
  for (const auto& d : gaps) {
    const float g0 = std::max(a0, d.at - d.width * 0.5f), g1 = std::min(a1, d.at + d.width * 0.5f);
    // For a wall from -40 to -18 with a 2.4 wide gap at -29, this fills -40 to -30.2, and the last
    // piece after the loop fills -27.8 to -18.
    piece(cursor, g0, 0, height);
    piece(g0, g1, 0, d.sill);       // under a window
    piece(g0, g1, d.head, height);  // lintel
    if (d.pane)
      glassPane(scene, d.pane, parent, centreOf(g0, g1, d.sill, d.head), sizeOf(g0, g1, d.sill, d.head, thickness),
                alongX);
    // The maximum stops a narrow gap inside a wider one from pulling the cursor back and walling
    // up the wider gap.
    cursor = std::max(cursor, g1);
  }
  piece(cursor, a1, 0, height);
}

void walls(engine::Scene& scene, std::string_view name, SceneObject* parent, float x0, float z0, float x1, float z1,
           float y, float height, const RoomOpenings& openings, Material* material) {
  // South and north openings are placed by x, west and east ones by z. Each wall is centred on its
  // edge of the rectangle, so it takes 0.1 m of the floor inside.
  wall(scene, name, parent, Vec3(x0, y, z0), Vec3(x1, y, z0), height, openings.south, material);
  wall(scene, name, parent, Vec3(x0, y, z1), Vec3(x1, y, z1), height, openings.north, material);
  wall(scene, name, parent, Vec3(x0, y, z0), Vec3(x0, y, z1), height, openings.west, material);
  wall(scene, name, parent, Vec3(x1, y, z0), Vec3(x1, y, z1), height, openings.east, material);
}

std::string numbered(std::string_view name, int i) {
  return i == 0 ? std::string(name) : std::string(name) + " (" + std::to_string(i) + ")";
}

void setLayerDeep(SceneObject& object, int layer) {
  // Overwrites the layer of every descendant, so a child that needs its own layer, as a
  // reachTrigger does, must get it after this call.
  object.setLayer(layer);
  for (auto* child : object.children()) setLayerDeep(*child, layer);
}

}  // namespace scene
