#pragma once
// The zones of the scene that people's zone sensors know by name (the land mines are known by theirs,
// shot_names::isMine).
namespace zone_names {

inline constexpr const char* mensToilet = "MensToiletArea";
inline constexpr const char* womensToilet = "WomensToiletArea";
inline constexpr const char* dressing = "DressingArea";
inline constexpr const char* basement = "BasementArea";
// The pool: its whole area, the water, and the part deep enough to swim in.
inline constexpr const char* poolArea = "poolInTrigger";
inline constexpr const char* poolWater = "waterCollider";
inline constexpr const char* poolSwim = "swimCollider";
inline constexpr const char* batterBox = "inBatterBox";
inline constexpr const char* photoBooth = "inPrikura";

}  // namespace zone_names
