// Whole frames drawn offscreen and read back: what the camera sees ends up at the projected pixels.
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/prefs.h"
#include "tests/engine/render/offscreen_frame.h"
#include "tests/support/scratch.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using namespace engine::render;

// These are flat colours compared through test::near, which allows 0.05 per channel, so kRed also
// matches a pixel read back as (0.96, 0.04, 0).
const Vec3 kRed(1, 0, 0), kSkyBlue(0.2f, 0.4f, 0.9f), kGround(0.1f, 0.5f, 0.1f);

// Takes the window, world and helpers of OffscreenFrame under a suite name of its own. The window
// is shared by the suite, while each test gets a fresh world and reset render settings. A test
// places its objects, then calls frame(), which steps the world once and reads the picture back
// from a PNG. The whole test is skipped when no window could be opened.
class RenderFrame : public test::OffscreenFrame {};

TEST_F(RenderFrame, RedBoxShowsAtItsProjectedPixelsUnderTheSky) {
  RenderSettings::addSky("Day", {Vec4(kSkyBlue, 1), Vec4(kSkyBlue, 1), Vec4(kGround, 1)});
  ASSERT_TRUE(RenderSettings::setSky("Day"));
  Camera* camera = addCamera();
  // The box has side 1, so it spans x 0 to 1 and z 4.5 to 5.5. Its near left edge is therefore at
  // x 0, z 4.5, straight ahead of the camera's middle column.
  addBox(Vec3(0.5f, 0, 5), unlit("Red", kRed));

  const test::Image image = frame();
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);
  EXPECT_TRUE(test::near(image.atScreen(camera->worldToScreen(Vec3(0.5f, 0, 5))), kRed));
  // The box's left edge, projected, with sky just beyond it.
  const Vec3 edge = camera->worldToScreen(Vec3(0.0f, 0, 4.5f));
  // The edge falls at about column 160 of 320. Sampling 3 pixels to each side, near 163 and 157,
  // keeps rounding and edge pixels out of the check.
  EXPECT_TRUE(test::near(image.at(static_cast<int>(edge.x) + 3, static_cast<int>(edge.y)), kRed));
  EXPECT_FALSE(test::near(image.at(static_cast<int>(edge.x) - 3, static_cast<int>(edge.y)), kRed));
  // Rows count from the bottom, so kHeight - 1 is the top row and 0 the lowest.
  EXPECT_TRUE(test::near(image.at(kWidth / 2, kHeight - 1), kSkyBlue));
  const Vec3 below = image.at(kWidth / 2, 0);  // looking down, the sky turns to its ground colour
  EXPECT_GT(below.g, below.b);
}

// One box goes through three states in the same world, with a new frame drawn after each change. A
// frame read before the change would still show the old state.
TEST_F(RenderFrame, RenderersSwitchOffAndSwapVariants) {
  Camera* camera = addCamera();
  camera->setClearMode(ClearMode::SolidColour);
  camera->setBackground(Vec4(0, 0, 0, 1));
  MeshRenderer* box = addBox(Vec3(0, 0, 5), unlit("Red", kRed));
  // The sphere sits at the same centre as the box, so the middle pixel hits either shape and its
  // colour alone tells which variant was drawn.
  const int green = box->addVariant("far", primitive(Primitive::Sphere), unlit("Green", Vec3(0, 1, 0)));
  // Neither the camera nor the box moves in this test, so one projected point serves all three
  // frames.
  const Vec3 centre = camera->worldToScreen(Vec3(0, 0, 5));

  EXPECT_TRUE(test::near(frame().atScreen(centre), kRed));
  box->setVariant(green);
  EXPECT_TRUE(test::near(frame().atScreen(centre), Vec3(0, 1, 0)));
  box->setVariant(7);  // no such variant: stays
  EXPECT_EQ(box->variant(), green);
  box->setEnabled(false);
  EXPECT_TRUE(test::near(frame().atScreen(centre), Vec3(0)));
  // Must come after the frame above, the first one drawn with the box switched off.
  EXPECT_FALSE(box->wasVisible());
}

