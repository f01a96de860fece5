/*
 * Plays scripted games and checks what the board does with swipes, merges, combo popups, iron and
 * the hammer. A typical test starts a game with Do, lays out a chosen board, swipes or taps, and
 * reads the result from the board or from the sprites in the scene. The popup tests share helpers
 * that turn sprites and texts into world rectangles of what is visibly drawn, so that an overlap
 * can be tested as an area. ComboStepBoard gives them boards on which a single pair can merge; the
 * second merge of a combo is the first to show a popup, combo_1.
 */
#include <fmt/ranges.h>

#include "engine/assets/sprite.h"
#include "engine/render/quad.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "game/flow/board_effects.h"
#include "game/run_test.h"
#include "shooter/effects/effect_manager.h"

namespace qv {
namespace {

using BoardTest = RunTest;

TEST_F(BoardTest, TakesOnlyLongQuickSwipesThatStartOnIt) {
    Do("play 4x4 1");
    const Vec2 start{360, 400};
    // Input y grows upwards while rows count from the top, so a drag of (0, -90) ends in row 3. A
    // drag of 69 leaves the tile in column 1 and one of 70 sends it to column 3. Even diagonals
    // still pick one direction: (80, 80) goes right, (-80, 80) up. The last case is long enough
    // but starts off the board.
    const struct {
        Vec2 from;
        Vec2 drag;
        glm::ivec2 cell;  // where the one tile ends: column, row
    } cases[] = {{start, {69, 0}, {1, 1}},   {start, {70, 0}, {3, 1}},    {start, {80, 80}, {3, 1}},
                 {start, {-80, 80}, {1, 0}}, {start, {-80, -80}, {0, 1}}, {start, {80, -80}, {3, 1}},
                 {start, {0, -90}, {1, 3}},  {start, {0, 700}, {1, 0}},   {{360, 1000}, {0, -600}, {1, 1}}};
    for (const auto& [from, drag, cell] : cases) {
        Do("board 0,0,0,0/0,8,0,0/0,0,0,0/0,0,0,0");
        Game().Drag(from, from + drag);
        EXPECT_EQ(BoardValues()[cell.y][cell.x], 8) << drag.x << ", " << drag.y;
    }

    const Rows before = BoardValues();
    // The last case left the tile in column 1, so a slide to the right would show. This drag is
    // long enough, but the pointer is held for 2.1 s before it is released.
    Game().Frame({{InputEvent::Kind::PointerDown, start}});
    Game().Wait(2.1f);
    Game().Frame({{InputEvent::Kind::PointerUp, start + Vec2(200, 0)}});
    EXPECT_EQ(BoardValues(), before);
}

TEST_F(BoardTest, EveryTileSettlesInItsCellHoweverFastTheSwipes) {
    options.fps = 144;
    Do("play 6x6 1");
    Rng rng(3);
    // Two frames a swipe at 144 fps put all 150 swipes into about 2.1 s, so a new one can arrive
    // while tiles still slide from the one before.
    for (int i = 0; i < 150; ++i) {
        const Vec2 start{360, 400};
        const Vec2 drags[] = {{-100, 0}, {100, 0}, {0, 100}, {0, -100}};
        Game().Frame({{InputEvent::Kind::PointerDown, start}});
        Game().Frame({{InputEvent::Kind::PointerUp, start + drags[rng.Index(4)]}});
    }
    Game().Wait(0.3f);

    const auto tiles = Board().Self().FindAllInChildren<Block>();
    // The loop below would pass on an empty list, so a fair number of tiles is required first.
    ASSERT_GT(tiles.size(), 4u);
    for (const auto& tile : tiles) {
        const BlockData& data = tile->BlockData;
        // The cell must hold this very tile. One that was merged away but stayed in the scene
        // would name a cell that holds another tile or none.
        EXPECT_EQ(Board().GetBlock(data.Row, data.Column), tile.Get());
        const Vec2 cell = Board().GetBackgroundBlockPosition(data.Row, data.Column);
        EXPECT_LT(glm::distance(Vec2(tile->Position()), cell), 1e-3f);
        EXPECT_NEAR(tile->Self().LocalScale().x, 1, 1e-3f);
    }
}

TEST_F(BoardTest, MergesPayAmmunitionScoreComboAndFever) {
    Do("play 4x4 1");
    CurrentField()->Stop();
    // A combo grows when the merged pair is larger than the one before and falls back to 1 when it
    // is not, as at the second 4. The pair need not be the next size: 128 follows 32. A merge pays
    // the new number plus 10 for each combo step beyond the first, so two 16s at combo 3 pay 32 +
    // 20.
    const struct {
        int tile;
        int combo;
        int points;
    } swipes[] = {{2, 1, 4},        {4, 2, 8 + 10},   {4, 1, 8},         {8, 2, 16 + 10},
                  {16, 3, 32 + 20}, {32, 4, 64 + 30}, {128, 5, 256 + 40}};
    int ammunition = 0;
    for (const auto& [tile, combo, points] : swipes) {
        // Tested before each swipe, so that fever is seen to be still off after the fourth combo;
        // the check after the loop finds it on after the fifth.
        EXPECT_FALSE(Fighter().IsFever || Fighter().IsLaserBullet);
        const int score = Globals.Score;
        Game().SetBoard({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, tile, 0, tile}});
        Do("swipe left; wait 3");
        EXPECT_EQ(Manager().Combo, combo);
        EXPECT_EQ(Globals.Score - score, points);
        // A merge adds log2 of the tile's number, so the running total is 1, 3, 5, 8, 12, 17 and
        // 24.
        EXPECT_EQ(Fighter().MoveNum, ammunition += static_cast<int>(std::log2(tile)));
    }
    EXPECT_TRUE(Fighter().IsFever && Fighter().IsLaserBullet);

