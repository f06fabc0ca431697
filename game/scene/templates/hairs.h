#pragma once
// The director's look materials, as the scene gives them: hair colours by table, eye colours.
class Main;

namespace scene {

void fillLookMaterials(Main& m);

}  // namespace scene
