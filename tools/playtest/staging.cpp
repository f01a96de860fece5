/*
 * Brings about events and screens on demand, by waiting for them, by damaging an enemy or by
 * calling panels and the presenter directly. Each entry point looks up what it needs in the
 * running scene and throws PlaytestError if it is not there.
 */
#include "playtest/staging.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/scene/world.h"
#include "platform/device.h"
#include "platform/presenter.h"
#include "playtest/observe.h"
#include "playtest/playtest.h"
#include "shooter/field/enemy.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "ui/menu/main_ui_btn_type.h"
#include "ui/menu/ui_main.h"
#include "ui/upgrade/ui_fighter_info.h"
#include "ui/upgrade/ui_unlock_panel.h"

namespace qv {
namespace {

template <class Panel>
Panel& HiddenPanel() {
    // Searches with Search::All, since the panels wanted here are usually not showing yet.
    const auto panel = FindInWorld<Panel>(Search::All);
    if (!panel) throw PlaytestError("this scene has no such panel");
    return *panel;
}

EnemyAbility AbilityNamed(std::string_view name) {
    using enum EnemyAbility;
    // The keys repeat the enumerators letter for letter, "Seperate" and "FireIceBullt" included,
    // and case matters.
    const std::map<std::string_view, EnemyAbility> kAbilities = {
        {"Big", Big},   {"Seperate", Seperate},   {"SpeedUp", SpeedUp},
        {"HpUp", HpUp}, {"IronBlock", IronBlock}, {"FireIceBullt", FireIceBullt}};
    if (!kAbilities.contains(name)) throw PlaytestError(fmt::format("there is no ability \"{}\"", name));
    return kAbilities.at(name);
}

}  // namespace

void WaitUntilSeen(Playtest& game, std::string_view word) {
    const auto hasWord = [word](const std::string& text) { return text.find(word) != std::string::npos; };
    // A reachable control settles it before the texts are searched. Texts match on any part:
    // "Over" is found in "Game Over". The wait has WaitUntil's default limit.
    if (!game.WaitUntil([&] { return ReachablePoint(word) || std::ranges::any_of(VisibleWords(), hasWord); })) {
        throw PlaytestError(fmt::format("\"{}\" never came", word));
    }
}

void SlayEnemy(std::string_view ability) {
    const EnemyAbility wanted = AbilityNamed(ability);
    if (!CurrentField()) throw PlaytestError("no game is running");
    for (const auto& enemy : CurrentField()->EnemyMgr->Self().FindAllInChildren<Enemy>()) {
        // Deals exactly the hit points that are left, through the same Damaged call that takes any
        // amount, and returns at once so that one enemy is hit.
        if (HasAbility(enemy->EnemyCharacteristic.Ability, wanted)) return enemy->Damaged(enemy->Hp.Value());
    }
    throw PlaytestError("no enemy has that ability");
}

// The panel sights need a scene that contains their panel, and the notices need none. "NoAdverts"
// and "StorePage" show nothing by themselves: they change the live settings, which stay changed
// for the rest of the run.
void ShowRareSight(Playtest& game, std::string_view name) {
    if (name == "UnlockPanel") {
        HiddenPanel<Ui_UnlockPanel>().ShowUnlockPanel(MainUiBtnType::HardBtn);
    } else if (name == "FighterInfo") {
        auto& info = HiddenPanel<Ui_FighterInfo>();
        // The panel is made active before it is filled in.
        info.SetActive(true);
        info.SetFighterInfo(1);
    } else if (name == "Gift") {
        HiddenPanel<Ui_Main>().GrantReward("250");
    } else if (name == "NoAddress") {
        Device().presenter.Notify(Notice::NoAddress);
    } else if (name == "DamagedSave") {
        Device().presenter.Notify(Notice::SaveDamaged);
    } else if (name == "FailedSave") {
        Device().presenter.Notify(Notice::SaveFailed);
    } else if (name == "FailedLink") {
        Device().presenter.Notify(Notice::LinkFailed);
    } else if (name == "Copied") {
        Device().presenter.Notify(Notice::CopiedToClipboard);
    } else if (name == "NoAdverts") {
        game.Host.core.settings.adverts.failLoads = true;
    } else if (name == "StorePage") {
        game.Host.core.settings.identity.packageName = "a.quarn.vexmere";
        game.Host.core.settings.addresses.storePage = "https://store.invalid/{0}";
    } else {
        throw PlaytestError(fmt::format("there is no sight \"{}\"", name));
    }
}

}  // namespace qv