    // The tile slides but merges with nothing, which is enough to end the combo.
    Do("board 0,0,0,0/0,0,0,0/0,0,0,0/0,0,0,2; swipe left");
    EXPECT_EQ(Manager().Combo, 0);
}

// Where a sprite's picture is drawn, without its empty texels.
Rect DrawnPart(const SpriteRenderer& renderer) {
    const Bitmap bitmap = renderer.Sprite->ReadBitmap();
    // The two corners start at opposite extremes, so the first visible texel sets both. The high
    // corner is one past the last visible texel, which gives a single texel a width of 1.
    glm::ivec2 low = bitmap.size;
    glm::ivec2 high{0};
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    const Rect whole = renderer.LocalBounds();
    const Vec2 texel = whole.Size() / Vec2(bitmap.size);
    // Bitmap rows run down from the top while world y runs up, so the largest row gives the lowest
    // edge. With rows 10 to 29 visible, the part reaches from 30 texels below the top of the whole
    // to 10 texels below it.
    const Rect part{{whole.min.x + low.x * texel.x, whole.max.y - high.y * texel.y},
                    {whole.min.x + high.x * texel.x, whole.max.y - low.y * texel.y}};
    return renderer.Self().WorldMatrix().Bounds(part);
}

// The drawn size is laid around the middle of the text's box, which may be larger than the figures
// in it. The world matrix brings in the tile's present place and scale, so the result changes
// while a tile slides or pops in. The tile must have a Text among its children.
Rect NumberOf(const Block& tile) {
    const Text& number = *tile.Self().FindInChildren<Text>();
    const Vec2 center = number.Self().LocalRect().Center();
    const Vec2 half = number.DrawnSize() / 2.0f;
    return number.Self().WorldMatrix().Bounds({center - half, center + half});
}

// The bottom row holds the pair, and the row above it a number in every cell.
std::string BoardUnderNumbers(int size, std::string_view pair) {
    // With size 4 and the pair "0,2" the result is "board 0,0,0,0/0,0,0,0/64,128,64,128/0,2,0,0".
    // A row of one-digit cells is 2 * size - 1 characters long, and one-digit pairs overwrite the
    // start of it without shifting the commas. The numbers alternate so that they do not merge
    // with each other on a swipe to the left.
    std::vector<std::string> rows(size, std::string(2 * size - 1, '0'));
    for (std::string& row : rows) {
        for (int i = 1; i < std::ssize(row); i += 2) row[i] = ',';
    }
    std::vector<std::string> numbers(size);
    for (int i = 0; i < size; ++i) numbers[i] = i % 2 ? "128" : "64";
    rows[size - 2] = fmt::format("{}", fmt::join(numbers, ","));
    rows[size - 1].replace(0, pair.size(), pair);
    return fmt::format("board {}", fmt::join(rows, "/"));
}

TEST_F(BoardTest, AComboPopupCoversTheNumberOfNoTileOnAnyBoard) {
    const std::string popup = "Sprites/Effect/ETC/Combo/combo_1";
    for (const int size : {4, 5, 6}) {
        Do(fmt::format("play {0}x{0} 1", size));
        CurrentField()->Stop();
        // Nothing merges, then a 4 starts a combo and a 16 beats it.
        for (const std::string_view pair : {"0,2", "2,0,0,2", "8,0,0,8"}) {
            Do(BoardUnderNumbers(size, pair));
            Do("swipe left; wait 0.4");
        }

        const auto sprites = EffectManager::GetInstance().Self().FindAllInChildren<SpriteRenderer>();
        // The projection yields an empty path for a renderer without a sprite, so that such a
        // renderer is passed over and not dereferenced.
        const auto shown = std::ranges::find(
            sprites, popup, [](const auto& sprite) { return sprite->Sprite ? sprite->Sprite->Path() : ""; });
        ASSERT_NE(shown, sprites.end()) << size;
        for (const auto& tile : Board().Self().FindAllInChildren<Block>()) {
            EXPECT_FALSE(HasArea(Intersection(DrawnPart(**shown), NumberOf(*tile))))
                << size << ": " << tile->BlockData.Number;
        }
    }
}

// Every combo popup on the board, in the order they are drawn.
std::vector<SpriteRenderer*> ComboPopupSprites() {
    std::vector<SpriteRenderer*> popups;
    for (const auto& sprite : EffectManager::GetInstance().Self().FindAllInChildren<SpriteRenderer>()) {
        if (sprite->Sprite && sprite->Sprite->Path().starts_with("Sprites/Effect/ETC/Combo/combo_")) {
            popups.push_back(sprite.Get());
        }
    }
    return popups;
}

// The combo popups on the board, as they are drawn now.
std::vector<Rect> ComboPopupsShown() {
    std::vector<Rect> shown;
    for (const SpriteRenderer* popup : ComboPopupSprites()) shown.push_back(DrawnPart(*popup));
    return shown;
}

// Two-line numbers that cannot merge, but for an empty line of cells with a pair at its end: the pair's cell and the
// one it comes from.
std::string ComboStepBoard(int size, glm::ivec2 cell, glm::ivec2 from, int pair) {
    // For size 4, cell (0, 3), from (1, 3) and pair 2 the rows are 2048,1024,2048,1024 then
    // 1024,2048,1024,2048 then the first again, and last 2,2,0,0. Neighbours off the line differ
    // in the parity of row plus column, so no two equal numbers touch. The line is a column when
    // both tiles share their x, and otherwise a row.
    std::vector<std::vector<int>> rows(size, std::vector<int>(size));
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const bool isOnLine = cell.x == from.x ? c == cell.x : r == cell.y;
            rows[r][c] = isOnLine ? 0 : (r + c) % 2 ? 1024 : 2048;
        }
    }
    rows[cell.y][cell.x] = rows[from.y][from.x] = pair;
    std::vector<std::string> lines;
    for (const auto& line : rows) lines.push_back(fmt::format("{}", fmt::join(line, ",")));
    return fmt::format("board {}", fmt::join(lines, "/"));
}

