/*
 * Draws small scenes into an offscreen canvas and compares the pixels read back with expected
 * colours. A test places sprites, lines or particles, calls Draw, and then asks Shows about single
 * pixels, counted from the middle of the screen. Draw keeps a copy of the canvas, so a change to
 * the scene is not seen until the next Draw. Sizes are chosen so that edges fall on known pixels,
 * and many checks look at the pixels on both sides of an edge.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/material.h"
#include "engine/assets/sprite.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "platform/desktop/offscreen_canvas.h"

namespace qv {
namespace {

constexpr int kSide = 64;
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Rows of r, g, b, w, k (black) and '.', at four pixels to the texel.
SpritePtr Picture(const std::vector<std::string>& rows, SpriteLayout layout = {}) {
    const std::map<char, Color> colors{{'r', kRed},   {'g', kGreen}, {'b', kBlue},
                                       {'w', kWhite}, {'k', kBlack}, {'.', kTransparent}};
    // The first row sets the width, so all rows must be equally long. An unknown letter makes the
    // map's at throw.
    Bitmap bitmap({rows[0].size(), rows.size()});
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) bitmap.At(x, y) = colors.at(rows[y][x]) * 255.0f;
    }
    // A quarter of a texel to the unit makes each texel four units wide. This replaces any density
    // given in the layout.
    layout.texelsPerUnit = 0.25f;
    return MakeSprite(bitmap, layout);
}

// A world unit is a pixel, and the origin is the middle of the screen.
class RendererTest : public testing::Test {
protected:
    // The size is half the height of the view: 32 units up and 32 down fill the 64 pixels. The
    // engine member already exists here, as members are built before the constructor's body runs.
    RendererTest() { Camera::Main().OrthographicSize = kSide / 2; }

    static SpriteRenderer& Place(SpritePtr sprite, Vec3 position = Vec3(0), float scale = 1) {
        Object& object = Object::Create("Sprite");
        object.SetPosition(position);
        object.SetLocalScale(scale);
        return object.Add<SpriteRenderer>(std::move(sprite));
    }

    void Draw(PixelRect viewport = {0, 0, kSide, kSide}) {
        renderer.Draw(viewport);
        pixels = canvas.ReadPixels();
    }

    // Takes x to the right and y upwards, each from -32 to 31, where 0, 0 is the pixel just right
    // of and above the middle. The rows are stored from the top, so 0, 0 is row 31, column 32,
    // which starts at byte 4 * (31 * 64 + 32) = 8064.
    Color At(int x, int y) const {
        const auto* pixel = &pixels[4 * ((kSide / 2 - 1 - y) * kSide + kSide / 2 + x)];
        return Rgb(pixel[0], pixel[1], pixel[2]);
    }

    testing::AssertionResult Shows(int x, int y, Vec3 expected) const {
        const Color seen = At(x, y);
        // The tolerance is about five steps of a byte channel, enough for rounding in blending. A
        // failure prints the colour that was seen.
        if (glm::distance(Vec3(seen), expected) < 0.02f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << seen.r << ' ' << seen.g << ' ' << seen.b;
    }

    // Built in this order and destroyed in reverse, so the renderer goes while its canvas and the
    // engine still exist.
    Engine engine{{.screenSize = {kSide, kSide}}};
    OffscreenCanvas canvas{{kSide, kSide}};
    Renderer renderer;
    std::vector<std::uint8_t> pixels;
};

TEST_F(RendererTest, DrawsTexelsUprightAndCrispInsideTheLetterbox) {
    Camera::Main().BackgroundColor = kWhite;
    Place(Picture({"rg", "b."}), Vec3(0), 2);
    // The 64 units now fit in 32 pixels, half a pixel to the unit. The picture is 2 texels * 4
    // units * scale 2 = 16 units, so it covers pixels -4 to 3. The view ends at 15, and pixel 16
    // is in the black border.
    Draw({16, 16, 32, 32});
    EXPECT_TRUE(Shows(-1, 0, kRed) && Shows(-4, 3, kRed) && Shows(0, 0, kGreen) && Shows(-1, -1, kBlue));
    EXPECT_TRUE(Shows(0, -1, kWhite) && Shows(-5, 0, kWhite) && Shows(15, 15, kWhite));
    EXPECT_TRUE(Shows(16, 0, kBlack));
}

TEST_F(RendererTest, KeepsATexelsWeightAtAnyOffsetScaleAndAngle) {
    // One white texel measures 4 * 0.85 = 3.4 pixels a side. However it is moved or turned, the
    // brightness summed over the screen should stay near its area, so it neither swells nor thins
    // as it crosses pixel edges.
    SpriteRenderer& dot = Place(Picture({"w.", ".."}), Vec3(0), 0.85f);
    for (const float angle : {0.0f, 20.0f, 45.0f}) {
        for (const float offset : {0.0f, 0.2f, 0.45f, 0.7f}) {
            dot.Self().SetRotation(angle);
            dot.SetPosition({offset, offset, 0});
            Draw();
            float weight = 0;
            // Steps by four bytes to read the red channel alone, which suffices for white on
            // black.
            for (std::size_t i = 0; i < pixels.size(); i += 4) weight += static_cast<float>(pixels[i]) / 255;
            EXPECT_NEAR(weight, 3.4f * 3.4f, 0.3f) << angle << ' ' << offset;
        }
    }
}

// The red picture is made for scale 2; its green and blue details have two and four times the texels.
TEST_F(RendererTest, DrawsTheDetailWhoseTexelsAreClosestToTheSpritesOwnAtTheDrawnScale) {
    // More texels at a proportionally higher density: each picture is 8 units wide whatever its
    // factor, so only the colour tells which one was drawn.
    const auto tinted = [](Color colour, int factor, SpriteLayout layout = {}) {
        layout.texelsPerUnit = 0.125f * static_cast<float>(factor);
        return std::make_shared<Sprite>(Bitmap(glm::ivec2(factor), Texel(colour * 255.0f)), layout);
    };
    auto sprite = tinted(kRed, 1, {.detailScale = 2});
    sprite->AddDetail(tinted(kGreen, 2));
    sprite->AddDetail(tinted(kBlue, 4));
    SpriteRenderer& renderer = Place(sprite);
    // The three fit best at scales 2, 4 and 8. The scales around each change are close calls by
    // ratio: 2.8 is nearer to 2 and 3 to 4, while 5.5 is nearer to 4 and 6 to 8.
    for (const auto& [scale, expected] : std::vector<std::pair<float, Vec3>>{
             {0.5f, kRed}, {2.8f, kRed}, {3, kGreen}, {4, kGreen}, {5.5f, kGreen}, {6, kBlue}, {16, kBlue}}) {
        renderer.Self().SetLocalScale(scale);
        Draw();
        EXPECT_TRUE(Shows(0, 0, expected)) << scale;
    }
    // The new sprite has no details, so nothing chosen for the old one may linger.
    renderer.Sprite = tinted(kWhite, 1);
    renderer.Self().SetLocalScale(2);
    Draw();
    EXPECT_TRUE(Shows(0, 0, kWhite));

    // A particle is drawn its size wide, whatever the width of its sprite: 8 is the red picture's own width.
    renderer.Self().SetActive(false);
    // Against a width of 8, the sizes 24 and 48 amount to scales 3 and 6, which choose the same
    // details as they did for the sprite.
    for (const auto& [size, expected] : std::vector<std::pair<float, Vec3>>{{8, kRed}, {24, kGreen}, {48, kBlue}}) {
        Object& burst = Object::Create("Burst");
        burst.Add<ParticleSystem>(ParticleSettings{.frames = {sprite}, .bursts = {{1}}, .lifetime = 9, .size = size});
        // The burst is emitted by a step, not by adding the system, so without it there would be
        // nothing to draw.
        engine.Step(Time::kLongestFrame);
        Draw();
        EXPECT_TRUE(Shows(0, 0, expected)) << size;
        burst.Destroy();
    }
}

// With order and depth equal, the later object in the tree covers the earlier. A smaller z brings
// red to the front, and a higher sorting order then outweighs the depth. Inactive objects and
// renderers without a sprite draw nothing.
TEST_F(RendererTest, SortsByOrderThenDepthThenTree) {
    SpriteRenderer& red = Place(Picture({"r"}));
    SpriteRenderer& green = Place(Picture({"g"}));
    Draw();
    EXPECT_TRUE(Shows(0, 0, kGreen));
    red.SetPosition({0, 0, -1});
    Draw();
    EXPECT_TRUE(Shows(0, 0, kRed));
    green.SortingOrder = 1;
    Draw();
    EXPECT_TRUE(Shows(0, 0, kGreen));
    green.SetActive(false);
    red.Sprite = nullptr;
    Draw();
    EXPECT_TRUE(Shows(0, 0, kBlack));
}

TEST_F(RendererTest, ShadesByMaterialInOneDrawCall) {
    struct Case {
        Material material;
        Color tint;
        Color materialTint;
        Vec3 expected;
    };
    // The default shader multiplies: red by the material tint is half red, and at alpha 0.5 over
    // blue that gives {0.25, 0, 0.5}. ColorTint adds the tint by its alpha, so a transparent one
    // leaves red as it is and half of green gives {1, 0.5, 0}. Additive keeps the blue behind and
    // adds red to it.
    const std::vector<Case> cases{
        {{Shader::Default}, {1, 1, 1, 0.5f}, {0.5f, 1, 1, 1}, {0.25f, 0, 0.5f}},
        {{Shader::GrayScale}, kWhite, kWhite, Vec3(0.3f)},
        {{Shader::ColorTint}, kTransparent, kWhite, kRed},
        {{Shader::ColorTint}, {0, 1, 0, 0.5f}, kWhite, {1, 0.5f, 0}},
        {{.shader = Shader::Flash, .flashAmount = 1}, kWhite, kWhite, kWhite},
        {{Shader::Additive}, kWhite, kWhite, {1, 0, 1}},
    };
    Camera::Main().BackgroundColor = kBlue;
    for (int i = 0; i < std::ssize(cases); ++i) {
        // Four pixels wide at a spacing of five, so neighbours never touch. The lower half is
        // transparent and must leave the background alone under every shader.
        SpriteRenderer& sprite = Place(Picture({"r", "."}), {5 * i, 0, 0});
        sprite.Material = std::make_shared<Material>(cases[i].material);
        sprite.Tint = cases[i].tint;
        sprite.MaterialTint = cases[i].materialTint;
    }
    Draw();
    for (int i = 0; i < std::ssize(cases); ++i) {
        EXPECT_TRUE(Shows(5 * i, 1, cases[i].expected)) << i;
        EXPECT_TRUE(Shows(5 * i, -2, kBlue)) << i;
    }
    // Differing shaders, tints and material values must not split the batch.
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

// The black texel is the rim, which must stay dark for the shape to read against the sky.
TEST_F(RendererTest, ATintThatLightsKeepsTheShadingAndTheRimAndReadsAsBrightAsItsHue) {
    for (const Shader shader : {Shader::Default, Shader::GrayScale}) {
        const bool isGray = shader == Shader::GrayScale;
        // Returns the middle pixels of the four texels in reading order: white, red, blue, black.
        // Destroying the sprite hides it at once, so the next picture is drawn alone.
        const auto litPixels = [&](Color tint) {
            SpriteRenderer& sprite = Place(Picture({"wr", "bk"}), Vec3(0), 2);
            sprite.Material = std::make_shared<Material>(Material{shader});
            sprite.Tint = tint;
            sprite.IsLitByTint = true;
            Draw();
            sprite.Self().Destroy();
            return std::array{At(-1, 0), At(0, 0), At(-1, -1), At(0, -1)};
        };
        const auto bright = litPixels({0.4f, 0.3f, 0, 1});
        // The same hue at a tenth of the strength must give the same pixels, since a lighting tint
        // counts by its hue and not by its brightness.
        const auto dark = litPixels({0.04f, 0.03f, 0, 1});
        for (int i = 0; i < 4; ++i) EXPECT_LT(glm::distance(bright[i], dark[i]), 0.02f) << isGray << ' ' << i;

        const auto [white, red, blue, rim] = dark;
        EXPECT_GT(white.r, white.b + 0.3f) << isGray;
        EXPECT_GT(white.r + white.g, red.r + red.g) << isGray;
        EXPECT_GT(red.r + red.g, blue.r + blue.g) << isGray;
        EXPECT_LT(std::max({rim.r, rim.g, rim.b}), 0.05f) << isGray;
        // Some of a picture's own colours show through; a grey one shows none, only the tint's hue.
        const auto hueOf = [](Color color) { return Vec3(color) / std::max(color.r, 1e-3f); };
        if (isGray) {
            EXPECT_LT(glm::distance(hueOf(red), hueOf(white)), 0.03f);
        } else {
            EXPECT_GT(blue.b, 0.3f);
        }
        EXPECT_EQ(renderer.DrawCalls(), 1) << isGray;
    }
}

TEST_F(RendererTest, OutlinesBeyondTheSpritesEdgeAndNotUnderIt) {
    SpriteRenderer& sprite = Place(Picture({"rr", "rr"}));
    sprite.SetAlpha(0.5f);
    sprite.Outline = {true, kGreen, 1};
    Draw();
    // The sprite covers -4 to 3 and the outline, one texel or four pixels wide, reaches 7. At
    // pixel 3 half red over black shows no green beneath, and the outline keeps its full strength
    // although the sprite is half transparent.
    EXPECT_TRUE(Shows(3, 0, {0.5f, 0, 0}) && Shows(4, 0, kGreen) && Shows(0, -8, kGreen) && Shows(8, 0, kBlack));
}

TEST_F(RendererTest, SlicesAndTiles) {
    SpriteRenderer& sprite = Place(Picture({"rgr", "gbg", "wgr"}, {.border = glm::ivec4(1)}));
    sprite.Mode = DrawMode::Sliced;
    // Covers -24 to 23 across and -12 to 11 up. The corners keep their four pixels, so the left
    // one ends at -21 and the right one starts at 20, while the edges and the middle stretch
    // between them.
    sprite.Size = {48, 24};
    Draw();
    EXPECT_TRUE(Shows(-21, -9, kWhite) && Shows(-20, -9, kGreen) && Shows(19, 7, kBlue) && Shows(20, 8, kRed));

    sprite.Sprite = Picture({"rgbw"});
    sprite.Mode = DrawMode::Tiled;
    sprite.Material = MakeMaterial();
    // Whole turns drop out, so -3.25 acts as -0.25: the tiling starts a quarter of a picture
    // early, with white, and red follows four pixels later.
    sprite.Material->textureOffset.x = -3.25f;
    Draw();
    EXPECT_TRUE(Shows(-24, 0, kWhite) && Shows(-20, 0, kRed) && Shows(23, 11, kBlue) && Shows(24, 0, kBlack));
}

TEST_F(RendererTest, ScrollsALineWhoseWidthIgnoresScale) {
    auto& line = Object::Create("Line").Add<LineRenderer>();
    // The picture spans the line once, 8 units to a colour. Turned by 90 degrees, the line runs
    // from y -16 to 16. Offset by a quarter, it starts with green and wraps round to red at the
    // far end.
    line.Points = {{-16, 0, 0}, {16, 0, 0}};
    line.SetWidth(8);
    line.Material = MakeMaterial(Shader::Default, Picture({"rgbw"}, {.repeats = true}));
    line.Material->textureOffset.x = 0.25f;
    // If the scale applied to the width, 8 would shrink to 0.8 and the pixels at 3 and -4 would
    // stay black.
    line.Self().SetLocalScale({1, 0.1f, 1});
    line.Self().SetRotation(90);
    Draw();
    EXPECT_TRUE(Shows(3, -16, kGreen) && Shows(-4, 15, kRed) && Shows(4, 0, kBlack));
}

TEST_F(RendererTest, OverlappingMasksCutAndRevealOnce) {
    // The masks cover -4 to 3 and -2 to 5, each with its lower right quarter open.
    for (const float x : {0.0f, 2.0f}) {
        Object::Create("Mask").Add<SpriteMask>(Picture({"ww", "w."})).SetPosition({x, 0, 0});
    }
    Place(Picture({"r"}), Vec3(0), 10).Masking = MaskInteraction::VisibleOutsideMask;
    SpriteRenderer& inside = Place(Picture({"g"}), Vec3(0), 10);
    inside.Masking = MaskInteraction::VisibleInsideMask;
    // Half transparent on purpose: where the masks overlap, drawing the sprite twice would give
    // 0.75 of green instead of 0.5.
    inside.SetAlpha(0.5f);
    Draw();
    // Inside the first mask alone, in both, and inside the second alone.
    for (const int x : {-4, 0, 5}) EXPECT_TRUE(Shows(x, 1, {0, 0.5f, 0})) << x;
    EXPECT_TRUE(Shows(-5, 1, kRed) && Shows(6, 1, kRed) && Shows(3, -2, kRed) && Shows(0, 4, kRed));
}

TEST_F(RendererTest, LeavesASubtreeToItsCanvasWhichCanClipAndFade) {
    struct Panel : Graphic {
        // Makes the renderer leave the objects below to this graphic. It does not paint its child,
        // so the red sprite must not appear.
        bool DrawsSubtree() const override { return true; }
        void Draw(Painter& painter) override {
            painter.ClipTo({Vec2(0), Vec2(8)});
            painter.State.alpha = 0.5f;
            painter.Fill({Vec2(-20), Vec2(20)}, {kBlue});
        }
    };
    Object& panel = Object::Create("Panel");
    panel.Add<Panel>();
    panel.AddChild("Child").Add<SpriteRenderer>(Picture({"r"}));
    Place(Picture({"g"}), {-10, 0, 0});
    Draw();
    // The fill reaches from -20 to 20 but shows only within the clip, at half strength. The green
    // sprite comes later in the tree and is whole, so neither the clip nor the alpha carries over
    // to it.
    EXPECT_TRUE(Shows(0, 0, {0, 0, 0.5f}) && Shows(-1, 0, kBlack) && Shows(8, 7, kBlack) && Shows(-10, 0, kGreen));
}

TEST_F(RendererTest, DrawsAFrameThatOverflowsTheAtlas) {
    for (int i = 0; i < 6; ++i) {
        // At 225 texels to the unit each picture is only four pixels wide, so all six are in view
        // together and every one is needed in the same frame.
        Place(MakeSprite(Bitmap({900, 900}, Texel(40 * i, 0, 255, 255)), {.texelsPerUnit = 225}), {5 * i, 0, 0});
    }
    Draw();
    // Drawn again because the second frame starts from whatever the first one left in the atlas.
    Draw();
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Shows(5 * i, 0, Rgb(40 * i, 0, 255))) << i;
}

// Pictures of many shapes share the atlas without overwriting each other, and come back after an unloading of assets.
TEST_F(RendererTest, PacksPicturesOfManyShapesAndKeepsThemAcrossAnUnloading) {
    const std::vector<glm::ivec2> sizes{{700, 300}, {300, 600}, {500, 500}, {600, 300},
                                        {300, 400}, {400, 200}, {40, 40}};
    for (int i = 0; i < std::ssize(sizes); ++i) {
        const Texel color(30 * i, 255 - 30 * i, 255, 255);
        // Scales the longer side to 6 units, so the pictures stay apart at a spacing of 8 whatever
        // their shape.
        const auto texelsPerUnit = static_cast<float>(std::max(sizes[i].x, sizes[i].y)) / 6;
        Place(MakeSprite(Bitmap(sizes[i], color), {.texelsPerUnit = texelsPerUnit}), {8 * i - 24, 0, 0});
    }
    for (const bool isUnloaded : {false, true}) {
        // The objects still use these sprites, so the next draw must show them again whatever the
        // unloading dropped.
        if (isUnloaded) UnloadUnusedAssets();
        Draw();
        for (int i = 0; i < std::ssize(sizes); ++i) {
            EXPECT_TRUE(Shows(8 * i - 24, 0, Rgb(30 * i, 255 - 30 * i, 255))) << i << ' ' << isUnloaded;
        }
    }
}

TEST_F(RendererTest, TheTextureLimitSparesPixelArt) {
    Place(Picture({"rb"}));
    Place(Picture({"rb"}, {.isSmooth = true}), {0, 10, 0});
    Renderer::TextureLimit = 2;
    Draw();
    // Both pictures are two texels wide. The sharp one keeps its red end, while the smooth one is
    // reduced to the mean of red and blue.
    EXPECT_TRUE(Shows(-4, 0, kRed) && Shows(-4, 10, {0.5f, 0, 0.5f}));
}

}  // namespace
}  // namespace qv
