#pragma once
// Where hair and glasses sit under a person's head bone, by style, and the template each style is made
// from. The dresser places the objects by these; the scene authors the templates' shapes against them
// so a style sits on the head it is placed on.
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace looks {

inline constexpr int kMaleHairMax = 4;
inline constexpr int kFemaleHairMax = 48;
inline constexpr int kGlassesMax = 5;

struct Placement {
  engine::Vec3 position{0};
  engine::Vec3 rotation = engine::Vec3(0);  // Euler angles in degrees
};

// Hair 1 gives "hairs/Hair001", hair 18 "hairs/Hair0018".
inline std::string femaleHairTemplate(int hairNo) { return "hairs/Hair00" + std::to_string(hairNo); }

// Girls' styles 7 to 13 wear two layers on one renderer: the inner colour in slot 0, the outer in slot 1.
inline bool twoLayerFemaleHair(int hairNo) { return hairNo >= 7 && hairNo <= 13; }

// Glasses 1 "hairs/megane", 2 to 5 "hairs/megane2" to "hairs/megane5".
inline std::string glassesTemplate(int megane) {
  return megane == 1 ? "hairs/megane" : "hairs/megane" + std::to_string(megane);
}

// A girl's hair on the two standard bodies.
Placement femaleHairPlacement(int hairNo);

// A man's hair 0..4: its template and place (never turned).
struct MaleHair {
  const char* path;
  engine::Vec3 position;
};
const MaleHair& maleHair(int hairNo);

// The bodies with a rig of their own (models 2 and 3) place a girl's hair anew, some also rescaled.
struct OwnRigPlacement {
  Placement placement;
  std::optional<engine::Vec3> scale = std::nullopt;
};
OwnRigPlacement ownRigHairPlacement(int hairNo);

// Glasses by number and body.
struct GlassesPlacement {
  Placement placement;
  engine::Vec3 scale{1};
};
GlassesPlacement glassesPlacement(int megane, bool male, bool ownRig);

}  // namespace looks