bool IsAtRest(const Block& tile) {
    const Vec3 cell = CurrentBoard()->GetBackgroundBlockPosition(tile.BlockData.Row, tile.BlockData.Column);
    return glm::distance(Vec2(tile.Position()), Vec2(cell)) < 1e-3f;
}

// A sliding tile passes under whatever lies between the cells.
void ExpectApartWithinAndOffTheNumbers(const std::vector<Rect>& popups, const Rect& cells, const std::string& frame) {
    // The inner loop starts behind the outer one, so each pair of popups is compared once.
    for (std::size_t i = 0; i < popups.size(); ++i) {
        EXPECT_TRUE(cells.Contains(popups[i].min) && cells.Contains(popups[i].max)) << frame;
        for (std::size_t j = i + 1; j < popups.size(); ++j) {
            EXPECT_FALSE(HasArea(Intersection(popups[i], popups[j]))) << frame;
        }
        for (const auto& tile : CurrentBoard()->Self().FindAllInChildren<Block>()) {
            // The numbers of tiles still on their way are left out; a tile counts again once it is
            // within a thousandth of its cell's position.
            EXPECT_FALSE(IsAtRest(*tile) && HasArea(Intersection(popups[i], NumberOf(*tile))))
                << frame << ": " << tile->BlockData.Number;
        }
    }
}

