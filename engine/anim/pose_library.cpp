// The built-in procedural poses. Angles follow the body's axes at rest (x right, y up, z forward):
//  - a thigh or upper arm swings forward with a negative x turn, a knee bends with a positive one,
//    an elbow with a negative one; the spine and head lean forward with a positive x turn;
//  - an arm lifts out to the side with a z turn, negative for the left arm, positive for the right;
//  - a head turns to its right with a positive y turn.
// Hip offsets are for a body of the standard height and place the feet near the body's origin.
#include <cmath>

#include "engine/anim/pose.h"

namespace engine {

namespace {

constexpr float kTau = 6.2831853f;

Quat rx(float deg) { return angleAxis(deg, vec3::right); }
Quat ry(float deg) { return angleAxis(deg, vec3::up); }
Quat rz(float deg) { return angleAxis(deg, vec3::forward); }
float wave(float phase, float shift = 0) { return std::sin(kTau * (phase + shift)); }

// Arms relaxed at the sides, slightly away from the body and bent.
void relaxedArms(Pose& p, float elbow = 10) {
  p[HumanBone::LeftUpperArm] = rz(-6);
  p[HumanBone::RightUpperArm] = rz(6);
  p[HumanBone::LeftLowerArm] = rx(-elbow);
  p[HumanBone::RightLowerArm] = rx(-elbow);
}

void breathe(Pose& p, float phase) { p[HumanBone::Chest] = rx(1.5f * wave(phase)); }

// A gait: legs swing in opposite phase, arms against the legs, knees bend while the leg swings forward.
struct Gait {
  float thigh, knee, arm, elbow, lean, bob, hipsDrop;
};
void gait(Pose& p, float phase, const Gait& g) {
  const float s = wave(phase), c = wave(phase, 0.25f);
  p[HumanBone::LeftUpperLeg] = rx(-g.thigh * s);
  p[HumanBone::RightUpperLeg] = rx(g.thigh * s);
  p[HumanBone::LeftLowerLeg] = rx(5 + g.knee * std::max(0.0f, c));
  p[HumanBone::RightLowerLeg] = rx(5 + g.knee * std::max(0.0f, -c));
  p[HumanBone::LeftUpperArm] = rx(g.arm * s) * rz(-6);
  p[HumanBone::RightUpperArm] = rx(-g.arm * s) * rz(6);
  p[HumanBone::LeftLowerArm] = rx(-g.elbow);
  p[HumanBone::RightLowerArm] = rx(-g.elbow);
  p[HumanBone::Hips] = ry(5 * s);
  p[HumanBone::Spine] = rx(g.lean);
  p[HumanBone::Chest] = ry(-7 * s);
  p.hipsOffset = {0, -g.hipsDrop + g.bob * std::abs(c), 0};
}

void stand(float phase, Pose& p) {
  relaxedArms(p);
  breathe(p, phase);
}

void walk(float phase, Pose& p) { gait(p, phase, {25, 35, 20, 15, 3, 0.02f, 0.03f}); }

void run(float phase, Pose& p) { gait(p, phase, {45, 70, 45, 85, 12, 0.05f, 0.08f}); }

void sit(float phase, Pose& p) {
  // Thighs level, shins upright, hips on a seat at knee height; hands rest on the thighs.
  p[HumanBone::LeftUpperLeg] = rx(-90) * rz(-4);
  p[HumanBone::RightUpperLeg] = rx(-90) * rz(4);
  p[HumanBone::LeftLowerLeg] = rx(90);
  p[HumanBone::RightLowerLeg] = rx(90);
  p[HumanBone::LeftUpperArm] = rx(-25) * rz(-8);
  p[HumanBone::RightUpperArm] = rx(-25) * rz(8);
  p[HumanBone::LeftLowerArm] = rx(-55);
  p[HumanBone::RightLowerArm] = rx(-55);
  breathe(p, phase);
  p.hipsOffset = {0, -0.37f, -0.25f};
}

void lie(float phase, Pose& p) {
  // On the back: the whole body pitched back a quarter turn, face up, hips down near the floor.
  p[HumanBone::Hips] = rx(-90);
  relaxedArms(p, 5);
  breathe(p, phase);
  p[HumanBone::Head] = rx(8);
  p.hipsOffset = {0, -0.73f, 0};
}

void crouch(float phase, Pose& p) {
  // Deep knee bend with the feet flat and the trunk leaning over them.
  p[HumanBone::LeftUpperLeg] = rx(-100) * rz(-8);
  p[HumanBone::RightUpperLeg] = rx(-100) * rz(8);
  p[HumanBone::LeftLowerLeg] = rx(120);
  p[HumanBone::RightLowerLeg] = rx(120);
  p[HumanBone::LeftFoot] = rx(-20);
  p[HumanBone::RightFoot] = rx(-20);
  p[HumanBone::Spine] = rx(30);
  p[HumanBone::Head] = rx(-20);
  p[HumanBone::LeftUpperArm] = rx(-40);
  p[HumanBone::RightUpperArm] = rx(-40);
  p[HumanBone::LeftLowerArm] = rx(-40);
  p[HumanBone::RightLowerArm] = rx(-40);
  breathe(p, phase);
  p.hipsOffset = {0, -0.45f, -0.24f};
}

void swim(float phase, Pose& p) {
  // Face down, arms turning over in a crawl stroke half a turn apart, legs fluttering.
  p[HumanBone::Hips] = rx(80);
  p[HumanBone::Head] = rx(-40);
  p[HumanBone::LeftUpperArm] = rx(-360 * phase);
  p[HumanBone::RightUpperArm] = rx(-360 * phase - 180);
  const float kick = 15 * wave(phase * 2);
  p[HumanBone::LeftUpperLeg] = rx(kick);
  p[HumanBone::RightUpperLeg] = rx(-kick);
  p[HumanBone::LeftLowerLeg] = rx(10);
  p[HumanBone::RightLowerLeg] = rx(10);
  p[HumanBone::LeftFoot] = rx(40);
  p[HumanBone::RightFoot] = rx(40);
  p.hipsOffset = {0, -0.6f, 0};
}

void zombieWalk(float phase, Pose& p) {
  // A slow dragging step with the arms held out in front and the head lolling.
  gait(p, phase, {15, 20, 0, 0, 12, 0.015f, 0.05f});
  p[HumanBone::LeftUpperArm] = rx(-85 + 4 * wave(phase)) * rz(-5);
  p[HumanBone::RightUpperArm] = rx(-85 - 4 * wave(phase)) * rz(5);
  p[HumanBone::LeftLowerArm] = rx(-10);
  p[HumanBone::RightLowerArm] = rx(-10);
  p[HumanBone::Neck] = rz(15);
  p[HumanBone::Head] = rx(15 + 5 * wave(phase, 0.25f));
  p[HumanBone::RightUpperLeg] = p[HumanBone::RightUpperLeg] * rx(-5);
}

void crawl(float phase, Pose& p) {
  // On hands and knees: trunk near level, thighs and arms straight down, shins flat on the floor;
  // diagonal limbs move together.
  const float s = wave(phase);
  p[HumanBone::Hips] = rx(78);
  p[HumanBone::Spine] = rx(2);
  p[HumanBone::Head] = rx(-55);
  p[HumanBone::LeftUpperLeg] = rx(-80 - 12 * s);
  p[HumanBone::RightUpperLeg] = rx(-80 + 12 * s);
  p[HumanBone::LeftLowerLeg] = rx(92);
  p[HumanBone::RightLowerLeg] = rx(92);
  p[HumanBone::LeftUpperArm] = rx(-80 + 12 * s);
  p[HumanBone::RightUpperArm] = rx(-80 - 12 * s);
  p[HumanBone::LeftHand] = rx(-80);
  p[HumanBone::RightHand] = rx(-80);
  p.hipsOffset = {0, -0.42f, -0.2f};
}

void waveHand(float phase, Pose& p) {
  relaxedArms(p);
  p[HumanBone::RightUpperArm] = rz(150);
  p[HumanBone::RightLowerArm] = rz(25 * wave(phase * 2));
  p[HumanBone::Head] = ry(5);
  breathe(p, phase);
}

void talk(float phase, Pose& p) {
  relaxedArms(p);
  p[HumanBone::RightUpperArm] = rx(-20 - 10 * wave(phase)) * rz(8);
  p[HumanBone::RightLowerArm] = rx(-65 - 15 * wave(phase, 0.1f));
  p[HumanBone::LeftLowerArm] = rx(-30);
  p[HumanBone::Head] = ry(8 * wave(phase * 0.5f)) * rx(5 * wave(phase * 2));
  breathe(p, phase);
}

void lecture(float phase, Pose& p) {
  // Pointing ahead with the right arm while the left holds a book, looking across the room.
  relaxedArms(p);
  p[HumanBone::RightUpperArm] = rx(-100 + 10 * wave(phase)) * rz(10);
  p[HumanBone::RightLowerArm] = rx(-10);
  p[HumanBone::LeftUpperArm] = rx(-15);
  p[HumanBone::LeftLowerArm] = rx(-80) * ry(30);
  p[HumanBone::Head] = ry(15 * wave(phase));
  p[HumanBone::Chest] = ry(8 * wave(phase));
}

constexpr NamedPose kPoses[] = {
    {"stand", stand}, {"walk", walk},     {"run", run},   {"sit", sit},
    {"lie", lie},     {"crouch", crouch}, {"swim", swim}, {"zombieWalk", zombieWalk},
    {"crawl", crawl}, {"wave", waveHand}, {"talk", talk}, {"lecture", lecture},
};

}  // namespace

std::span<const NamedPose> builtInPoses() { return kPoses; }

}  // namespace engine
