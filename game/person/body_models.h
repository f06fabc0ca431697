#pragma once
// The model children a person's body holds, by model family: the animated one and the ragdoll one.
// The binding and the repair look them up by these names, each in the order its rules give: in the
// frame of a swap both children exist, and the first found is the one bound.
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace body_models {

struct Model {
  const char* animated;
  const char* ragdoll;
};

inline constexpr Model kGirl0{"f02_h_noRag", "f02_h_rag"};  // girls of body model 0
inline constexpr Model kGirl1{"f05_h_noRag", "f05_h_rag"};  // girls of body model 1
inline constexpr Model kBoy{"m01_h_noRag", "m01_h_rag"};
inline constexpr Model kBadBoy{"furyo_norag", "furyo_rag"};
inline constexpr Model kDivaz{"Divaz_norag", "Divaz_rag"};
inline constexpr Model kVuruzu{"Vuruzu_noRag", "Vuruzu_rag"};
inline constexpr Model kNaoko{"Naoko_noRag", "Naoko_rag"};
inline constexpr Model kOldMan{"ZomOyaji_noRag", "ZomOyaji_rag"};
// The old man's two further children: his whole animated body and his headless ragdoll.
inline constexpr const char* kOldManWhole = "zomOyaji";
inline constexpr const char* kOldManHeadless = "ZomOyaji_nohead";
inline constexpr const char* kZombieGirlAnimated = "zgirl_noRag";

// The model of a student, staff or crowd body by sex and body model; none for the other bodies.
const Model* humanModel(int sex, int bodyModel);

enum class First { animated, ragdoll };
// Fills an empty field with the model's child found first, trying the animated or the ragdoll one
// first; a filled field stays.
void fillModel(engine::Ref<engine::SceneObject>& field, engine::SceneObject* body, const Model& model, First first);

}  // namespace body_models
