/*
 * Draws text through BitmapText and its animated variant and judges it by the pixels, sizes and
 * strings that result. The fixture points the asset root at the bundled fonts, because the sizes
 * and ink tested here come from real glyphs. Ink is found by scanning the alpha byte of the 32-bit
 * pixels. The animation tests move time by hand through the shared EventLoop: flush lets a start
 * without delay happen, and advance moves the clock on to the next ticks.
 */
#include "support/GameTest.h"

#include "pim/BitmapText.h"
#include "pim/BitmapTextAnimated.h"
#include "platform/Assets.h"
#include "platform/EventLoop.h"
#include "platform/HeadlessScreen.h"
#include "platform/Stage.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using pim::BitmapText;
using pim::BitmapTextAnimated;

namespace {

TextFormat format(TextAlign align = TextAlign::left)
{
    TextFormat f;
    f.font = "fonts/clarendonltstd_0.ttf";
    f.size = 20;
    f.color = 0xFFFFFF;
    f.align = align;
    return f;
}

// Whether a picture has any pixel that is not fully transparent.
bool showsSomething(const BitmapData& pixels)
{
    // Alpha is the top byte, so the shift by 24 gives zero only for a fully transparent pixel,
    // whatever its colour bits hold.
    for (int i = 0; i < pixels.width() * pixels.height(); ++i)
        if (pixels.pixels()[i] >> 24)
            return true;
    return false;
}

// The leftmost and rightmost columns holding ink within rows [top, bottom),
// or {-1, -1} for none.
std::pair<int, int> inkColumns(const BitmapData& pixels, int top, int bottom)
{
    std::pair<int, int> span{-1, -1};
    // The band is clamped to the picture, so rows asked for beyond it are skipped rather than read
    // out of bounds.
    for (int y = std::max(0, top); y < std::min(bottom, pixels.height()); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (pixels.pixels()[static_cast<std::size_t>(y) * pixels.width() + x] >> 24) {
                // A start of -1 would win against every real column in a plain minimum, so the
                // negative case is taken separately; the maximum needs no such care.
                if (span.first < 0 || x < span.first)
                    span.first = x;
                span.second = std::max(span.second, x);
            }
    return span;
}

// Joins copies of the word with single spaces and none at the ends: "next" three times gives "next
// next next", and zero times gives an empty string.
std::string repeated(const std::string& word, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += (i ? " " : "") + word;
    return out;
}

} // namespace

class BitmapTextTest : public GameTest {
protected:
    void SetUp() override
    {
        // The root is set after the base set-up, so nothing done there can replace it.
        GameTest::SetUp();
        Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
    }
};

TEST_F(BitmapTextTest, TheOriginIsTheLeftEndCentreOrRightEndOfTheTopEdge)
{
    struct Case {
        TextAlign align;
        double pictureX; // as a share of the picture's width
    };
    for (const Case& c : std::vector<Case>{{TextAlign::left, 0}, {TextAlign::center, -0.5}, {TextAlign::right, -1}}) {
        BitmapText text("Anchored text", format(c.align));
        const double w = text.bitmap->bitmapData->width();
        EXPECT_GT(w, 50);
        // A picture 120 wide, for example, sits at x 0, -60 or -120 for the three alignments.
        EXPECT_DOUBLE_EQ(text.bitmap->x, c.pictureX * w) << static_cast<int>(c.align);
        EXPECT_EQ(text.bitmap->y, 0);
        EXPECT_EQ(text.getChildAt(text.numChildren() - 1), text.bitmap);
    }
}

TEST_F(BitmapTextTest, WrapWidthSetsThePictureWidthAndLinesBreakOnlyWhereTold)
{
    BitmapText wrapped("A rather long line of words that will have to wrap at the given width", format(), {}, 200.0);
    EXPECT_TRUE(wrapped.wordWrap);
    // The picture is the wrap width plus 2 however little text it holds; the two letters below get
    // 202 as well.
    EXPECT_EQ(wrapped.bitmap->bitmapData->width(), 202);
    EXPECT_GT(wrapped.textField->numLines(), 2);
    BitmapText shortWrapped("Hi", format(), {}, 200.0);
    EXPECT_EQ(shortWrapped.bitmap->bitmapData->width(), 202);

    // No width and a width of 0 both mean no wrapping, so only the break tag starts a second line.
    for (const std::optional<double> none : {std::optional<double>{}, std::optional<double>{0.0}}) {
        BitmapText unwrapped("A rather long line of words that will not wrap<br>second", format(), {}, none);
        EXPECT_FALSE(unwrapped.wordWrap);
        EXPECT_EQ(unwrapped.textField->numLines(), 2);
        // Unwrapped, the picture is fitted to the text: the measured size plus 4 each way and 2
        // more in width, with fractions cut off.
        EXPECT_EQ(unwrapped.bitmap->bitmapData->width(),
                  static_cast<int>(unwrapped.textField->textWidth() + 4 + 2));
        EXPECT_EQ(unwrapped.bitmap->bitmapData->height(), static_cast<int>(unwrapped.textField->textHeight() + 4));
    }
}

// A wrapped line is as wide as its words set together, kerning and the last
// glyph's overhang included, not as the sum of the words measured apart: at
// any wrap width the first line shows all the ink of as many words drawn
// alone, stays inside the wrap width, and one word more would not have fitted.
TEST_F(BitmapTextTest, AWrappedLineKeepsTheInkOfItsLastGlyph)
{
    TextFormat bold = format();
    bold.bold = true;
    bold.size = 18;
    const std::string word = "next";
    // The ink's width of k words drawn alone, unwrapped, left-aligned from x 2.
    std::vector<int> aloneRight{0};
    // Entry k becomes the last ink column of k words. The leading 0 keeps index and word count
    // equal and is never matched later, since the value looked up is at least 2.
    for (int k = 1; k <= 12; ++k) {
        BitmapText alone(repeated(word, k), bold);
        const auto& pixels = *alone.bitmap->bitmapData;
        const auto ink = inkColumns(pixels, 0, pixels.height());
        // The lookup further down shifts a wrapped line's ink to start at column 2, which works
        // only if each reference starts there too.
        ASSERT_EQ(ink.first, 2);
        aloneRight.push_back(ink.second);
    }
    for (const TextAlign align : {TextAlign::left, TextAlign::center, TextAlign::right}) {
        bold.align = align;
        for (int wrap = 150; wrap <= 450; ++wrap) {
            BitmapText text(repeated(word, 24), bold, {}, static_cast<double>(wrap));
            const int lines = text.textField->numLines();
            // With at least three lines the first one is sure to end in a wrap and not at the end
            // of the text.
            ASSERT_GT(lines, 2);
            const auto& pixels = *text.bitmap->bitmapData;
            // The lines are equally high, so the total shared among them gives the band of rows
            // that holds the first line.
            const int lineHeight = static_cast<int>(text.textField->textHeight() / lines);
            const auto ink = inkColumns(pixels, 2, 2 + lineHeight);
            if (wrap == 172 && align == TextAlign::left) {
                std::filesystem::create_directories(HATCHLING_PICTURES);
                pixels.savePNG(std::filesystem::path(HATCHLING_PICTURES) / "text-wrapped-last-glyph.png");
            }
            // Alignment moves the line sideways, so its ink is shifted to start at 2 before the
            // lookup: ink from 30 to 150 becomes 122, which must be the right edge of some whole
            // number of words. A clipped last glyph gives a value that no entry has.
            const auto words = std::find(aloneRight.begin(), aloneRight.end(), ink.second - ink.first + 2);
            ASSERT_NE(words, aloneRight.end())
                << "wrap " << wrap << ", align " << static_cast<int>(align) << ": the first line lost ink";
            // Ink has to stay within columns 2 to wrap - 3; at a wrap width of 200 the last column
            // allowed is 197.
            EXPECT_GE(ink.first, 2) << "wrap " << wrap;
            EXPECT_LE(ink.second, wrap - 3) << "wrap " << wrap << ": ink past the wrap width";
            // The next check reads the entry after the match, so the match must not be the last
            // one. Twelve words are measured to leave that room at the widest wrap.
            ASSERT_NE(words + 1, aloneRight.end());
            EXPECT_GT(*(words + 1), wrap - 3) << "wrap " << wrap << ": one word more would have fitted";
        }
    }
}

// A shadow falls wholly beside and below the text, however far it reaches
// past the text's box; the text keeps its size and place for its callers.
TEST_F(BitmapTextTest, AShadowIsNotCutAtTheEdgesOfTheText)
{
    // The shadow is thrown 6 pixels, and dx and dy tell where it must land: to the right at 0
    // degrees, below at 90.
    struct Case {
        double angle;
        int dx, dy;
    };
    for (const Case& c : std::vector<Case>{{0, 6, 0}, {90, 0, 6}}) {
        const DropShadowFilter shadow{6, c.angle, 0xFF0000, 1, 0, 0, 1};
        auto stage = Stage::create(200, 100);
        auto text = stage->addChild(std::make_shared<BitmapText>("FREE gy", format(), std::vector<Filter>{shadow}));
        text->x = 40;
        text->y = 20;
        const BitmapText plain("FREE gy", format());
        EXPECT_EQ(text->width(), plain.width());
        EXPECT_EQ(text->height(), plain.height());

        HeadlessScreen screen(200, 100);
        const auto frame = screen.render(*stage);
        int textRight = -1, textBottom = -1, shadowRight = -1, shadowBottom = -1;
        for (int y = 0; y < frame->height(); ++y)
            for (int x = 0; x < frame->width(); ++x) {
                const std::uint32_t p = frame->pixels()[static_cast<std::size_t>(y) * frame->width() + x];
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF;
                // Both the white text and the red shadow are high in red, so green has to be asked
                // first to tell them apart. Pixels with both channels at 128 or below, such as
                // faint edges, count as neither.
                if (g > 128) {
                    textRight = std::max(textRight, x);
                    textBottom = std::max(textBottom, y);
                } else if (r > 128) {
                    shadowRight = std::max(shadowRight, x);
                    shadowBottom = std::max(shadowBottom, y);
                }
            }
        if (c.angle == 0) {
            std::filesystem::create_directories(HATCHLING_PICTURES);
            frame->savePNG(std::filesystem::path(HATCHLING_PICTURES) / "text-shadow-past-the-box.png");
        }
        // An unblurred shadow is a shifted copy of the glyphs, so its far edges are the text's far
        // edges plus the offset. A shadow cut at the text's box would stop short of that.
        EXPECT_EQ(shadowRight, textRight + c.dx) << "angle " << c.angle;
        EXPECT_EQ(shadowBottom, textBottom + c.dy) << "angle " << c.angle;
    }
}

TEST_F(BitmapTextTest, SetTextIsPlainAndTheSameTextDrawsNothing)
{
    BitmapText text("<font size='-3'>small</font> words", format());
    EXPECT_EQ(text.get_text(), "small words");
    const auto before = text.bitmap;
    // The constructor read its string as markup and kept only the words, so this plain string
    // equals the text already held.
    text.set_text("small words");
    EXPECT_EQ(text.bitmap, before) << "nothing drawn again";
    // Here the tags are not parsed, unlike in the constructor, and drawing again shows as a new
    // bitmap object.
    text.set_text("<b>bold</b>");
    EXPECT_NE(text.bitmap, before);
    EXPECT_EQ(text.get_text(), "<b>bold</b>") << "tags show as they are";

    // The number is shown with grouping commas, yet get_number still gives the plain value.
    text.set_number(1234567);
    EXPECT_EQ(text.get_text(), "1,234,567");
    EXPECT_EQ(text.get_number(), 1234567);
}

TEST_F(BitmapTextTest, AnAnimatedTextMeasuresFirstAndShowsNothingUntilItsTurn)
{
    const std::string markup = "Full text<br><font size='-4'>and a smaller line</font>";
    BitmapText full(markup, format(TextAlign::center), {DropShadowFilter{}});
    BitmapTextAnimated text(markup, format(TextAlign::center), {DropShadowFilter{}});
    // The final size is known from construction on, so a caller can lay the text out while its
    // picture is still blank.
    EXPECT_DOUBLE_EQ(text.animatedWidth, full.width());
    EXPECT_DOUBLE_EQ(text.animatedHeight, full.height());
    EXPECT_FALSE(showsSomething(*text.bitmap->bitmapData));

    // Even with no delay the text waits for the event loop. At 0 ms per character it then appears
    // whole, and no timer is left running.
    text.startAnimation(0, 0);
    EXPECT_FALSE(showsSomething(*text.bitmap->bitmapData)) << "never inside the call";
    EventLoop::instance().flush();
    EXPECT_TRUE(showsSomething(*text.bitmap->bitmapData));
    EXPECT_DOUBLE_EQ(text.width(), text.animatedWidth);
    EXPECT_DOUBLE_EQ(text.height(), text.animatedHeight);
    EXPECT_EQ(text.get_text(), "Full text\nand a smaller line");
    EXPECT_FALSE(text.timer);
}

TEST_F(BitmapTextTest, ARevealShowsOneMoreCharacterPerTickNoSoonerThan17Ms)
{
    struct Case {
        double msPerChar;
        double tick;
    };
    // A pace of 40 ms is kept, while 5 ms is raised to the floor of 17.
    for (const Case& c : std::vector<Case>{{40, 40}, {5, 17}}) {
        BitmapTextAnimated text("0123456789", format());
        text.startAnimation(0, c.msPerChar);
        EventLoop::instance().flush();
        // One millisecond short of the first tick nothing may show yet; the single millisecond
        // after it completes the tick.
        EventLoop::instance().advance(c.tick - 1);
        EXPECT_EQ(text.get_text(), "") << "no tick before " << c.tick << " ms";
        EventLoop::instance().advance(1);
        std::vector<std::string> shown{text.get_text()};
        // Entry i is the text after tick i + 1, so entry 4 has five characters. All ten are out at
        // tick 10, and the loop goes to 11 because the timer stops one tick later.
        for (int tick = 2; tick <= 11; ++tick) {
            EventLoop::instance().advance(c.tick);
            shown.push_back(text.get_text());
        }
        EXPECT_EQ(shown[0], "0") << c.msPerChar;
        EXPECT_EQ(shown[4], "01234");
        EXPECT_EQ(shown[9], "0123456789");
        EXPECT_FALSE(text.timer) << "stopped at the 11th tick";
    }
}
