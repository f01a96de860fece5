/*
 * Renders the sound recipes of the asset folder and measures their peak, loudness and ends, then
 * checks that faulty recipe texts throw.
 */
#include <gtest/gtest.h>

#include "bake/sound/synth.h"
#include "bake/store/source.h"

namespace qv::bake {
namespace {

TEST(Sounds, KeepHeadroomAndLoudnessAndNeverClick) {
    const auto root = std::filesystem::path(__FILE__).parent_path() / "../../assets/Sound";
    const std::vector<Source> sources = ReadSources(root.lexically_normal());
    // The fixed count keeps the loop from passing over an empty folder, and has to change with the
    // number of recipes.
    ASSERT_EQ(sources.size(), 31u);
    for (const Source& source : sources) {
        SCOPED_TRACE(source.path);
        const SoundRecipe recipe = ParseSoundRecipe(source.text);
        const std::vector<float> samples = Synthesise(recipe);
        EXPECT_LT(Peak(samples), 0.89f);
        EXPECT_NEAR(Loudness(samples), recipe.loudness, 3);
        // A loop jumps from its last sample to its first, so the two must nearly meet. A sound
        // played once meets silence instead, hence the stricter check below.
        EXPECT_NEAR(samples.front(), samples.back(), 0.06f);
        if (recipe.loop == 0) {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001f);
        }
    }
}

TEST(Sounds, FaultyRecipesAreRefused) {
    for (const char* text : {"play A4", "pulse\nplay H4", "pulse\nplay A4:0", "pulse gain=x", "pulse"})
        EXPECT_THROW(Synthesise(ParseSoundRecipe(text)), std::runtime_error) << text;
}

}  // namespace
}  // namespace qv::bake
