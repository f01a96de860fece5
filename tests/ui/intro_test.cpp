/*
 * Plays the intro from scripted taps and waits and checks the camera, the scene, the time scale
 * and the story text. The tests start from SkipZoom, so later waits count from the moment it ends.
 * Expected pages go through the localization and line breaking that the screen's text is compared
 * with.
 */
#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "foundation/data/text_manager.h"
#include "support/game_test.h"
#include "ui/menu/ui_intro.h"

namespace qv {
namespace {

class Intro : public GameTest {
protected:
    // Ends as the wait for the story begins.
    void SkipZoom() { Do("scene Intro; wait 2.2; tap 360 640"); }
    static const std::string& Story() { return FindInWorld<Ui_Intro>()->StoryText->GetText(); }
    static std::string Page(int page) { return WithLineBreaks(Localized(page, "story")); }
};

TEST_F(Intro, TheFirstTapEndsTheZoomAndTheSecondLeaves) {
    options.settings.screen = {1200, 1600};
    SkipZoom();
    EXPECT_FLOAT_EQ(Camera::Main().OrthographicSize, 2.8f);
    EXPECT_FLOAT_EQ(Camera::Main().Position().y, 2.5f);
    EXPECT_FALSE(Globals.IsChangeScene);

    Do("tap 360 640; wait 1.2");
    EXPECT_EQ(CurrentSceneName(), "Main");
    EXPECT_EQ(Camera::Main().Position(), Vec3(0, 0, -1));
}

TEST_F(Intro, TheQuitPanelHoldsTheStoryAndItsAnswerIsNoTapOnTheTitle) {
    SkipZoom();
    // The twelve seconds would be enough for the story to start typing, as the typing test sees
    // text after 11.35, but the open quit panel has stopped time.
    Do("back; wait 12; tap 360 100");
    EXPECT_EQ(Time::Scale(), 0);
    Do("tap NoBtn; wait 2");
    EXPECT_EQ(CurrentSceneName(), "Intro");
    EXPECT_FALSE(CanTap("StoryBackBtn"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Intro, TheStoryIsTypedByCharactersAndTapsFinishThenTurnItsPages) {
    options.settings.device.language = "ja";
    SkipZoom();
    Do("wait 11.35");
    // Japanese characters take several bytes in UTF-8, so a count of bytes would cut one apart
    // here.
    EXPECT_EQ(Story(), FirstCharacters(Page(0), 3));
    for (int page = 0; page < 3; ++page) {
        // A tap during typing completes the page; the next one turns it, and after page 2 closes
        // the story.
        Do("tap 360 640; wait 1");
        EXPECT_EQ(Story(), Page(page));
        Do("tap 360 640; wait 0.6");
    }
    EXPECT_FALSE(CanTap("StoryBackBtn"));
    Do("wait 11.7");
    // The story has begun again from its first page. An empty text would pass this prefix check
    // too, so the button below proves that the story is open.
    EXPECT_THAT(Page(0), testing::StartsWith(Story()));
    EXPECT_TRUE(CanTap("StoryBackBtn"));
}

TEST_F(Intro, AStoryCancelledInItsFirstFadeDoesNotBegin) {
    SkipZoom();
    Do("wait 10.3; back; wait 3");
    EXPECT_EQ(Story(), "");
    EXPECT_FALSE(CanTap("StoryBackBtn"));
}

}  // namespace
}  // namespace qv
