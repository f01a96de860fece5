/*
 * Checks how text is parsed, wrapped, shrunk and drawn. TextTest builds an engine, a canvas and
 * the pixel face, in that order, and its helpers make labels on the canvas or run a bare layout.
 * DrawnTextTest adds a screen and a renderer, so that its tests compare pixels instead of measured
 * sizes. The rescaling test at the end works on a bitmap alone.
 */
#include "engine/text/text.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/text/face.h"
#include "engine/text/glyph_picture.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/widgets/canvas.h"
#include "platform/desktop/offscreen_canvas.h"

namespace qv {
namespace {

// At size 16 a Latin letter of the pixel face is 8 wide and any other character 16.
class TextTest : public testing::Test {
protected:
    Text& Label(std::string_view text, Vec2 box = {}) {
        Object& object = canvas.Self().AddChild("Label");
        object.SetSize(box);
        auto& label = object.Add<Text>(text, font, 16);
        label.Glyphs = LoadGlyphSet("Glyphs/Digits");
        return label;
    }

    // A symbol whose pen stands at x 0 opens a line, and a bar goes in before it unless it is the
    // very first. Spaces at a line's end stay in the result.
    std::string Wrapped(std::string_view text, float width) const {
        TextLayout layout;
        layout.Arrange(text, {.font = font, .fontSize = 16, .box = {width, 0}, .wraps = true});
        std::string lines;
        for (const PlacedSymbol& placed : layout.Symbols()) {
            if (placed.pen.x == 0 && !lines.empty()) lines += '|';
            AppendCharacter(lines, placed.symbol.character);
        }
        return lines;
    }

    Engine engine{{.assetFolder = BAKED_ASSETS}};
    Canvas& canvas = Object::Create("Canvas").Add<Canvas>();
    FontPtr font = LoadFont("Fonts & Materials/DungGeunMo");
};

TEST_F(TextTest, TagsVanishAndMalformedOnesStay) {
    const char* tagged =
        "<color=#ff000080>a</color><size=9>b</size><sprite=1><sprite=2 color=#ffffff>"
        "<sprite=3, color=#000000ff></size>";
    EXPECT_EQ(Label(tagged).PlainText(), "ab");
    for (const char* text : {"a<", "<>", "<color=#ff>", "<color=red>", "<size=-1>", "<size=nan>", "<size=1e9>",
                             "<sprite=11>", "<sprite=-1>", "<sprite=1 x>", "<sprite=99999999999>", "<size=20"}) {
        EXPECT_EQ(Label(text).PlainText(), text);
    }
}

TEST_F(TextTest, BadBytesBecomeReplacementCharacters) {
    // One replacement stands for each bad byte: ff cannot begin a character, and e3 81 is a
    // three-byte character cut short, which gives two.
    EXPECT_EQ(Label("a\xff\xe3\x81").PlainText(), "a\ufffd\ufffd\ufffd");
    // ed a0 80 spells a surrogate, which UTF-8 forbids, so its bytes count singly: 1 + 1 + 3 = 5.
    EXPECT_EQ(CountCharacters("a한\xed\xa0\x80"), 5);
    EXPECT_EQ(FirstCharacters("한글a", 2), "한글");
}

TEST_F(TextTest, WrapsAsEachLanguageDoes) {
    // Seven characters of 8 fill the 56 exactly, and the space after them hangs over the edge
    // without forcing an earlier break.
    EXPECT_EQ(Wrapped("one two three", 56), "one two |three");
    EXPECT_EQ(Wrapped("abcdefg", 32), "abcd|efg");
    // Korean breaks at spaces: two more syllables would fit into 96, yet the whole word moves
    // down.
    EXPECT_EQ(Wrapped("블록을 합치세요", 96), "블록을 |합치세요");
    EXPECT_EQ(Wrapped("合并方块补充", 64), "合并方块|补充");
    // Four characters of 16 fit, but a full stop may not open a line, so the one before it moves
    // down too. In the next case an opening bracket may not end a line.
    EXPECT_EQ(Wrapped("あいうえ。お", 64), "あいう|え。お");
    EXPECT_EQ(Wrapped("あいう「え」", 64), "あいう|「え」");
}

TEST_F(TextTest, ShrinksToFitAndFollowsChanges) {
    Text& label = Label("0123456789", {70, 20});
    EXPECT_TRUE(label.Overflows());
    label.ShrinksToFit = true;
    // Ten digits of 8 are 80 wide, so the scale is 70 / 80 and the height 16 * 0.875 = 14.
    EXPECT_EQ(label.DrawnSize(), Vec2(70, 14));
    EXPECT_TRUE(label.IsShrunk());
    label.SetText("01");
    EXPECT_EQ(label.DrawnSize(), Vec2(16, 16));
    EXPECT_FALSE(label.IsShrunk());
    // Forty letters are 320 wide and would need a scale of about 0.22; the label still overflows,
    // as shrinking stops before that.
    label.SetText(std::string(40, 'x'));
    EXPECT_TRUE(label.Overflows());
}

TEST_F(TextTest, SizeTenIsOneUnitHighInTheWorld) {
    EXPECT_FLOAT_EQ(Object::Create("Number").Add<Text>("2", font, 10).DrawnSize().y, 1);
}

TEST_F(TextTest, EveryFontCoversTheFiveLanguages) {
    for (const std::string name : {"NanumGothicBold", "NanumGothic", "PressStart2PRegular2", "DungGeunMo"}) {
        Text& label = Label("A한あ弹彈\n\U0010fff0");
        label.Font = LoadFont("Fonts & Materials/" + name);
        EXPECT_EQ(label.MissingCharacters(), "\U0010fff0") << name;
    }
}

// On a screen of the canvas's own size, where a canvas unit is a pixel.
class DrawnTextTest : public TextTest {
protected:
    static constexpr glm::ivec2 kScreen{720, 1280};

