/*
 * Builds the stage selection panel, with planets behind a scrolling list, arrows, and a title bar
 * with the back button. The list is left empty: the panel gets BuildStageButton as a function that
 * furnishes one stage button, and the list's content object to hold them. The content's height is
 * worked out here from the number of stages, so it must agree with the pitch and columns that
 * Ui_StageSelect uses.
 */
#include "content/scenes/menu_parts.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/data/globals.h"
#include "ui/menu/ui_stage_select.h"

namespace qv {
namespace {

using namespace theme;

constexpr float kPitch = Ui_StageSelect::kPitch;
// Whole division drops a remainder, so the number of stages must be a multiple of the columns, or
// the list is a row too short.
constexpr int kRows = GlobalState::FinalStage / Ui_StageSelect::kColumns;
// Above the first row, for the stars of the row that the list opens on, which stand out over the frames' tops.
constexpr float kStarRoom = 20;
constexpr float kContentHeight = kRows * kPitch + kStarRoom;

// Fills an object that the caller has made. Each button comes out in the place of the first stage,
// so the caller has to move the others.
void BuildStageButton(Object& root) {
    // The outlines leave room around the frame for the cleared stage's star.
    constexpr Vec2 kOutlineSize{176, 176};
    // The first column of four lies 1.5 pitches left of the centre. Vertically it is half the
    // content's height up, then down by the star room and half a pitch to the middle of the first
    // row.
    Put(root, Center(-1.5f * kPitch, (kContentHeight - kPitch) / 2 - kStarRoom, {128, 128}));
    AddColor(root, "Backing", Fill({8, 8}), kNight);
    auto& button = root.Add<Button>();
    button.TargetGraphic = AddImage(root, "Outline", Center(0, 0, kOutlineSize), MenuSprite("stage_02"));
    button.Colors.disabledColor = {0.3f, 0.3f, 0.4f, 1};
    // The labels hang under the face, so they sink with it when the button is pressed.
    button.Face = AddBox(root, "Face");
    button.SinkDepth = 4;
    AddLabel(*button.Face, "Label", Center(0, -30), "", kCaption);
    AddLabel(*button.Face, "Number", Center(0, 0, {100, 48}), "", kHeading);
}

}  // namespace

Ui_StageSelect& BuildStagePanel(Object& parent) {
    Object& root = AddBox(parent, "StagePanel");
    root.SetActive(false);
    // Activating the panel is not enough to show it; its alpha must be raised as well.
    root.Add<CanvasGroup>().Alpha = 0;
    auto& panel = root.Add<Ui_StageSelect>();
    panel.StageBtnPrefab = BuildStageButton;

    // A strip of no height, as wide as the design, on which the planets all start at the left end.
    panel.PlantObj = AddBox(root, "PlantObj", Center(0, -120, {kDesignSize.x, 0}));
    for (const char* planet : {"planet_1", "planet_2", "planet_3"}) {
        AddImage(*panel.PlantObj, planet, Left(0, 0), MenuSprite(planet));
    }

    // The planets drift around the list, never through it.
    const Rect listEdges{{-336, 96}, {336, -192}};
    constexpr float kBackingMargin = 12;
    // The backing is 12 larger than the list at the left, right and bottom, but level with it at
    // the top.
    Stretch(AddInset(root, "ListBacking", Fill()).Self(), {0.5f, 0}, {0.5f, 1},
            {listEdges.min - kBackingMargin, listEdges.max + Vec2(kBackingMargin, 0)});
    ScrollView& list = AddScrollView(root, "StageScrollRect", Fill(), kContentHeight);
    // The width is fixed at 672 and the height follows the parent: at 1000 units high, the list
    // gets 1000 - 96 - 192 = 712.
    Stretch(list.Self(), {0.5f, 0}, {0.5f, 1}, listEdges);
    panel.StageScrollRect = list;
    panel.StageScrollBar = list.Bar;
    panel.ScrollViewContentObj = list.Content;
    panel.UpArrowObj = AddImage(root, "UpArrowObj", Top(0, 156), Icon("arrow_up")).Self();
    panel.DownArrowObj = AddImage(root, "DownArrowObj", Bottom(0, 56), Icon("arrow_down")).Self();
    panel.BackBtn = AddTitleBar(root, "TitleBar", "SELECT STAGE").back;
    return panel;
}

}  // namespace qv