// A part drawn with another renderer looks up its material through that renderer's slot order.
// Part 1 takes slot 1, blue, under variant 0. Under the order {1, 0} it takes slot 0, red.
TEST_F(RenderFrame, PartsWearTheMainRenderersSlotsInTheOrderOfItsModel) {
  Camera* camera = addCamera();
  camera->setClearMode(ClearMode::SolidColour);
  camera->setBackground(Vec4(0, 0, 0, 1));
  Material* red = unlit("Red", kRed);
  Material* blue = unlit("Blue", Vec3(0, 0, 1));
  MeshRenderer* body = addBox(Vec3(-1, 0, 5), red);
  body->setSharedMaterials({red, blue});
  const int turned = body->addVariant("turned", primitive(Primitive::Box), unlit("Green", Vec3(0, 1, 0)), {1, 0});
  MeshRenderer* part = addBox(Vec3(1, 0, 5), unlit("Grey", Vec3(0.5f)));
  // The part's own grey is kept as a fallback and shows only when the body has no slot for it.
  part->drawWith(body, 1);
  const Vec3 bodyAt = camera->worldToScreen(Vec3(-1, 0, 5)), partAt = camera->worldToScreen(Vec3(1, 0, 5));

  test::Image image = frame();
  EXPECT_TRUE(test::near(image.atScreen(partAt), Vec3(0, 0, 1)));
  EXPECT_TRUE(test::near(image.atScreen(bodyAt), kRed));
  body->setMeshVariant(turned);  // same slots, the other way round
  image = frame();
  EXPECT_TRUE(test::near(image.atScreen(partAt), kRed));
  // The body stays red: setMeshVariant brings in neither the variant's green material nor the blue
  // of slot 1 here.
  EXPECT_TRUE(test::near(image.atScreen(bodyAt), kRed));
  // Changing the mesh variant alters how slots are looked up, not the list itself.
  EXPECT_EQ(body->sharedMaterials(), (std::vector<Material*>{red, blue}));
  // Back to the plain order first. Under {1, 0} the part would look at slot 0, which is still
  // filled, and the missing slot 1 would never be reached.
  body->setMeshVariant(0);
  body->setSharedMaterials({red});  // an empty slot: the part wears its own
  EXPECT_TRUE(test::near(frame().atScreen(partAt), Vec3(0.5f)));
}

// Checks back-face culling from both sides: a renderer that drew both sides would pass the second
// look but fail the first.
TEST_F(RenderFrame, FacesAreSeenFromOutsideOnly) {
  Camera* camera = addCamera();
  camera->setClearMode(ClearMode::SolidColour);
  camera->setBackground(Vec4(0, 0, 0, 1));
  // Scaled by 4 and centred on the camera, the box has its walls 2 units away on every side.
  MeshRenderer* box = addBox(Vec3(0, 0, 0), unlit("Red", kRed), 4);
  // Given directly in pixels because the box's centre coincides with the camera and has no useful
  // projection. atScreen reads only x and y.
  const Vec3 centre(kWidth / 2, kHeight / 2, 0);
  // From inside, every wall turns its back to the camera.
  EXPECT_TRUE(test::near(frame().atScreen(centre), Vec3(0)));
  // The box now spans z 8 to 12, so the camera looks at the outside of its near face.
  box->transform().setPosition(Vec3(0, 0, 10));
  EXPECT_TRUE(test::near(frame().atScreen(centre), kRed));
}

