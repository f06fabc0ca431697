#pragma once
// What the girls' and the men's toilet share.
class Character;

namespace toilets {
// The need shown going down to nothing ("-85"), the need emptied and the flush heard.
void relieve(Character& person);
}  // namespace toilets