TEST_F(BoardTest, SeveralComboPopupsAtOnceStayClearOfEachOtherTheNumbersAndTheFrame) {
    // Each step merges a pair twice as large as the last in one cell, so that every step after the first shows the
    // next combo.
    const struct {
        const char* where;
        glm::ivec2 cell;  // column and row of the merges; -1 for the last
        const char* swipe;
        glm::ivec2 from;  // the pair's other tile, from the cell
    } cases[] = {{"bottom left", {0, -1}, "left", {1, 0}},
                 {"top right", {-1, 0}, "right", {-1, 0}},
                 {"top left", {0, 0}, "up", {0, 1}},
                 {"bottom right", {-1, -1}, "down", {0, -1}}};
    constexpr int kSteps = 6;  // five combos at once
    constexpr float kFrame = 1 / 60.0f;
    constexpr float kBetweenSwipes = 0.2f;
    for (const int size : {4, 5, 6}) {
        for (const auto& [where, given, swipe, from] : cases) {
            Do(fmt::format("play {0}x{0} 1", size));
            CurrentField()->Stop();
            // Starting from 0 makes the first pair combo 1, which shows no popup, whatever was
            // merged before.
            Manager().Combo = 0;
            // Picks size - 1 for each negative component and keeps the others: on a 5x5 board (0,
            // -1) becomes (0, 4), the bottom left cell.
            const glm::ivec2 cell = glm::mix(given, glm::ivec2(size - 1), glm::lessThan(given, glm::ivec2(0)));
            const Vec2 first = Board().GetBackgroundBlockPosition(0, 0);
            const Vec2 last = Board().GetBackgroundBlockPosition(size - 1, size - 1);
            const Vec2 halfCell = Board().BlockSize / 2.0f;
            // Cell (0, 0) is the top left one and world y runs up, so the left and top edges come
            // from the first cell and the right and bottom ones from the last. Half a cell leads
            // from a cell's middle to its edge.
            const Rect cells{{first.x - halfCell.x, last.y - halfCell.y}, {last.x + halfCell.x, first.y + halfCell.y}};
            int most = 0;
            for (int step = 0, pair = 2; step < kSteps; ++step, pair *= 2) {
                Do(ComboStepBoard(size, cell, cell + from, pair));
                Do(fmt::format("swipe {}", swipe));
                // The popups are looked at before the wait, so the moment right after the swipe is
                // covered too.
                for (float waited = 0; waited < kBetweenSwipes; waited += kFrame) {
                    const std::vector<Rect> shown = ComboPopupsShown();
                    most = std::max<int>(most, std::ssize(shown));
                    const std::string frame =
                        fmt::format("{}x{} {}, step {}, {:.3f} s", size, size, where, step, waited);
                    ExpectApartWithinAndOffTheNumbers(shown, cells, frame);
                    Game().Wait(kFrame);
                }
            }
            // The frame checks would also pass with one popup or none. This makes sure that at
            // least four were on the board at the same time.
            EXPECT_GE(most, 4) << size << ' ' << where;
        }
    }
}

// The shown popup of one combo step; the place it grows in is its middle.
SpriteRenderer* ComboPopup(int combo) {
    // The whole path is compared, so a longer number that begins with the same digits does not
    // match. The result is null when that step has no popup, which callers have to check before
    // they use it.
    const std::vector<SpriteRenderer*> popups = ComboPopupSprites();
    const auto shown = std::ranges::find(popups, fmt::format("Sprites/Effect/ETC/Combo/combo_{}", combo),
                                         [](const SpriteRenderer* popup) { return popup->Sprite->Path(); });
    return shown == popups.end() ? nullptr : *shown;
}