    std::vector<std::uint8_t> Drawn() {
        renderer.Draw({0, 0, kScreen.x, kScreen.y});
        return screen.ReadPixels();
    }

    // The blank columns before the last run of inked ones.
    int GapBeforeLastStroke() {
        const std::vector<std::uint8_t> pixels = Drawn();
        std::vector<bool> inked(kScreen.x);
        // Four bytes make a pixel, so byte 2884 belongs to pixel 721, which is column 1 of the
        // second row. Ink in one row is enough to mark the column.
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            inked[i / 4 % kScreen.x] = inked[i / 4 % kScreen.x] || pixels[i] > 127;
        // Walks leftwards over the blank margin, then over the last run of ink, and counts the
        // blank columns that follow. An empty screen gives 0.
        int x = kScreen.x - 1;
        while (x > 0 && !inked[x]) --x;
        while (x > 0 && inked[x]) --x;
        int gap = 0;
        for (; x > 0 && !inked[x]; --x) ++gap;
        return gap;
    }

    OffscreenCanvas screen{kScreen};
    Renderer renderer;
};

// Chinese and Japanese write 戻 differently; every font that falls back to the pixel face follows the language.
TEST_F(DrawnTextTest, JapaneseTextTakesTheJapaneseFormsOfThePixelFace) {
    Text& label = Label("戻");
    const auto drawnIn = [&](std::string_view language) {
        SetTextLanguage(language);
        return Drawn();
    };
    for (const std::string name : {"NanumGothicBold", "NanumGothic", "PressStart2PRegular2", "DungGeunMo"}) {
        label.Font = LoadFont("Fonts & Materials/" + name);
        const auto chinese = drawnIn("zh-Hans");
        EXPECT_TRUE(drawnIn("ja") != chinese) << name;
        EXPECT_TRUE(drawnIn("zh-Hant") == chinese) << name;
    }
    SetTextLanguage("");
}

// The arcade sheet's letters keep one cell pixel after their ink, and its punctuation keeps at least as much after a
// syllable, give or take the pixel that bold strokes grow by at some sizes.
TEST_F(DrawnTextTest, ArcadePunctuationKeepsTheRoomAfterASyllableThatItHasAfterALetter) {
    Text& label = Label("");
    label.Font = LoadFont("Fonts & Materials/PressStart2PRegular2");
    const auto gap = [&](std::string_view text) {
        label.SetText(text);
        return GapBeforeLastStroke();
    };
    for (const float size : {16, 32, 48}) {
        label.FontSize = size;
        for (const auto& [syllable, letter] : {std::pair{"랑:", "E:"}, {"료!", "E!"}}) {
            const int room = gap(letter);
            EXPECT_GE(gap(syllable), room) << syllable << size;
            EXPECT_LE(gap(syllable), room + 1) << syllable << size;
        }
    }
}

// Glyphs enlarged after they are made lose the gaps between dense strokes; made for the zoomed size they keep them.
TEST_F(DrawnTextTest, AZoomOnTheTextsOwnObjectDrawsItAsTheZoomedSize) {
    const auto drawn = [&](float size, float zoom) {
        Text& label = Label("謝臨禮");
        label.FontSize = size;
        label.Self().SetLocalScale(zoom);
        auto pixels = Drawn();
        // Hidden once read, or it would show in the next drawing.
        label.Self().SetActive(false);
        return pixels;
    };
    const auto plain = drawn(32, 1);
    // Shows first that another size does change the pixels; then 23 * 32 / 23 = 32 has to match
    // the plain drawing exactly.
    EXPECT_TRUE(plain != drawn(16, 1));
    EXPECT_TRUE(drawn(23, 32.0f / 23) == plain);
}

TEST(GlyphPictureTest, StrokesStayEvenAtOneAndAHalfTimes) {
    GlyphPicture strokes{Bitmap({6, 1}, kBlankTexel)};
    // Six columns become nine. Each stroke grows from 1 to 2 columns, while the gaps of 1 and 2
    // keep their widths: 2 + 1 + 2 + 2 + 2 = 9.
    for (const int x : {0, 2, 5}) strokes.bitmap.At(x, 0).a = 255;
    const Bitmap scaled = Rescaled(strokes, 1.5f).bitmap;
    std::string row;
    for (int x = 0; x < scaled.size.x; ++x) row += scaled.At(x, 0).a == 255 ? '#' : '.';
    EXPECT_EQ(row, "##.##..##");
}

}  // namespace
}  // namespace qv
