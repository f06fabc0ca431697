// Materials by name, their named floats, private copies, and the sky materials.
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/render_settings.h"

namespace {

using engine::Vec4;
using namespace engine::render;

// Works on the table of named materials, which outlives a single test, hence the clear at the
// start. Pointers are compared because both create and clone must reuse the object already held
// under a name.
TEST(RenderMaterial, NamedMaterialsFloatsAndCopies) {
  Materials::clear();
  Material* snow = Materials::create("Ground", Vec4(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Materials::get("Ground"), snow);
  EXPECT_EQ(Materials::create("Ground", Vec4(1)), snow);  // same material, colour updated
  EXPECT_EQ(snow->colour(), Vec4(1));

  EXPECT_FALSE(snow->hasFloat("_Snow"));
  EXPECT_EQ(snow->getFloat("_Snow", 0.25f), 0.25f);
  snow->setFloat("_Snow", 0.8f);
  EXPECT_EQ(snow->getFloat("_Snow"), 0.8f);

  // The clone starts from the values of snow but owns them: the changes below must leave the
  // original's 0.8 and white untouched.
  Material* copy = Materials::clone(*snow, "Ground (Instance)");
  copy->setFloat("_Snow", 0);
  copy->setColour(Vec4(0, 0, 1, 1));
  EXPECT_EQ(copy->name(), "Ground (Instance)");
  EXPECT_EQ(snow->getFloat("_Snow"), 0.8f);
  EXPECT_EQ(snow->colour(), Vec4(1));
  EXPECT_EQ(Materials::clone(*snow, "Ground (Instance)"), copy);  // renderers holding it stay valid
}

// An unknown material still yields a usable magenta one, whereas an unknown sky is refused and the
// current one stays.
TEST(RenderMaterial, MissingNamesLogOnceAndKeepWorking) {
  engine::log::setQuiet(true);
  // Emptied first because the lines naming the material are counted below.
  engine::log::clear();
  Material* missing = Materials::get("NoSuchMaterial");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->colour(), Vec4(1, 0, 1, 1));
  Materials::get("NoSuchMaterial");
  int lines = 0;
  // The comparison adds 1 for an entry that names the material and 0 otherwise.
  for (const auto& e : engine::log::entries()) lines += e.text.find("NoSuchMaterial") != std::string::npos;
  EXPECT_EQ(lines, 1);

  RenderSettings::reset();
  RenderSettings::addSky("Night", Sky{});
  EXPECT_TRUE(RenderSettings::setSky("Night"));
  EXPECT_FALSE(RenderSettings::setSky("NoSuchSky"));
  EXPECT_EQ(RenderSettings::skyName(), "Night");
  EXPECT_TRUE(engine::log::contains("NoSuchSky"));
  EXPECT_TRUE(RenderSettings::setSky(""));
  EXPECT_EQ(RenderSettings::sky(), nullptr);
}

// The cover colour is mixed into red, green and blue by the amount, and alpha stays the material's
// own. At 0.5 with a white cover, 0.5 becomes 0.75, 0.2 becomes 0.6 and 0 becomes 0.5. An amount
// of 3 draws the same as 1.
TEST(RenderMaterial, ACoveringShaderLaysItsColourByTheMaterialsAmount) {
  Materials::clear();
  Material* roof = Materials::create("CoveredRoof", Vec4(0.5f, 0.2f, 0, 0.8f));
  EXPECT_EQ(roof->drawnColour(), roof->colour());  // no shader: drawn as it is
  Shader* cover = Shaders::create("TestCover");
  cover->setCover("_Amount", Vec4(1));
  roof->setShader(cover);
  EXPECT_EQ(roof->drawnColour(), roof->colour());  // the amount never set reads 0

  const struct {
    float amount;
    Vec4 drawn;
  } cases[] = {{0.5f, Vec4(0.75f, 0.6f, 0.5f, 0.8f)}, {1, Vec4(1, 1, 1, 0.8f)}, {3, Vec4(1, 1, 1, 0.8f)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    roof->setFloat("_Amount", c.amount);
    const Vec4 drawn = roof->drawnColour();
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(drawn[k], c.drawn[k], 1e-6f);
  }
  // The amount is still 3 here, but a shader without a cover ignores it.
  roof->setShader(Shaders::create("TestPlain"));
  EXPECT_EQ(roof->drawnColour(), roof->colour());
}

}  // namespace
