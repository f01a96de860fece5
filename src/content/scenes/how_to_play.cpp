/*
 * Builds the tutorial panel: a yes-or-no proposal and a book of pages, both under one hidden root
 * that carries Ui_TutorialPanel. The helpers fill that component's fields with the objects they
 * make. Within the root the proposal is left active and the book is not, so showing the root shows
 * the proposal first. The book holds three page views side by side behind a clip mask, with the
 * dots and the marker for the current page below.
 */
#include "content/scenes/menu_parts.h"
#include "engine/widgets/clip_mask.h"
#include "foundation/data/globals.h"
#include "ui/panels/ui_tutorial_panel.h"

namespace qv {
namespace {

using namespace theme;

void AddProposal(Object& root, Ui_TutorialPanel& panel) {
    const auto [dialog, window] = AddPopup(root, "ProposeObj", {624, 400});
    panel.ProposeObj = dialog;
    AddLabel(window, "Title", Top(0, 76), "HOW TO PLAY", kTitle.Sized(40));
    panel.ProposeText = AddLabel(window, "ProposeText", Top(0, 180, {544, 112}), "");
    panel._yesBtn = AddButton(window, "_yesBtn", Bottom(-136, 92, {256, 88}), "YES", ButtonColor::Green);
    panel._noBtn = AddButton(window, "_noBtn", Bottom(136, 92, {256, 88}), "NO", ButtonColor::Steel);
}

Object& AddSendOff(Object& page) {
    Object& box = AddBox(page, "SendOff");
    box.SetActive(false);
    AddImage(box, "Glow", Center(0, 230), ThemeSprite("glow")).Tint = WithAlpha(kCyan, 0.6f);
    AddImage(box, "Fighter", Center(0, 230, {152, 152}), LoadSprite("Sprites/Object/Player/player_01"));
    Object& prize = AddInset(box, "Prize", Center(0, -200, {480, 176})).Self();
    AddImage(prize, "Coins", Left(100, 0, {128, 128}), Icon("coin_pile"));
    // Written once at build time: a TutorialMoney of 500 would read "+500".
    AddLabel(prize, "Amount", Right(160, 0, {272, 64}), "+" + std::to_string(Globals.TutorialMoney), kTitle);
    return box;
}

void AddPageView(Object& parent, float x) {
    Object& root = AddBox(parent, "Page", Center(x, 0));
    auto& view = root.Add<Ui_TutorialPage>();
    view.PageRectTransform = root;
    view.TitleText = AddLabel(root, "TitleText", Center(0, 376, {592, 56}), "", kHeading.Colored(kCyan));
    view.MainImg = AddImage(root, "MainImg", Center(0, 0), MenuSprite("help_01"));
    view.SubImg = AddImage(root, "SubImg", Center(0, 0), MenuSprite("help_enemy_01"));
    view.SendOff = AddSendOff(root);
    view.MainText = AddLabel(root, "MainText", Center(0, 0, {600, 160}), "", kBody);
    // Lines break only where the text itself breaks them.
    view.MainText->Wraps = false;
    view.MainText->LineSpacing = 1.5f;
}

void AddPages(Object& root, Ui_TutorialPanel& panel) {
    const auto [book, window] = AddPopup(root, "TutorialPanelObj", {672, 1120});
    book.SetActive(false);
    panel.TutorialPanelObj = book;
    AddLabel(window, "Title", Top(0, 72), "HOW TO PLAY", kTitle.Sized(32));
    panel._pageBackBtn = AddIconButton(window, "_pageBackBtn", TopRight(80, 76), Icon("close"), ButtonColor::Red);

    Object& carousel = AddBox(window, "Carousel", Fill({24, 0}));
    carousel.Add<ClipMask>();
    // One view rests in the middle and one waits a design width to either side. The mask hides
    // what lies outside the carousel, which is 624 wide (672 less 24 at both edges).
    for (const float side : {-1.0f, 0.0f, 1.0f}) AddPageView(carousel, side * kDesignSize.x);
    // Added to the carousel itself, after the views, so it lies over them and keeps its place when
    // they move.
    panel._tutorialOkBtn = AddButton(carousel, "_tutorialOkBtn", Bottom(0, 84, {240, 88}), "OK", ButtonColor::Green);
    panel._leftBtn =
        AddIconButton(window, "_leftBtn", BottomLeft(96, 84, {112, 88}), Icon("arrow_left"), ButtonColor::Blue);
    panel._rightBtn =
        AddIconButton(window, "_rightBtn", BottomRight(96, 84, {112, 88}), Icon("arrow_right"), ButtonColor::Blue);

    // The dots stop one space short of the right end of their range.
    constexpr float kDotsShift = 14;
    panel.TutorialPageImgParent = AddBox(window, "Dots", Bottom(kDotsShift, 164));
    // A recipe rather than an object: run on a dot, it adds the picture at the sprite's own size.
    panel.TutorialPageImg = [](Object& dot) { dot.Add<Image>(MenuSprite("page_02")).SetNativeSize(); };
    // The marker's parent has the same place as the dots' parent, so a position means the same in
    // both.
    Object& marker = AddBox(window, "Marker", Bottom(kDotsShift, 164));
    panel.TutorialNowPageImg = AddImage(marker, "TutorialNowPageImg", Center(0, 0), MenuSprite("page_01"));
}

}  // namespace

Ui_TutorialPanel& BuildHowToPlay(Object& parent) {
    Object& root = AddBox(parent, "TutorialPanel");
    root.SetActive(false);
    auto& panel = root.Add<Ui_TutorialPanel>();
    AddProposal(root, panel);
    AddPages(root, panel);
    return panel;
}

}  // namespace qv
