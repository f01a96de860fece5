/*
 * Fills the more-games screen each time it is enabled: it asks MoreManager for the games and the
 * names of the decorating pictures, then lays out and dresses the buttons. A picture that cannot
 * be had leaves its image as it was, with the caption still standing in. While the screen runs,
 * the back key leaves it.
 */
#include "services/sdk/ui_moregames.h"

#include "engine/core/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "foundation/data/globals.h"

namespace qv::QZ {
namespace {

// False, and the image keeps what it had, when the file is no picture. A file shown twice shares one.
bool Show(Image& image, const std::string& file) {
    const SpritePtr picture = MoreManager::Instance().PictureOf(file);
    if (!picture) return false;
    image.Sprite = picture;
    image.Type = ImageType::Simple;
    image.Tint = kWhite;
    // What stood in for the picture.
    for (Object* caption : image.Self().Children()) caption->SetActive(false);
    return true;
}

void ShowAtOwnSize(Image& image, const std::string& file) {
    // The size is taken only from a picture that was really set; otherwise the image keeps the
    // size it had.
    if (Show(image, file)) image.SetNativeSize();
}

void ShowGame(MoreButton& button, const IconInfo& game, const MoreEtcImgInfo& decorations) {
    constexpr float kInstalledAlpha = 0.2941f;
    const bool isInstalled = game.nExist == ZELA_EXIST::_exist;
    ShowAtOwnSize(*button._imgShadow, decorations.strBtnbackfile);
    ShowAtOwnSize(*button._imgIcon, game.strImgfile);
    button.packageInfo = game.strPackage;
    // Must follow the icon's Show, which sets the tint to plain white and would undo the fading of
    // an installed game.
    button._imgIcon->Tint = WithAlpha(kWhite, isInstalled ? kInstalledAlpha : 1);
    button._imgGotIt->SetActive(isInstalled);
    if (isInstalled) ShowAtOwnSize(*button._imgGotIt, decorations.strGotitfile);
}

}  // namespace

void UIMoregames::OnEnable() {
    std::array<IconInfo, MoreManager::kShownGames> games;
    MoreEtcImgInfo decorations;
    MoreManager::Instance().getIconlist(games, decorations);
    Show(*BackgroundImg, decorations.strBackgroundfile);
    for (int i = 0; i < MoreManager::kShownGames; ++i) {
        _moreBtns[i]->Self().SetAnchoredPosition(PlaceOf(i));
        ShowGame(*_moreBtns[i], games[i], decorations);
    }
    Show(*CloseImg, decorations.strXbtnfile);
    Show(*MoreImg, decorations.strMorebtnfile);
    Show(*StartImg, decorations.strStartbtnfile);
}

void UIMoregames::OnStart() {
    Renderer::TextureLimit = 0;
    EveryFrame([] {
        // The scene change is tested first, so the key is not taken from the input while one is
        // under way.
        if (!Globals.IsChangeScene && Input().TakeKeyDown(Key::Back)) LeaveMoreGames();
    });
}

Vec2 UIMoregames::PlaceOf(int index) const {
    // Centres the grid on the origin. With 3 columns there are 12 / 3 = 4 rows and the middle is
    // (1, 1.5); index 4 is column 1, row 1, so it lands at (0, 0.5) pitches. The y is negated
    // because rows count downwards.
    const int columns = MoreManager::Instance().m_cScreen == ZELA_SCREEN::_col ? 3 : 6;
    const Vec2 middle = Vec2(columns - 1, MoreManager::kShownGames / columns - 1) * 0.5f;
    return (Vec2(index % columns, index / columns) - middle) * ButtonPitch * Vec2(1, -1);
}

}  // namespace qv::QZ
