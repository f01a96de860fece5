/*
 * Bakes small sprite sources held in strings and compares the pictures, clips and error messages
 * that come out. A Library takes a list of sources, each a path with its text, and a sprite is
 * fetched from it by name. Pictures are compared through the first hex digit of red, so the
 * palette gives each tone a red of its own.
 */
#include <gmock/gmock.h>

#include "bake/pixels/library.h"

namespace qv::bake {
namespace {

// The digits 1 and 2 are the warm tones, 3 and 4 the cold ones and 0 the ink, so one character
// tells both the ramp and the tone.
const Source kPalette{"palette.pix", "colour ink #000000\nramp warm #100000 #200000\nramp cold #300000 #400000\n"};

/// A row as the first hex digit of each pixel's red, with '.' for clear.
std::vector<std::string> Rows(const Picture& picture) {
    std::vector<std::string> rows(picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            rows[y] += picture.Covered(x, y) ? '0' + picture.Get(x, y).r / 16 : '.';
    return rows;
}

TEST(PixelSource, BuildsFramesAndVariantsAcrossFiles) {
    // The sources stand in the reverse order of their use: the variants draw on the ship, and both
    // on the palette. The loop binds `name` to ice and `tones` to cold, so one line declares ice_0
    // and ice_1.
    Library library({{"A/variants.pix",
                      "for name:tones in ice:cold\nsprite <name>_{0,1}\nfrom /B/_ship_{0,1}\n"
                      "swap warm <tones>\nframe 1\nrim\nframe\nclip <name> 8 loop\nend\n"},
                     {"B/ship.pix", "use ab=warm\nsprite _ship_{0,1}\n  ab .a\n  .b\nmirror x odd\n"},
                     kPalette});

    // Frame 0 has the rows "ab" and ".b". The odd mirror shares the middle column, giving "aba"
    // and ".b.", and the swap turns warm 1 and 2 into cold 3 and 4.
    EXPECT_THAT(Rows(library.Get("A/ice_0").picture), testing::ElementsAre("343", ".4."));
    // The rim belongs to frame 1 alone and adds a pixel on each side, so this picture is 5 by 4
    // where frame 0 is 3 by 2.
    EXPECT_THAT(Rows(library.Get("A/ice_1").picture), testing::ElementsAre("..0..", ".030.", ".040.", "..0.."));
    EXPECT_THAT(library.Declarations().clips.at("A/ice").frames, testing::ElementsAre("A/ice_0", "A/ice_1"));
}

/// The hull is the warm ramp and the eyes the cold one; the brightest eye tone is one patch, which gets one glint.
TEST(PixelSource, ARefinedPictureKeepsEachTexelsMaterialInItsSquareAndGlintsOnce) {
    Library library({kPalette,
                     {"refine.pix",
                      "use ab=warm cd=cold\nsprite _s\n  bbbb\n  bddb\n  bbbb\n  aaaa\n"
                      "for factor in 2 3 4\nsprite s@<factor>\nfrom _s\npaint refine <factor> warm cold\nend\n"}});
    // By the first digit of red: the ink 0, the hull 1 and 2, the eyes 3 and 4, and the eyes' glint d.
    constexpr std::uint8_t kGlint = 0xd0;
    const auto material = [](Colour colour) {
        if (colour.a == 0) return '.';
        if (colour.r / 16 == kGlint / 16) return 'e';
        return "khhee"[std::min(colour.r / 16, 4)];
    };
    const Picture& coarse = library.Get("_s").picture;
    for (const int factor : {2, 3, 4}) {
        const Picture& fine = library.Get("s@" + std::to_string(factor)).picture;
        // The outline adds factor - 1 pixels on each side: the 4 by 4 sprite at factor 3 becomes 4
        // * 3 + 2 * 2 = 16 pixels wide.
        const int margin = factor - 1;
        ASSERT_EQ(fine.Width(), coarse.Width() * factor + 2 * margin) << factor;
        ASSERT_EQ(fine.Height(), coarse.Height() * factor + 2 * margin) << factor;
        std::vector<glm::ivec2> glints;
        for (int y = 0; y < fine.Height(); ++y) {
            for (int x = 0; x < fine.Width(); ++x) {
                // Dividing as floats and flooring keeps the margin out of cell 0. At factor 3, x =
                // 0 gives -2 / 3 and so cell -1, where integer division would give 0.
                const glm::ivec2 cell = glm::floor(glm::vec2(x - margin, y - margin) / float(factor));
                const char seen = material(fine.Get(x, y));
                const bool isAround = !coarse.Covered(cell.x, cell.y);
                EXPECT_TRUE(!isAround || seen == '.' || seen == 'k') << factor << ' ' << x << ' ' << y;
                if (fine.Get(x, y).r / 16 == kGlint / 16) glints.emplace_back(x - margin, y - margin);
            }
        }
        // In the top left quarter of the patch's square, where the light falls.
        ASSERT_EQ(glints.size(), 1u) << factor;
        // The eye patch starts at cell (1, 1) of the coarse picture, which is `factor` pixels in
        // once the margin is taken off.
        const glm::ivec2 inPatch = glints[0] - glm::ivec2(factor);
        EXPECT_TRUE(
            glm::all(glm::greaterThanEqual(inPatch, glm::ivec2(0)) && glm::lessThan(2 * inPatch, glm::ivec2(factor))))
            << factor << ' ' << inPatch.x << ' ' << inPatch.y;
        for (int y = 0; y < coarse.Height(); ++y) {
            for (int x = 0; x < coarse.Width(); ++x) {
                int alike = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        alike += material(fine.Get(margin + x * factor + dx, margin + y * factor + dy)) ==
                                 material(coarse.Get(x, y));
                // Smoothing may take corners from a square but not its majority: at least 3 of 4
                // pixels, 5 of 9 or 9 of 16 keep the material.
                EXPECT_GT(2 * alike, factor * factor) << factor << ' ' << x << ' ' << y;
            }
        }
    }
}

TEST(PixelSource, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"sprite s\nuse a=ink\n  a\n  ax\n", "bad.pix:4: 'x' is in no palette"},
        {"sprite s\n\nsize 2 two\n", "bad.pix:3: 'two' is not a number"},
        {"sprite s\nsize 2 2\nfill warm.2\n", "bad.pix:3: the ramp has no tone 2"},
        {"sprite s\nfrom t\nsprite t\nfrom s\n", "bad.pix:4: s is made from itself"},
        {"sprite s t u\nsize {1,2} 1\n", "bad.pix:2: 2 choices for 3 sprites"},
        {"sprite s\nsprite s\n", "bad.pix:2: s is declared twice"},
        {"sprite ../s\n", "bad.pix:1: ../s is outside"},
        {"for a in 1 2\n", "bad.pix:1: 'for' has no 'end'"},
        {"sprite s\n", "bad.pix:1: the sprite has no pixels"},
    };
    for (const auto& fault : cases) {
        // Construction and Get share the lambda, so a fault may surface while the text is read or
        // when the sprite is made.
        const auto bake = [&] { Library({kPalette, {"bad.pix", fault.first}}).Get("s"); };
        EXPECT_THAT(bake, testing::ThrowsMessage<SourceError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace qv::bake
