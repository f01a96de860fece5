#pragma once

namespace qv {

class Object;
class Ui_FighterRotation;
class Ui_Shop;
class Ui_Skill;

// Each screen fills its parent, in its own scene or over the game.
Ui_FighterRotation& BuildFighterScreen(Object& parent);
Ui_Skill& BuildSkillScreen(Object& parent);
Ui_Shop& BuildShopScreen(Object& parent);

void BuildFighterScene(Object& scene);
void BuildSkillScene(Object& scene);
void BuildShopScene(Object& scene);

}  // namespace qv
