#include <gmock/gmock.h>

#include "bake/pixels/library.h"

namespace qv::bake {
namespace {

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
    Library library({{"A/variants.pix",
                      "for name:tones in ice:cold\nsprite <name>_{0,1}\nfrom /B/_ship_{0,1}\n"
                      "swap warm <tones>\nframe 1\nrim\nframe\nclip <name> 8 loop\nend\n"},
                     {"B/ship.pix", "use ab=warm\nsprite _ship_{0,1}\n  ab .a\n  .b\nmirror x odd\n"},
                     kPalette});

    EXPECT_THAT(Rows(library.Get("A/ice_0").picture), testing::ElementsAre("343", ".4."));
    EXPECT_THAT(Rows(library.Get("A/ice_1").picture), testing::ElementsAre("..0..", ".030.", ".040.", "..0.."));
    EXPECT_THAT(library.Declarations().clips.at("A/ice").frames, testing::ElementsAre("A/ice_0", "A/ice_1"));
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
        const auto bake = [&] { Library({kPalette, {"bad.pix", fault.first}}).Get("s"); };
        EXPECT_THAT(bake, testing::ThrowsMessage<SourceError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace qv::bake
