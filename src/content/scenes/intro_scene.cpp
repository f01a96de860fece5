/*
 * Builds the title view and the opening story on two canvases, both driven by one Ui_Intro on the
 * root. The title canvas lies in the world, and the second one holds the story and the quit
 * question. The root object is made here by hand, with UiManager beside Ui_Intro. The touch
 * prompt, the footer and the story picture start hidden, and the story text starts empty.
 */
#include <fmt/format.h>

#include "content/scenes/menu_parts.h"
#include "content/scenes/menu_scenes.h"
#include "content/scenes/ui_root.h"
#include "engine/assets/clip.h"
#include "engine/assets/material.h"
#include "engine/render/animator.h"
#include "engine/widgets/canvas_group.h"
#include "ui/menu/ui_intro.h"
#include "ui/ui_manager.h"

namespace qv {
namespace {

using namespace theme;

// The camera rises from the planet and closes in until this part of the world fills the screen.
Object& AddFinalView(Object& canvas) {
    // Applies to everything below the view: the logo at y 320 ends up 192 above its centre.
    constexpr float kScale = 0.6f;
    constexpr float kLift = 0.27f;  // of the first view's height
    Object& view = AddBox(canvas, "Title");
    view.SetLocalScale(kScale);
    // On a canvas 1280 high this raises the view by 345.6.
    view.SetAnchoredY(kLift * canvas.Size().y);
    return view;
}

void AddSwarm(Object& title) {
    struct Scout {
        const char* clip;
        Vec2 position;
    };
    // The heights 60, 104, 120, 104 and 60 make an arch. The images get no sprite of their own,
    // since the clip's frames supply it.
    for (const auto& [clip, position] :
         {Scout{"enemy_2_red", {-232, 60}}, Scout{"enemy_1_green", {-120, 104}}, Scout{"enemy_4_purple", {0, 120}},
          Scout{"enemy_3_blue", {120, 104}}, Scout{"enemy_5_orange", {232, 60}}}) {
        Image& image = AddImage(title, "Scout", Center(position.x, position.y, {60, 60}), nullptr);
        image.Self().Add<Animator>(LoadClip(fmt::format("Animation/Enemy/{}", clip)));
    }
}

void AddTitle(Object& canvas, Ui_Intro& intro) {
    // The picture keeps a ratio of 2.4 and is at least 960 wide: a canvas 720 wide gives 960 by
    // 400, one 1200 wide gives 1200 by 500. Centred half its height up, it rests on the bottom
    // edge. It hangs on the canvas, so the title's scale does not touch it.
    const float width = std::max(canvas.Size().x, 960.0f);
    const float height = width / 2.4f;
    AddImage(canvas, "Horizon", Bottom(0, height / 2, {width, height}), MenuSprite("horizon"));

    Object& title = AddFinalView(canvas);
    AddImage(title, "Planet", Left(70, -250), MenuSprite("planet_1"));
    AddImage(title, "Planet", Right(70, -130), MenuSprite("planet_2"));
    AddImage(title, "Logo", Center(0, 320), MenuSprite("logo"));
    AddSwarm(title);
    intro.Player = AddFighter(title, "Player", -140);
    // The flame's clip is put together from two sprites here, not loaded by name as the scouts'
    // clips are.
    const auto flicker = std::make_shared<Clip>(Clip{"", {MenuSprite("fire_01"), MenuSprite("fire_02")}, 12, true});
    AddExhaust(*intro.Player, "Exhaust").Self().Add<Animator>(flicker);

    intro.TouchtheScreenText = AddLabel(title, "TouchtheScreenText", Center(0, -420), "TOUCH THE SCREEN", kHeading);
    intro.TouchtheScreenText->SetActive(false);
    intro.Footer = AddLabel(title, "Footer", Bottom(0, 64), "SLIDE. MERGE. FIRE.", kNumber.Colored(kSilver)).Self();
    intro.Footer->SetActive(false);
}

void AddStory(Object& canvas, Ui_Intro& intro) {
    intro.StoryImg = AddImage(canvas, "StoryImg", Center(0, 120), LoadSprite("Sprites/Ui/Intro/op_01"));
    intro.StoryImg->Material = MakeMaterial(Shader::Flash);
    intro.StoryImg->SetActive(false);
    intro.StoryText = AddLabel(canvas, "StoryText", Center(0, -320, {608, 240}), "", kBody.Aligned(Align::TopLeft));
    intro.StoryText->LineSpacing = 1.75f;
    intro.StoryBackBtn = AddIconButton(canvas, "StoryBackBtn", TopLeft(64, 64), Icon("back"));
}

}  // namespace

void BuildIntroScene(Object& scene) {
    AddBackdrop();
    Object& root = scene.AddChild("UiManager");
    auto& intro = root.Add<Ui_Intro>();
    root.Add<UiManager>().IntroUi = intro;

    // The first group under the root, and so the one that scene changes fade.
    Object& world = AddCanvas(root, "TitleCanvas", kScreenSortingOrder, CanvasSpace::World).Self();
    intro.TitleCanvasGroup = world.Add<CanvasGroup>();
    AddTitle(world, intro);

    // This canvas is outside the world one, so fading TitleCanvasGroup leaves the story and the
    // question alone.
    Object& canvas = AddCanvas(root, "Canvas", kScreenSortingOrder).Self();
    AddStory(canvas, intro);
    const QuitQuestion quit = AddQuitQuestion(canvas, "QuitPanel");
    intro.QuitPanel = quit.root;
    intro.QuestionText = quit.question;
    intro.YesBtn = quit.yes;
    intro.NoBtn = quit.no;
    intro.MoreGamesBtn = quit.moreGames;
}

}  // namespace qv