// The same face is measured with the sun in front of it and behind it, so the difference comes
// from the sun's direction alone. White material, white light and grey ambient keep the channels
// equal, which is why reading red is enough.
TEST_F(RenderFrame, SunLightsTheFacesTurnedToIt) {
  Camera* camera = addCamera();
  addBox(Vec3(0, 0, 5), Materials::create("White", Vec4(1)));
  auto sun = world.scene.create("Sun");
  Light* light = sun->addComponent<Light>(LightKind::Directional);
  light->setColour(Vec4(1));
  RenderSettings::setAmbient(Vec4(0.2f, 0.2f, 0.2f, 1));
  const Vec3 centre = camera->worldToScreen(Vec3(0, 0, 5));

  sun->transform().setRotation(engine::lookRotation(engine::vec3::forward));  // shining away from us: on our face
  const float lit = frame().atScreen(centre).r;
  sun->transform().setRotation(engine::lookRotation(engine::vec3::back));
  const float shaded = frame().atScreen(centre).r;
  EXPECT_GT(lit, 0.9f);
  // Turned away from the sun, the face has the ambient light alone: white 1 times 0.2 gives 0.2.
  EXPECT_NEAR(shaded, 0.2f, 0.03f);
}

// Compares one wall point under changing sky, sun and lamp. The bounds are mostly relative, such
// as the wall in shade at night having to stay under a quarter of its daytime value, so the
// shading may be tuned without breaking them.
TEST_F(RenderFrame, WallsFollowTheSunAndTheSkyAndLampsLightThemAtNight) {
  // Both skies share this ground colour, so day and night differ only in their other two colours.
  const Vec4 ground(0.4f, 0.42f, 0.38f, 1);
  RenderSettings::addSky("Day", {Vec4(0.3f, 0.52f, 0.9f, 1), Vec4(0.72f, 0.84f, 0.96f, 1), ground});
  RenderSettings::addSky("Night", {Vec4(0.02f, 0.03f, 0.08f, 1), Vec4(0.08f, 0.1f, 0.18f, 1), ground});
  Camera* camera = addCamera();
  // With side 2 the box's near face lies at z 4. The lamp at z 3 is 1 unit in front of it, well
  // inside its range of 7.
  addBox(Vec3(0, 0, 5), Materials::create("Plaster", Vec4(0.9f, 0.9f, 0.9f, 1)), 2);
  auto sun = world.scene.create("Sun");
  Light* light = sun->addComponent<Light>(LightKind::Directional);
  auto lamp = world.scene.create("Lamp", Vec3(0, 0, 3));
  Light* bulb = lamp->addComponent<Light>(LightKind::Point);
  bulb->setIntensity(4);
  bulb->setRange(7);
  bulb->setEnabled(false);
  const Vec3 wall = camera->worldToScreen(Vec3(0, 0, 4));
  // Sets sky, sun strength and sun direction, draws a frame and returns the mean of the three
  // channels. Everything else, such as the lamp and the ambient source, stays as the last
  // statement left it, so the order of the calls matters.
  auto brightness = [&](const char* sky, float sunIntensity, const Vec3& shining) {
    RenderSettings::setSky(sky);
    light->setIntensity(sunIntensity);
    sun->transform().setRotation(engine::lookRotation(engine::normalized(shining)));
    const Vec3 c = frame().atScreen(wall);
    return (c.r + c.g + c.b) / 3;
  };

  // The wall faces the camera, along -z. Light travelling along +z strikes it at 45 degrees, while
  // light travelling along -z comes from behind and leaves it in shade.
  const Vec3 ontoTheWall(0, -1, 1), behindTheWall(0, -1, -1);
  const float sunny = brightness("Day", 1, ontoTheWall);
  const float shadedByDay = brightness("Day", 1, behindTheWall);
  const float night = brightness("Night", 0.06f, ontoTheWall);
  const float shadedAtNight = brightness("Night", 0.06f, behindTheWall);
  // Switched on only after the four readings above, which must hold no lamp light. The next
  // reading then differs from the night one by the lamp alone.
  bulb->setEnabled(true);
  const float lampLit = brightness("Night", 0.06f, ontoTheWall);

  EXPECT_GT(sunny, 0.8f);
  EXPECT_GT(shadedByDay, 0.25f);  // the day sky lights the faces out of the sun
  EXPECT_LT(shadedByDay, sunny - 0.3f);
  EXPECT_LT(night, 0.12f);
  EXPECT_LT(shadedAtNight, shadedByDay / 4) << "the night sky must not light a wall as the day sky does";
  EXPECT_GT(lampLit, night + 0.3f);

  // A flat ambient, asked for, lights the same at any hour.
  bulb->setEnabled(false);
  RenderSettings::setAmbientSource(AmbientSource::Flat);
  RenderSettings::setAmbient(Vec4(0.5f, 0.5f, 0.5f, 1));
  // Sun at 0 and lamp off leave the flat ambient: 0.5 times the plaster's 0.9 is 0.45, even though
  // the night sky is set.
  EXPECT_NEAR(brightness("Night", 0, behindTheWall), 0.45f, 0.03f);
}

