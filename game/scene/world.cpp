/*
 * Assembles the game's scene from the builders of its separate places. loadWorldScene only hands
 * buildWorld to the current scene and asks for a reload, so the building happens later, through
 * the scene. buildWorld then creates the objects, makes the nav mesh from them, and last starts
 * the director and the player controls.
 */
#include "game/scene/world.h"

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "game/scene/areas.h"
#include "game/scene/canvas.h"
#include "game/scene/player_controls.h"
#include "game/scene/templates/templates.h"

void registerTemplates() {
  scene::registerBodyTemplates();
  scene::registerPersonTemplates();
  scene::registerPropTemplates();
  scene::registerCanvasTemplates();
  scene::registerEffectTemplates();
  scene::registerPopulationTemplates();
  scene::registerWorldEffectTemplates();
  scene::registerUrineTemplate();
  scene::registerGunTemplates();
  scene::registerProjectileTemplates();
  scene::registerServiceTemplates();
  scene::registerGhostTemplate();
  scene::registerCardTemplates();
  scene::registerAnimalTemplates();
  scene::registerHouseTemplates();
  scene::registerTownBlockTemplates();
  scene::registerHairTemplates();
  scene::registerGravelTemplates();
  scene::registerSkiBoardTemplates();
  scene::registerItemTemplates();
}

void loadWorldScene() {
  engine::Scene& scene = engine::Scene::current();
  scene.setBuilder(buildWorld);
  scene.requestReload();
}

void buildWorld(engine::Scene& s) {
  scene::buildGround(s);
  scene::buildSchool(s);
  scene::buildSchoolDoors(s);
  scene::buildClassrooms(s);
  scene::buildLockers(s);
  scene::buildSchoolGrounds(s);
  scene::buildClubRooms(s);
  scene::buildTown(s);
  scene::buildShrine(s);
  scene::buildShopGoods(s);
  scene::buildIncinerator(s);
  scene::buildTransit(s);
  scene::buildOutdoorFixtures(s);
  scene::buildLookAtModels(s);
  scene::buildSea(s);
  scene::buildToyCraws(s);
  scene::buildShootingRange(s);
  scene::buildAnimals(s);
  scene::buildChairLift(s);
  scene::buildSkiSlope(s);
  // Other code finds these points by path, such as "/WayPoint/nurse" for the nurse's morning
  // place, so renaming one there breaks its lookup at run time only.
  scene::buildWayPoints(s);
  scene::buildAssemblyPlaces(s);
  scene::buildDirector(s);
  scene::buildStage(s);
  scene::buildZones(s);
  scene::buildCardTable(s);
  scene::buildGravelPile(s);
  scene::buildPlayground(s);
  scene::buildCanvas(s);
  scene::buildSmallProps(s);
  // People walk the corners of planned paths, so the mesh is made from what was just built.
  if (!s.service<engine::NavMesh>().buildFromScene()) engine::log::error("World: the nav mesh could not be built");
  // A failed mesh is only logged, so the director and the controls start even then. New floors or
  // walls belong above the mesh step, which runs once on what stands by then.
  scene::startDirector(s);
  scene::attachPlayerControls(s);
}
