/*
 * Drives the game with random acts while a hook checks the invariants after each frame. RunMonkey
 * makes one Monkey for the whole run and lets it act until the time is up. A broken invariant
 * throws out of whatever act is under way, and the Monkey's destructor takes the hook off as the
 * error passes.
 */
#include "playtest/monkey.h"

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "foundation/data/globals.h"
#include "playtest/autoplay.h"
#include "playtest/invariants.h"
#include "playtest/names.h"
#include "playtest/observe.h"
#include "playtest/playtest.h"

namespace qv {
namespace {

class Monkey {
public:
    // The seed is one draw from the shared generator; later rolls come from the monkey's own, and
    // so does not disturb the shared sequence.
    explicit Monkey(Playtest& game) : _game(game), _rng(Random().Next()) {
        _game.AfterFrame = [this] { _invariants.Check(); };
    }
    ~Monkey() { _game.AfterFrame = {}; }
    // The hook holds `this`, so a copy would leave it pointing at the first monkey, and the copy's
    // end would unhook it.
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    void Act() {
        // Of 100 rolls 30 press, 30 swipe, 12 tap, 4 drag, 4 go back, 1 switches away, 2 upset the
        // services and 17 push on.
        const int roll = _rng.Int(0, 100);
        if (roll < 30) {
            PressButton();
        } else if (roll < 60) {
            _game.Swipe(static_cast<InputDirection>(_rng.Int(0, kCountOf<InputDirection>)));
        } else if (roll < 72) {
            TapAnywhere();
        } else if (roll < 76) {
            _game.Drag(AnyPoint(), AnyPoint());
        } else if (roll < 80) {
            _game.Back();
        } else if (roll < 81) {
            SwitchAway();
        } else if (roll < 83) {
            UpsetServices();
        } else {
            PushTheGameOn();
        }
        // Mostly in a hurry, which is when things go wrong.
        _game.Wait(_rng.Int(0, 4) == 0 ? _rng.Float(0, 2) : _rng.Float(0, 0.1f));
    }

private:
    Vec2 AnyPoint() { return Screen::Size() * Vec2{_rng.Float(), _rng.Float()}; }

    void PressButton() {
        const std::vector<std::string> buttons = ReachableButtons();
        // Index needs something to choose from, so a screen without buttons gets a tap instead.
        if (buttons.empty()) return TapAnywhere();
        const std::string& name = buttons[_rng.Index(buttons.size())];
        // Left to itself the monkey would spend its life on the pause page.
        if (name != "SettingBtn" || _rng.Int(0, 8) == 0) _game.Tap(name);
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        // One or two taps, both on the same point.
        for (int taps = _rng.Int(1, 3); taps > 0; --taps) _game.Tap(point);
    }

    void SwitchAway() {
        _game.Background();
        _game.Wait(_rng.Float(0, 1));
        _game.Foreground();
    }

    void UpsetServices() {
        // A reference to the running host's settings, so changes last until the next upset. Each
        // is drawn anew, so a failure can also clear up.
        Settings& settings = _game.Host.core.settings;
        settings.adverts.failLoads = _rng.Int(0, 4) == 0;
        settings.games.failSignIn = _rng.Int(0, 4) == 0;
        settings.device.networkReachable = _rng.Int(0, 4) != 0;
    }

    // Random input alone would seldom clear a stage or come by a skill.
    void PushTheGameOn() {
        // Outside live play this act does nothing, and only the wait in Act follows.
        if (!CurrentBoard() || CurrentSceneName() != "Play" || Globals.IsPauseGame || Globals.IsChangeScene) return;
        if (_rng.Int(0, 3) == 0) _game.Grant(static_cast<SkillType>(_rng.Int(0, kCountOf<SkillType>)));
        Autoplay(_game).Run(_rng.Float(0, 6));
    }

    Playtest& _game;
    Rng _rng;
    Invariants _invariants;
};

}  // namespace

void RunMonkey(Playtest& game, float seconds) {
    Monkey monkey(game);
    // The clock is read between acts, so the last one may run past the end.
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) monkey.Act();
}

}  // namespace qv