// Each rect gives x, y, width and height as fractions of the window: columns 0 to 159 for the left
// camera and 160 to 319 for the right. If the second camera cleared the whole window, the left
// sample would turn blue.
TEST_F(RenderFrame, SplitScreenCamerasDrawTheirOwnHalves) {
  Camera* left = addCamera();
  left->setRect(Vec4(0, 0, 0.5f, 1));
  left->setClearMode(ClearMode::SolidColour);
  left->setBackground(Vec4(1, 0, 0, 1));
  Camera* right = addCamera();
  right->setRect(Vec4(0.5f, 0, 0.5f, 1));
  right->setClearMode(ClearMode::SolidColour);
  right->setBackground(Vec4(0, 0, 1, 1));

  const test::Image image = frame();
  EXPECT_TRUE(test::near(image.at(kWidth / 4, kHeight / 2), Vec3(1, 0, 0)));
  EXPECT_TRUE(test::near(image.at(kWidth * 3 / 4, kHeight / 2), Vec3(0, 0, 1)));
  // Screen points are in whole-window pixels, not relative to the camera's rect. A point straight
  // ahead lands in the middle of the right half: 160 + 160 / 2 = 240.
  EXPECT_NEAR(right->worldToScreen(Vec3(0, 0, 5)).x, kWidth * 3 / 4.0f, 1.0f);
}

TEST_F(RenderFrame, LinesDrawOverTheWorld) {
  Camera* camera = addCamera();
  camera->setClearMode(ClearMode::SolidColour);
  camera->setBackground(Vec4(0, 0, 0, 1));
  auto o = world.scene.create("Aim");
  auto* line = o->addComponent<LineRenderer>();
  // The line runs level, one unit below the view's centre, so its midpoint (0, -1, 5) is a point
  // the test can project and sample.
  line->setPositions({Vec3(-3, -1, 5), Vec3(3, -1, 5)});
  line->setWidth(0.3f);
  line->setColour(Vec4(0, 1, 0, 1));
  EXPECT_TRUE(test::near(frame().atScreen(camera->worldToScreen(Vec3(0, -1, 5))), Vec3(0, 1, 0)));
}

// The capture is asked for before the step and must appear only once that step has drawn its
// frame. A bare file name resolves into the data folder, while the request itself uses a full
// scratch path.
TEST_F(RenderFrame, ACaptureAskedForInAFrameIsWrittenAtItsEndAPlainNameInTheDataFolder) {
  addCamera()->setBackground(Vec4(kSkyBlue, 1));
  EXPECT_EQ(capturePath("image.png"), (engine::Prefs::dataDir() / "image.png").string());
  const std::string path = (test::scratchDir() / "asked.png").string();
  // A file left by an earlier run would make both existence checks meaningless.
  std::filesystem::remove(path);
  captureScreenAtFrameEnd(path);
  EXPECT_FALSE(std::filesystem::exists(path));
  // Steps the world directly, since frame() would make a capture of its own.
  world.step();
  ASSERT_TRUE(std::filesystem::exists(path));
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(w, kWidth);
  // The first three bytes are the red, green and blue of the top left pixel, because stbi_load was
  // asked for 4 channels and stores the top row first.
  EXPECT_TRUE(test::near(Vec3(data[0], data[1], data[2]) / 255.0f, kSkyBlue));
  stbi_image_free(data);
}

