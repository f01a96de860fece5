/*
 * Lays out the tips as lines of text from a pool, top to bottom. SetTip returns the old lines,
 * splits each localized tip into parts and places them by estimated height; closing returns the
 * lines again through OnCloseTip and OnRemoveTip.
 */
#include "ui/panels/ui_game_tip.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/media/audio_manager.h"
#include "ui/panels/help_markup.h"

namespace qv {
namespace {

// Needs a non-empty part, as it skips the first character so that a leading line break adds no
// height. No further break gives 45, one gives 45 + 15 * 2 = 75.
float HeightOf(std::string_view part) {
    constexpr float kBase = 45;
    constexpr float kPerLine = 15;
    const auto breaks = std::count(part.begin() + 1, part.end(), '\n');
    return breaks == 0 ? kBase : kBase + kPerLine * static_cast<float>(breaks + 1);
}

}  // namespace

Ui_GameTip::Ui_GameTip() {
    OnCloseTip.AddListener(this, [this] { OnRemoveTip.Invoke(); });
    OnRemoveTip.AddListener(this, [this] { RemoveLines(); });
}

void Ui_GameTip::OnStart() {
    BackBtn->OnClick.AddListener(this, [this] {
        PlayClickSound();
        OnCloseTip.Invoke();
    });
    EveryFrame([this] {
        if (Input().TakeKeyHeld(Key::Back)) OnCloseTip.Invoke();
    });
    SetTip();
}

void Ui_GameTip::SetTip() {
    constexpr float kTipGap = 30;
    // Created on first use, because the menu can call SetTip before OnStart has run.
    if (!TipPooling) TipPooling = std::make_unique<ObjectPooling<Ui_TipLine>>(*ScrollViewContent, TipElementPrefab);
    OnRemoveTip.Invoke();

    float y = kFirstLineY;
    for (const std::string& cell : LocalizedColumn("game_tip")) {
        const std::string tip = WithHelpMarkup(cell, "<color=#FFEE00>");
        // Each hyphen starts a new line, so one inside a sentence would split it.
        for (std::string_view part : Split(tip, '-')) {
            if (part.empty()) continue;
            AddLine(part, y);
            y -= HeightOf(part);
        }
        y -= kTipGap;
    }
    // y has run downward, so the sum is negated: a parent at -900 and y at -600 give a height of
    // 1500.
    TipContentRect->SetSize({TipContentRect->Size().x, -(ScrollViewContent->AnchoredPosition().y + y)});
}

void Ui_GameTip::AddLine(std::string_view part, float y) {
    constexpr float kFontSize = 24;
    constexpr float kHeadingShift = 30;
    // A part that opens with a tag counts as a heading, with no bullet and set 30 to the left.
    const bool isHeading = part.starts_with('<');
    Ui_TipLine& line = TipPooling->Rent();
    line.BulletText->FontSize = line.TipText->FontSize = kFontSize;
    line.BulletText->SetActive(!isHeading);
    line.Self().SetAnchoredPosition({line.DefaultX - (isHeading ? kHeadingShift : 0), y});
    line.TipText->SetText(part);
    Tips.emplace_back(line);
}

void Ui_GameTip::RemoveLines() {
    for (const auto& line : Tips) TipPooling->Return(*line);
    Tips.clear();
}

}  // namespace qv