TEST_F(BoardTest, AComboPopupGrowsAsLargeAsTheRoomBetweenTwoRowsOfNumbersAllowsUpToHalfSize) {
    constexpr float kHalfSize = 0.5f;
    constexpr float kFrame = 1 / 60.0f;
    // Sampled a frame apart, the swell's top is missed by about a thousandth.
    constexpr float kFilled = 0.99f;
    for (const Settings::ScreenSize screen : {Settings::ScreenSize{720, 1280}, {1200, 1600}}) {
        for (const int size : {4, 5, 6}) {
            // The options are set before Restart, so that the new game takes up the changed screen
            // size.
            options.settings.screen = screen;
            Restart();
            Do(fmt::format("play {0}x{0} 1", size));
            CurrentField()->Stop();
            Manager().Combo = 0;
            // The pair of 2s gives combo 1 without a popup, and the 4s then show combo_1.
            for (const int pair : {2, 4}) {
                Do(ComboStepBoard(size, {0, size - 1}, {1, size - 1}, pair));
                Do("swipe left");
            }
            const SpriteRenderer* popup = ComboPopup(1);
            ASSERT_NE(popup, nullptr) << screen.width << ' ' << size;
            float tallest = 0;
            for (float waited = 0; waited < Globals.ComboEffectDuration; waited += kFrame) {
                tallest = std::max(tallest, DrawnPart(*popup).Size().y);
                Game().Wait(kFrame);
            }
            // The tiles have popped in by now.
            const float room = NumberOf(*Board().GetBlock(0, 0)).min.y - NumberOf(*Board().GetBlock(1, 0)).max.y;
            // Read after the loop, so this is the scale the popup ends with, while the tallest
            // height was sampled over its whole duration and includes the swell.
            const float scale = popup->Self().LocalScale().y;
            EXPECT_LE(scale, kHalfSize + 1e-5f) << screen.width << ' ' << size;
            EXPECT_LE(tallest, room + 1e-4f) << screen.width << ' ' << size;
            // One of the two limits must be what stops the growth: half size, or a swell that
            // fills at least 99 percent of the gap between the numbers. A popup below both would
            // be smaller than it has to be.
            EXPECT_TRUE(scale > kHalfSize - 1e-5f || tallest >= room * kFilled)
                << screen.width << ' ' << size << ": " << scale << ", " << tallest / room;
        }
    }
}

TEST_F(BoardTest, AComboPopupWhoseRoomIsTakenNearItsTileGoesToTheNextRoomRatherThanAcrossTheBoard) {
    Do("play 4x4 1");
    CurrentField()->Stop();
    Manager().Combo = 0;
    // Three combo steps in the bottom left cell, the first two popups filling the near end of the room above it.
    for (const int pair : {2, 4, 8, 16}) {
        Do(ComboStepBoard(4, {0, 3}, {1, 3}, pair));
        Do("swipe left; wait 0.1");
    }
    const SpriteRenderer* third = ComboPopup(3);
    ASSERT_NE(third, nullptr);
    // The first popup must still be shown. Had it gone, the room nearest the tile would be partly
    // free again and the third popup could rightly stand there.
    ASSERT_NE(ComboPopup(1), nullptr);
    const Vec2 at = DrawnPart(*third).Center();
    const Block& tile = *Board().GetBlock(3, 0);
    // The third popup stays within half a cell of the tile's column and stands between the numbers
    // of rows 2 and 1, one room above the nearest, which lies between rows 3 and 2.
    EXPECT_LT(std::abs(at.x - tile.Position().x), Board().BlockSize.x / 2);
    EXPECT_LT(at.y, NumberOf(*Board().GetBlock(1, 0)).min.y);
    EXPECT_GT(at.y, NumberOf(*Board().GetBlock(2, 0)).max.y);
}