// Builds its own EngineWorld rather than using RenderFrame, whose suite opens a window. Drawing is
// on for three steps, which must pass with a logged message, and a capture must report false.
TEST(RenderWithoutWindow, FramesAreSkippedWithOneLogLineAndCaptureFails) {
  test::EngineWorld world;
  world.scene.create("Camera")->addComponent<Camera>();
  world.app.setRendering(true);
  world.step(3);
  EXPECT_TRUE(engine::log::contains("no window is open"));
  EXPECT_FALSE(captureScreen((test::scratchDir() / "none.png").string()));
}

}  // namespace

// Shaders are shared by name: create returns the existing one on a second call, while find gives
// null for an unknown name. Materials hold a pointer to their shader, so copies share it.
TEST(RenderShaders, MaterialsNameTheirShaderAndKeepNamedColours) {
  Shader* outlined = Shaders::create("Test/Outline");
  outlined->setOutline(0.05f, Vec4(0, 0, 0, 1));
  EXPECT_EQ(Shaders::create("Test/Outline"), outlined);
  EXPECT_EQ(Shaders::find("Test/None"), nullptr);
  EXPECT_TRUE(outlined->outlined());
  EXPECT_FALSE(Shaders::create("Test/Plain")->outlined());

  Material m("Hair");
  EXPECT_EQ(m.shader(), nullptr);
  m.setShader(outlined);
  m.setColor("_SColor", Vec4(0.5f, 0.25f, 0, 1));
  Material copy = m;  // a renderer's own copy keeps the style and the colours
  EXPECT_EQ(copy.shader(), outlined);
  EXPECT_EQ(copy.getColor("_SColor"), Vec4(0.5f, 0.25f, 0, 1));
  // The fallback of 2 lies outside the usual colour range, so it can't be mistaken for a stored
  // colour.
  EXPECT_EQ(copy.getColor("_Missing", Vec4(2)), Vec4(2));
}

// The box is a single part, so slot 0 is what gets drawn. The blue in slot 1 must still be kept in
// the list, and the red given at creation is replaced.
TEST_F(RenderFrame, MaterialSlotsKeepLaterSlotsAndDrawTheFirst) {
  Camera* camera = addCamera();
  camera->setClearMode(ClearMode::SolidColour);
  camera->setBackground(Vec4(0, 0, 0, 1));
  MeshRenderer* box = addBox(Vec3(0, 0, 5), unlit("Red", kRed));
  Material* green = unlit("Green", Vec3(0, 1, 0));
  box->setSharedMaterials({green, unlit("Blue", Vec3(0, 0, 1))});
  ASSERT_EQ(box->sharedMaterials().size(), 2u);
  EXPECT_EQ(box->sharedMaterials()[0], green);
  EXPECT_EQ(box->material(), green);
  EXPECT_TRUE(test::near(frame().atScreen(camera->worldToScreen(Vec3(0, 0, 5))), Vec3(0, 1, 0)));
}

