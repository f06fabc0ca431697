#pragma once
// How fast a chaser on foot runs after its culprit, by the distance between them.
inline float chaseSpeed(float distance) { return distance > 10 ? 4.f : distance > 5 ? 3.f : 2.f; }
