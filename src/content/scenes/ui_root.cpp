/*
 * Makes the interface pieces that scenes have in common: the screen canvas with its manager, a
 * hidden message window, the lasting backdrop and a still sky.
 */
#include "content/scenes/ui_root.h"

#include "content/theme/theme.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas_group.h"
#include "ui/panels/ui_popup.h"
#include "ui/ui_manager.h"

namespace qv {

using namespace theme;

UiRoot AddUiRoot(Object& scene) {
    Object& root = scene.AddChild("UiManager");
    Object& canvas = AddCanvas(root, "Canvas", kScreenSortingOrder).Self();
    canvas.Add<CanvasGroup>();
    return {root.Add<UiManager>(), canvas};
}

Ui_Popup& AddMessagePopup(Object& parent, std::string name, Vec2 size) {
    const Popup frame = AddPopup(parent, std::move(name), size);
    frame.root.SetActive(false);
    auto& popup = frame.root.Add<Ui_Popup>();
    popup.PopupText = AddLabel(frame.window, "PopupText", Fill({40, 40}), "");
    return popup;
}

void AddBackdrop() {
    // The check goes by name: a later call finds the backdrop only while an object called
    // "Background" exists.
    if (!FindObject("Background")) LoadTemplate("Prefab/Object/Background").Instantiate();
}

Image& AddStillSky(Object& parent, std::string name) {
    // The star layers are children of the backing, so hiding or moving the returned image takes
    // the whole sky along.
    Image& backing = AddColor(parent, std::move(name), Fill(), kInk);
    for (const std::string layer : {"nebula", "stars_far"}) {
        AddImage(backing.Self(), layer, Fill(), LoadSprite("Sprites/Background/" + layer)).Type = ImageType::Tiled;
    }
    return backing;
}

}  // namespace qv
