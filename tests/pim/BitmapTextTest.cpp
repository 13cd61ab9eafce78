#include "support/GameTest.h"

#include "pim/BitmapText.h"
#include "pim/BitmapTextAnimated.h"
#include "platform/Assets.h"
#include "platform/EventLoop.h"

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
    for (int i = 0; i < pixels.width() * pixels.height(); ++i)
        if (pixels.pixels()[i] >> 24)
            return true;
    return false;
}

} // namespace

class BitmapTextTest : public GameTest {
protected:
    void SetUp() override
    {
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
        EXPECT_DOUBLE_EQ(text.bitmap->x, c.pictureX * w) << static_cast<int>(c.align);
        EXPECT_EQ(text.bitmap->y, 0);
        EXPECT_EQ(text.getChildAt(text.numChildren() - 1), text.bitmap);
    }
}

TEST_F(BitmapTextTest, WrapWidthSetsThePictureWidthAndLinesBreakOnlyWhereTold)
{
    BitmapText wrapped("A rather long line of words that will have to wrap at the given width", format(), {}, 200.0);
    EXPECT_TRUE(wrapped.wordWrap);
    EXPECT_EQ(wrapped.bitmap->bitmapData->width(), 202);
    EXPECT_GT(wrapped.textField->numLines(), 2);
    BitmapText shortWrapped("Hi", format(), {}, 200.0);
    EXPECT_EQ(shortWrapped.bitmap->bitmapData->width(), 202);

    for (const std::optional<double> none : {std::optional<double>{}, std::optional<double>{0.0}}) {
        BitmapText unwrapped("A rather long line of words that will not wrap<br>second", format(), {}, none);
        EXPECT_FALSE(unwrapped.wordWrap);
        EXPECT_EQ(unwrapped.textField->numLines(), 2);
        EXPECT_EQ(unwrapped.bitmap->bitmapData->width(),
                  static_cast<int>(unwrapped.textField->textWidth() + 4 + 2));
        EXPECT_EQ(unwrapped.bitmap->bitmapData->height(), static_cast<int>(unwrapped.textField->textHeight() + 4));
    }
}

TEST_F(BitmapTextTest, SetTextIsPlainAndTheSameTextDrawsNothing)
{
    BitmapText text("<font size='-3'>small</font> words", format());
    EXPECT_EQ(text.get_text(), "small words");
    const auto before = text.bitmap;
    text.set_text("small words");
    EXPECT_EQ(text.bitmap, before) << "nothing drawn again";
    text.set_text("<b>bold</b>");
    EXPECT_NE(text.bitmap, before);
    EXPECT_EQ(text.get_text(), "<b>bold</b>") << "tags show as they are";

    text.set_number(1234567);
    EXPECT_EQ(text.get_text(), "1,234,567");
    EXPECT_EQ(text.get_number(), 1234567);
}

TEST_F(BitmapTextTest, AnAnimatedTextMeasuresFirstAndShowsNothingUntilItsTurn)
{
    const std::string markup = "Full text<br><font size='-4'>and a smaller line</font>";
    BitmapText full(markup, format(TextAlign::center), {DropShadowFilter{}});
    BitmapTextAnimated text(markup, format(TextAlign::center), {DropShadowFilter{}});
    EXPECT_DOUBLE_EQ(text.animatedWidth, full.width());
    EXPECT_DOUBLE_EQ(text.animatedHeight, full.height());
    EXPECT_FALSE(showsSomething(*text.bitmap->bitmapData));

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
    for (const Case& c : std::vector<Case>{{40, 40}, {5, 17}}) {
        BitmapTextAnimated text("0123456789", format());
        text.startAnimation(0, c.msPerChar);
        EventLoop::instance().flush();
        EventLoop::instance().advance(c.tick - 1);
        EXPECT_EQ(text.get_text(), "") << "no tick before " << c.tick << " ms";
        EventLoop::instance().advance(1);
        std::vector<std::string> shown{text.get_text()};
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
