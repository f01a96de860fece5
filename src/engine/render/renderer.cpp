/*
 * Draws one frame: it clears the framebuffer, readies the atlas and batch, and hands the draw list
 * a painter set up with the main camera. The batch and atlas live as long as the renderer and are
 * reused from frame to frame.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/core/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/batch.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/scene/camera.h"

namespace qv {
namespace {

void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A software rasteriser pays for a scissored clear as for a layer, so there is one only where it shows.
void ClearFrame(const PixelRect& viewport, Color background) {
    const bool hasBars = viewport.x > 0 || viewport.y > 0;
    // `glClear` ignores the viewport, so this clear also paints the bars; the scissor test
    // confines the second one.
    ClearTo(hasBars ? kBlack : background);
    if (!hasBars || Vec3(background) == Vec3(kBlack)) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    ClearTo(background);
    // The test is context state and would otherwise also cut off later drawing.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

struct Renderer::Parts {
    // Must stay above the atlas, which is built with a reference to it; members are destroyed in
    // reverse order.
    Batch batch;
    Atlas atlas{batch};
    DrawList drawList;
};

Renderer::Renderer() : _parts(std::make_unique<Parts>()) {}

// Defined here because `unique_ptr` needs the complete `Parts` to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw(const PixelRect& viewport) {
    const Camera& camera = Camera::Main();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    ClearFrame(viewport, camera.BackgroundColor);
    _parts->atlas.BeginFrame();
    _parts->batch.Begin(Screen::Size());

    // The last argument is window pixels per screen unit: a viewport 1080 high for a screen height
    // of 360 gives 3.
    Painter painter(_parts->atlas, _parts->batch, static_cast<float>(viewport.height) / Screen::Size().y);
    painter.WorldToScreen = camera.WorldToScreenMatrix();
    _parts->drawList.Draw(painter);
    _parts->batch.Flush();
}

int Renderer::DrawCalls() const {
    return _parts->batch.DrawCalls();
}

}  // namespace qv
