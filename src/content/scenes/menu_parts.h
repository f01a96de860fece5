#pragma once

#include "content/theme/theme.h"

// What the title screen, the main menu and the options are put together from.
namespace qv {

class Ui_GameTip;
class Ui_StageSelect;
class Ui_TutorialPanel;

// Of "Sprites/Ui/Main".
SpritePtr MenuSprite(std::string_view name);

// The fighter, twice as large as the other pictures of the interface.
Image& AddFighter(Object& parent, std::string name, float y);
// The flame of such a fighter.
Image& AddExhaust(Image& fighter, std::string name);

// Each of these starts hidden.
struct QuitQuestion {
    Object& root;
    Text& question;
    Button& yes;
    Button& no;
    Button& moreGames;
};
QuitQuestion AddQuitQuestion(Object& parent, std::string name);
Ui_StageSelect& BuildStagePanel(Object& parent);
Ui_TutorialPanel& BuildHowToPlay(Object& parent);
Ui_GameTip& BuildTipsList(Object& parent);

}  // namespace qv
