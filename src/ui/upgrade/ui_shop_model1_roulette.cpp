/*
 * Draws the item to raise and plays the selector's run towards it. The item is fixed before the
 * run starts, so the hops are only for show, and the end comes from SelectRandomTimer, not from
 * the last hop. SkipRoulette moves that same timer forward, so a skipped run ends through the same
 * listener.
 */
#include "ui/upgrade/ui_shop_model1.h"

#include <algorithm>
#include "engine/core/random.h"
#include "engine/reactive/timers.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "foundation/core/utilities.h"

namespace qv {

int Ui_ShopModel1::GetRandomItem(Levels itemArry, int allItemLevel, int maxItemLevel) const {
    // With no item below the maximum the loop under it would never end. Redrawing shares a full
    // item's weight among the others in proportion.
    if (allItemLevel >= maxItemLevel * std::ssize(itemArry)) return -1;
    int item = -1;
    while (item < 0 || itemArry[item] >= maxItemLevel) item = Utilities::GetPercent(_itemPercent);
    return item;
}

void Ui_ShopModel1::MoveSelectImgOfItem(int selectItemIdx, float startDuration, float endDuration, int moveNum,
                                        Action onComplete) {
    SelectImg->SetActive(true);
    Background->SetActive(true);

    const float half = static_cast<float>(moveNum) * 0.5f;
    // Ui_Skill passes 0.01, 0.8 and 20, so half is 10 and growth 0.079. The 19 hops end at 3.034
    // s, and a last step of 0.721 s puts the landing at 3.755 s.
    const float growth = (endDuration - startDuration) / half;
    float step = startDuration;
    float clock = 0;
    _moveSelectImgDisposables.clear();
    for (int hop = 0; hop < moveNum - 1; ++hop) {
        clock += step;
        _moveSelectImgDisposables.push_back(
            After(this, clock, [this] { PlaceSelector(CosmeticRandom().Index(ItemBtns.size())); }));
        if (static_cast<float>(hop) >= half) step += growth;
    }

    SelectRandomTimer.Duration = clock + step;
    SelectRandomTimer.IsUpdate = true;
    SelectRandomTimer.OnComplete.AddListener(this, [this, selectItemIdx, onComplete = std::move(onComplete)] {
        PlaceSelector(selectItemIdx);
        onComplete();
        // Reset only after onComplete, which reads the delay that SkipRoulette may have set to 0.
        _selectItemDelay = kSelectItemDelay;
        SelectRandomTimer.OnComplete.RemoveAllListeners();
    });
}

void Ui_ShopModel1::PlaceSelector(std::size_t idx) const {
    SelectImg->SetPosition(ItemBtns[idx]->Position());
}

void Ui_ShopModel1::SkipRoulette() {
    constexpr float kLastStretch = 0.1f;
    _selectItemDelay = 0;
    // The maximum keeps a run already in its last 0.1 s from being set back.
    SelectRandomTimer.NowTime = std::max(SelectRandomTimer.NowTime, SelectRandomTimer.Duration - kLastStretch);
    for (const Subscription& hop : _moveSelectImgDisposables) hop.Cancel();
    _moveSelectImgDisposables.clear();
}

}  // namespace qv