TEST_F(BoardTest, TheLatestComboPopupIsDrawnOverTheEarlierOnesItCouldNotKeepClearOf) {
    constexpr int kPooled = 20;
    Do("play 4x4 1");
    CurrentField()->Stop();
    Do(ComboStepBoard(4, {0, 0}, {0, 1}, 4));
    // Copies come back to the pool in another order than they lie in, as they do in play.
    for (int i = 0; i < kPooled; ++i) {
        EffectManager::GetInstance().PlayOnce(EffectType::Effect_CircleBoom, {}, 1 - static_cast<float>(i) / kPooled);
    }
    Game().Wait(1.1f);
    // Until the rooms are full and the latest lies over an earlier one.
    const auto isEachApart = [] {
        // Popups count as apart unless two have exactly the same position. Sorting by x and then y
        // puts equal places side by side, where adjacent_find sees them.
        std::vector<Vec2> places;
        for (const SpriteRenderer* popup : ComboPopupSprites()) places.push_back(popup->Self().Position());
        std::ranges::sort(places, {}, [](Vec2 place) { return std::pair(place.x, place.y); });
        return std::ranges::adjacent_find(places) == places.end();
    };
    // Counts up to 9 at most; after the loop it is the number of the latest popup, by which its
    // sprite is found below.
    int combo = 0;
    while (combo < 9 && isEachApart()) ShowComboStep(Board(), *Board().GetBlock(2, 1), ++combo);
    ASSERT_FALSE(isEachApart());
    Game().Wait(0.4f);

    const std::vector<SpriteRenderer*> popups = ComboPopupSprites();
    SpriteRenderer* latest = ComboPopup(combo);
    std::vector<SpriteRenderer*> earlier = popups;
    std::erase(earlier, latest);
    // Shows just the given popups by their alpha and returns the picture. No game time is let pass
    // between the four pictures, so they can be compared pixel by pixel.
    const auto draw = [this, &popups](const std::vector<SpriteRenderer*>& shown) {
        for (SpriteRenderer* popup : popups) popup->SetAlpha(std::ranges::count(shown, popup) ? 1 : 0);
        Game().Draw();
        return Game().Pixels();
    };
    const auto all = draw(popups);
    const auto alone = draw({latest});
    const auto without = draw(earlier);
    const auto none = draw({});
    // Wherever the latest covers a pixel and those beside it (its edges blend with what lies below), the whole picture
    // is never the one without it.
    const int width = options.settings.screen.width;
    const auto differ = [width](const std::vector<std::uint8_t>& one, const std::vector<std::uint8_t>& other, int x,
                                int y) {
        // A pixel takes four bytes and the first three are compared, so a difference in the fourth
        // alone does not count.
        const std::ptrdiff_t at = (static_cast<std::ptrdiff_t>(y) * width + x) * 4;
        return !std::equal(one.begin() + at, one.begin() + at + 3, other.begin() + at);
    };
    constexpr glm::ivec2 kAround[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    int covered = 0;
    int hidden = 0;
    // The outermost pixels are skipped because the test also reads the four neighbours, which must
    // lie within the picture.
    for (int y = 1; y < std::ssize(all) / 4 / width - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            if (!std::ranges::all_of(kAround, [&](glm::ivec2 d) { return differ(alone, none, x + d.x, y + d.y); }))
                continue;
            ++covered;
            // A pixel counts as hidden when the full picture differs from the latest popup alone
            // and equals the picture without it: there the latest adds nothing, so an earlier
            // popup lies on top of it.
            hidden += differ(all, alone, x, y) && !differ(all, without, x, y);
        }
    }
    // If the latest popup covered no pixel, the count of hidden ones would be 0 without proving
    // anything.
    EXPECT_GT(covered, 0);
    EXPECT_EQ(hidden, 0);
}

// Its own place is in the room between its tile's number and the one above, or below in the top row, if that is free.
TEST_F(BoardTest, AComboPopupTakesTheRoomAboveItsTile) {
    constexpr int kSize = 5;
    for (int row = 0; row < kSize; ++row) {
        Do("play 5x5 1");
        CurrentField()->Stop();
        Do(ComboStepBoard(kSize, {0, 0}, {0, 1}, 4));
        Game().Wait(0.3f);  // the tiles have popped in
        const Block& tile = *Board().GetBlock(row, 2);
        ShowComboStep(Board(), tile, 1);
        const SpriteRenderer* popup = ComboPopup(1);
        ASSERT_NE(popup, nullptr) << row;
        const Vec2 at = popup->Self().Position();
        // For row 3 the popup belongs between the numbers of rows 2 and 3. Row 0 has none above
        // it, so rows 0 and 1 are used and the popup stands below its own tile.
        const int above = std::max(row - 1, 0);
        EXPECT_LT(at.y, NumberOf(*Board().GetBlock(above, 2)).min.y) << row;
        EXPECT_GT(at.y, NumberOf(*Board().GetBlock(above + 1, 2)).max.y) << row;
        EXPECT_GT(at.x, tile.Position().x) << row;
    }
}