TEST_F(RenderFrame, SubMeshesWearTheSlotsTheirPartsTake) {
  Camera* camera = addCamera();
  camera->setClearMode(ClearMode::SolidColour);
  camera->setBackground(Vec4(0, 0, 0, 1));
  // Two quads facing the camera, a metre either side of the middle, one part each.
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;
  for (float x : {-1.0f, 1.0f}) {
    // Taken before this quad's vertices are added. With 4 vertices per quad, the second quad's
    // indices would all be shifted by 4; without the shift both would point at the first quad.
    const auto base = static_cast<uint32_t>(positions.size());
    for (const Vec3& p : primitive(Primitive::Quad)->positions()) positions.push_back(p + Vec3(x, 0, 0));
    for (uint32_t i : primitive(Primitive::Quad)->indices()) indices.push_back(base + i);
  }
  const MeshPtr pair = makeMesh("Pair", positions, {}, indices);
  // Both quads add the same number of indices, so the middle of the list is where the second part
  // starts. Each sub-mesh is a start and a count.
  const auto half = static_cast<uint32_t>(indices.size() / 2);
  pair->setSubMeshes({{0, half}, {half, half}});
  Material* red = unlit("Red", kRed);
  Material* blue = unlit("Blue", Vec3(0, 0, 1));
  auto* r = world.scene.create("Pair", Vec3(0, 0, 5))->addComponent<MeshRenderer>(pair, red);
  // The order {1, 0} sends part 0, the left quad, to slot 1 and part 1 to slot 0. With slots red
  // and blue the left turns blue and the right red.
  const int turned = r->addVariant("turned", pair, red, {1, 0});
  const Vec3 left = camera->worldToScreen(Vec3(-1, 0, 5)), right = camera->worldToScreen(Vec3(1, 0, 5));
  struct Case {
    const char* what;
    std::vector<Material*> slots;
    int variant;
    Vec3 left, right;
  };
  const Case cases[] = {
      {"a slot each", {red, blue}, 0, kRed, Vec3(0, 0, 1)},
      {"the second slot empty: the first", {red}, 0, kRed, kRed},
      {"parts taking the slots the other way round", {red, blue}, turned, Vec3(0, 0, 1), kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Variant and slots are both set on every pass, so no case depends on what the one before it
    // left behind.
    r->setMeshVariant(c.variant);
    r->setSharedMaterials(c.slots);
    const test::Image image = frame();
    EXPECT_TRUE(test::near(image.atScreen(left), c.left));
    EXPECT_TRUE(test::near(image.atScreen(right), c.right));
  }
}

TEST_F(RenderFrame, OutlinedShaderDrawsADarkRimAroundTheMesh) {
  Camera* camera = addCamera();
  camera->setClearMode(ClearMode::SolidColour);
  const Vec3 background(0.9f, 0.9f, 0.9f);
  camera->setBackground(Vec4(background, 1));
  Material* red = unlit("Red", kRed);
  addBox(Vec3(0, 0, 5), red);
  // Just outside the box's left edge, in the rim the hull adds.
  const Vec3 edge = camera->worldToScreen(Vec3(-0.5f, 0, 4.5f));
  // Reads 2 pixels left of the projected edge: outside the box itself, yet close enough for the
  // rim to cover it.
  const auto rim = [&](const test::Image& image) {
    return image.at(static_cast<int>(edge.x) - 2, static_cast<int>(edge.y));
  };
  // The baseline without an outline, proving that the sampled pixel isn't part of the box.
  EXPECT_TRUE(test::near(rim(frame()), background));

  Shader* outlined = Shaders::create("Test/Rim");
  outlined->setOutline(0.1f, Vec4(0, 0, 0, 1));
  // The box holds this same material, so changing its shader alters the next frame without
  // touching the renderer.
  red->setShader(outlined);
  const test::Image image = frame();
  EXPECT_TRUE(test::near(rim(image), Vec3(0)));
  EXPECT_TRUE(test::near(image.atScreen(camera->worldToScreen(Vec3(0, 0, 5))), kRed));  // the face stays lit

  red->setShader(Shaders::create("Test/Flat"));  // a style without an outline takes the rim away
  EXPECT_TRUE(test::near(rim(frame()), background));
}

// A negative scale on one axis reverses the winding of every triangle. Unless the renderer allows
// for that, the walls would show from inside and vanish from outside, failing both checks.
TEST_F(RenderFrame, MirroredMeshesAreSeenFromOutsideOnly) {
  Camera* camera = addCamera();
  camera->setClearMode(ClearMode::SolidColour);
  camera->setBackground(Vec4(0, 0, 0, 1));
  MeshRenderer* box = addBox(Vec3(0, 0, 0), unlit("Red", kRed));
  box->transform().setLocalScale(Vec3(-4, 4, 4));
  const Vec3 centre(kWidth / 2, kHeight / 2, 0);
  EXPECT_TRUE(test::near(frame().atScreen(centre), Vec3(0)));
  box->transform().setPosition(Vec3(0, 0, 10));
  EXPECT_TRUE(test::near(frame().atScreen(centre), kRed));
}
