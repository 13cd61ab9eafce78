/*
 * Checks how text fields turn markup into plain text and sized runs, measure and wrap it, keep
 * their box anchored, choose the bold face and scroll. The tests set a text and compare the
 * resulting string, line count, widths or scroll position. Widths are compared between fields or
 * with the box, not with fixed measurements, because they depend on the font. The fixture points
 * Assets at the bundled folder so that the font paths resolve there. Scroll positions count lines
 * from 1.
 */
#include "support/GameTest.h"

#include "platform/Assets.h"
#include "platform/HtmlText.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <memory>
#include <string>
#include <vector>

using namespace platform;

class TextFieldTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
    }

    std::shared_ptr<TextField> field(const std::string& markup, double size = 20,
                                     const std::string& font = "fonts/clarendonltstd_0.ttf", bool bold = false)
    {
        auto f = std::make_shared<TextField>();
        f->defaultTextFormat.font = font;
        f->defaultTextFormat.size = size;
        f->defaultTextFormat.bold = bold;
        f->setAutoSize(AutoSize::left);
        f->setHtmlText(markup);
        return f;
    }
};

TEST_F(TextFieldTest, TheMarkupSubset)
{
    struct Case {
        std::string markup;
        std::string text;
        int lines;
    };
    // Known tags vanish or break lines, unknown tags go but leave their content, and unknown
    // entities or an unfinished tag stay as typed. Decoded entities are not read as tags again, so
    // an escaped br ends as text on one line.
    const std::vector<Case> cases = {
        {"plain words", "plain words", 1},
        {"one<br>two<BR/>three", "one\ntwo\nthree", 3},
        {"MAXED\nagain", "MAXED\nagain", 2},
        {"a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos; &nope;", "a & b <c> \"d\" 'e' &nope;", 1},
        {"<p>kept</p> <i>text</i> <unknown a='1'>of unknown tags</unknown>", "kept text of unknown tags", 1},
        {"<font size=\"-3\">double</font> and <font size='+2'>single</font>", "double and single", 1},
        {"&lt;br&gt; is text", "<br> is text", 1},
        {"an unfinished <tag", "an unfinished <tag", 1},
    };
    for (const auto& c : cases) {
        auto f = field(c.markup);
        EXPECT_EQ(f->text(), c.text) << c.markup;
        EXPECT_EQ(f->numLines(), c.lines) << c.markup;
    }
}

TEST_F(TextFieldTest, FontSizeStepsAreRelativeToTheEnclosingSize)
{
    const auto runs = HtmlText::parse("a<font size='-3'>b<font size='-4'>c</font>d</font><font size='12'>e</font>",
                                      TextFormat{"", 20});
    std::vector<double> sizes;
    for (const auto& run : runs)
        sizes.push_back(run.format.size);
    // Each signed step adds to the size around it: 20, 20 - 3 = 17, 17 - 4 = 13, then back to 17
    // when the inner tag closes. A size without a sign is absolute, so the last run is 12.
    EXPECT_EQ(sizes, (std::vector<double>{20, 17, 13, 17, 12}));

    auto big = field("line"), small = field("<font size='-8'>line</font>");
    EXPECT_LT(small->textHeight(), big->textHeight());
    EXPECT_LT(small->textWidth(), big->textWidth());
}

TEST_F(TextFieldTest, PlainTextShowsTagsAsTheyAre)
{
    auto f = field("");
    f->setText("<b>not bold</b> &amp;");
    EXPECT_EQ(f->text(), "<b>not bold</b> &amp;");
    EXPECT_GT(f->textWidth(), field("not bold")->textWidth());
}

TEST_F(TextFieldTest, BoxesSizeToTheTextAnchoredByAlignment)
{
    struct Case {
        AutoSize mode;
        double anchor; // 0 keeps the left edge, 0.5 the centre, 1 the right edge
    };
    for (const Case& c : std::vector<Case>{{AutoSize::left, 0}, {AutoSize::center, 0.5}, {AutoSize::right, 1}}) {
        auto f = std::make_shared<TextField>();
        f->defaultTextFormat.size = 20;
        f->x = 500;
        f->setWidth(100);
        f->setAutoSize(c.mode);
        f->setText("short");
        // The anchor is the point that must stay put: the left edge x, the middle x + width / 2 or
        // the right edge x + width. It is measured after a first text, once the box already fits.
        const double before = f->x + c.anchor * f->boxWidth();
        f->setText("a good deal longer than that");
        EXPECT_DOUBLE_EQ(f->x + c.anchor * f->boxWidth(), before) << static_cast<int>(c.mode);
        EXPECT_DOUBLE_EQ(f->boxWidth(), f->textWidth() + 4);
        EXPECT_DOUBLE_EQ(f->boxHeight(), f->textHeight() + 4);
    }
}