// Shown together, popups still keep clear of each other at their swell, wherever their tiles lie in a row.
TEST_F(BoardTest, ComboPopupsShownTogetherKeepClearOfEachOtherAtTheirSwell) {
    constexpr float kFrame = 1 / 60.0f;
    for (const int size : {4, 5, 6}) {
        Do(fmt::format("play {0}x{0} 1", size));
        CurrentField()->Stop();
        Do(ComboStepBoard(size, {0, 0}, {1, 0}, 4));
        for (int first = 0; first < size; ++first) {
            for (int second = 0; second < size; ++second) {
                // Lets the popups of the pair before run out; the count of exactly two below
                // depends on it.
                Game().Wait(1.2f);
                // The combo number follows from the column, so different columns show different
                // pictures. When both columns are the same, one tile shows the same popup twice,
                // and the two must still part.
                for (const int column : {first, second})
                    ShowComboStep(Board(), *Board().GetBlock(size - 1, column), column + 1);
                for (float waited = 0; waited < Globals.ComboEffectDuration; waited += kFrame) {
                    const std::vector<SpriteRenderer*> popups = ComboPopupSprites();
                    ASSERT_EQ(popups.size(), 2u);
                    EXPECT_FALSE(HasArea(Intersection(DrawnPart(*popups[0]), DrawnPart(*popups[1]))))
                        << size << ": " << first << ", " << second << ", " << waited << " s";
                    Game().Wait(kFrame);
                }
            }
        }
    }
}

// Of the two 4s the first in reading order, at row 1 and column 1, turns to iron, and the other
// stays.
TEST_F(BoardTest, IronTakesTheSmallestTileOfAFullBoardOrNone) {
    Do("play 4x4 1; board 8,8,8,8/8,4,8,8/8,8,4,8/8,8,8,8");
    Manager().CreateIronBlock(Vec3(0));
    EXPECT_EQ(BoardValues(), (Rows{{8, 8, 8, 8}, {8, -1, 8, 8}, {8, 8, 4, 8}, {8, 8, 8, 8}}));

    // With nothing but 2048 and iron on the board there is no tile to take, so the board stays as
    // it was.
    const Rows unbreakable(4, {2048, -1, 2048, 2048});
    Game().SetBoard(unbreakable);
    Manager().CreateIronBlock(Vec3(0));
    EXPECT_EQ(BoardValues(), unbreakable);
}

TEST_F(BoardTest, TheHammerStrikesOnTheSecondTapOfOneTile) {
    Do("set UserData.SkillLevel[8] 10; play 4x4 1; board -1,4,0,0/0,0,0,0/0,0,0,0/0,0,0,0");
    Do("grant BlockDestroy; tap BlockDestroy");
    // The second tap falls on another tile, which moves the selection there without a strike. The
    // swipe must not slide the tiles either while the hammer is raised.
    TapCell(0, 1);
    TapCell(0, 0);
    Do("swipe down");
    EXPECT_EQ(BoardValues()[0], (std::vector{-1, 4, 0, 0}));

    // This is the second tap in a row on the iron tile, so it is struck, and play goes on within a
    // second.
    TapCell(0, 0);
    EXPECT_EQ(BoardValues()[0], (std::vector{0, 4, 0, 0}));
    EXPECT_TRUE(Game().WaitUntil(IsPlaying, 1));
}

TEST_F(BoardTest, AHammerGivenBackForgetsItsSelection) {
    Do("set UserData.SkillLevel[8] 10; set Globals.IsRemoveAds 1; play 4x4 1; grant BlockDestroy");
    Do(kStuckBoard);
    Do("wait 0.2; tap BlockDestroy");
    // One tap selects the 256 before the run is lost. The continue then makes the hammer ready
    // again, and it is raised a second time below.
    TapCell(2, 2);
    TapWhenReady("ContinueYesBtn");

    TapWhenReady("BlockDestroy");
    // Were the old selection still kept, this tap would count as the second and strike at once.
    // The 256 must take two new taps.
    TapCell(2, 2);
    EXPECT_EQ(BoardValues()[2][2], 256);
    TapCell(2, 2);
    EXPECT_EQ(BoardValues()[2][2], 0);
}

}  // namespace
}  // namespace qv
