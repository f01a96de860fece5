#pragma once

#include "services/sdk/more_button.h"
#include "services/sdk/more_manager.h"

namespace qv::QZ {

// Twelve of the publisher's games, in pictures that come from its list.
class UIMoregames : public Component {
public:
    // The places of the list's pictures, in canvas units; the backdrop fills the canvas.
    static constexpr Vec2 kGameSize{176, 176};
    static constexpr Vec2 kWideButtonSize{296, 96};
    static constexpr Vec2 kCloseButtonSize{80, 80};

    // In row order.
    std::array<Ref<MoreButton>, MoreManager::kShownGames> _moreBtns;
    Vec2 ButtonPitch{0};
    Ref<Image> BackgroundImg;
    Ref<Image> CloseImg;
    Ref<Image> MoreImg;
    Ref<Image> StartImg;

private:
    void OnEnable() override;
    void OnStart() override;
    Vec2 PlaceOf(int index) const;
};

}  // namespace qv::QZ