TEST_F(TextFieldTest, WrappingKeepsTheWidthAndGrowsTheHeight)
{
    auto f = std::make_shared<TextField>();
    f->defaultTextFormat.size = 20;
    f->setWordWrap(true);
    f->setWidth(200);
    f->setAutoSize(AutoSize::left);
    f->setText("words words words words words words words words");
    EXPECT_EQ(f->boxWidth(), 200);
    EXPECT_GT(f->numLines(), 1);
    // The box keeps 4 of its 200 as margin, as in the autosized case, so a line has 196.
    EXPECT_LE(f->textWidth(), 196);
    f->setText("Averyveryveryveryveryveryverylongwordwithoutanyblanks");
    EXPECT_GT(f->numLines(), 1) << "a word wider than the line breaks between characters";
    EXPECT_LE(f->textWidth(), 196);
}

TEST_F(TextFieldTest, TheBoldFlagOnTheRegularIdTakesTheBoldFace)
{
    auto regular = field("Same words");
    auto flagged = field("Same words", 20, "fonts/clarendonltstd_0.ttf", true);
    auto boldId = field("Same words", 20, "fonts/clarendonltstdbold_0.ttf");
    // Without this difference the equal widths below would prove nothing about the face.
    EXPECT_NE(regular->textWidth(), flagged->textWidth());
    EXPECT_EQ(flagged->textWidth(), boldId->textWidth());
    EXPECT_EQ(field("<b>Same words</b>")->textWidth(), boldId->textWidth());
}

TEST_F(TextFieldTest, ScrollingAppendedLinesWithTheWheel)
{
    auto stage = Stage::create(400, 400);
    auto panel = stage->addChild(std::make_shared<TextField>());
    panel->defaultTextFormat.size = 15;
    panel->setWordWrap(true);
    panel->setWidth(256);
    panel->setHeight(100);
    for (int i = 0; i < 20; ++i)
        panel->appendText("line " + std::to_string(i) + "\n");
    EXPECT_GT(panel->maxScrollV(), 10);
    panel->setScrollV(panel->maxScrollV());
    EXPECT_EQ(panel->scrollV(), panel->maxScrollV());
    // The pointer goes over the panel, which lies at the stage's origin, before the wheel turns; 3
    // steps then move 3 lines towards the start.
    stage->pointerMove(10, 10);
    stage->wheel(3);
    EXPECT_EQ(panel->scrollV(), panel->maxScrollV() - 3);
    panel->mouseWheelEnabled = false;
    stage->wheel(3);
    EXPECT_EQ(panel->scrollV(), panel->maxScrollV() - 3);
}

TEST_F(TextFieldTest, ShorterTextOrATallerBoxBringsTheScrollBackWithinTheLines)
{
    auto panel = std::make_shared<TextField>();
    panel->defaultTextFormat.size = 15;
    panel->setWidth(256);
    panel->setHeight(100);
    // An ASSERT inside a lambda leaves just the lambda, so the test goes on after a failure here.
    auto scrolledToTheEnd = [&] {
        panel->setText("");
        for (int i = 0; i < 20; ++i)
            panel->appendText("line " + std::to_string(i) + "\n");
        panel->setScrollV(panel->maxScrollV());
        ASSERT_GT(panel->scrollV(), 10);
    };
    // A pixel with any alpha counts as ink; a scroll left beyond the last line would show an empty
    // picture.
    auto inked = [&] {
        const auto picture = panel->picture();
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x)
                if (picture->getPixel32(x, y) >> 24)
                    return true;
        return false;
    };

    scrolledToTheEnd();
    panel->setText("one\ntwo");
    EXPECT_EQ(panel->scrollV(), 1);
    EXPECT_EQ(panel->maxScrollV(), 1);
    EXPECT_TRUE(inked()) << "the short text shows";

    scrolledToTheEnd();
    // A box 1000 high holds all the lines at size 15, so there is nothing left to scroll.
    panel->setHeight(1000);
    EXPECT_EQ(panel->scrollV(), 1);
    EXPECT_TRUE(inked());
}
