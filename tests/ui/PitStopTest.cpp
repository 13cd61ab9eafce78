/*
 * Checks the board that lists six stats, each with a percentage and a picture placed along a
 * slider. The creature's values are set before the board is built, because the board reads them
 * once at construction. The shared press and release helpers then show that only the okay button
 * reports back, and the end of the test checks the teardown.
 */
#include "ui/DialogueFixture.h"

#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "platform/PictureCache.h"
#include "ui/PitStop.h"

class PitStopTest : public DialogueFixture {};

TEST_F(PitStopTest, EachRowShowsItsValueAsPercentAndAlongTheSlider)
{
    struct Case {
        std::string stat;
        double value;
        std::string text;
        double x;
    };
    // The listed order is also the expected row order. Each x is 65 + 2.1 * value, so 57.5 gives
    // 65 + 120.75 = 185.75. The text keeps a fraction only when there is one.
    const std::vector<Case> cases = {
        {"Bravery", 0, "0%", 65},         {"Cleverness", 100, "100%", 275}, {"Ferocity", 50, "50%", 170},
        {"Honesty", 57.5, "57.5%", 185.75}, {"Kindness", 57, "57%", 184.7},  {"Respect", 12, "12%", 90.2},
    };
    for (const auto& c : cases)
        Game::monster->set(c.stat, c.value);
    Game::monster->set("LifeStage", 4);

    std::vector<std::optional<std::string>> pressed;
    auto board = stage->addChild(std::make_shared<PitStop>([&](const auto& v) { pressed.push_back(v); }));
    ASSERT_EQ(board->labels.size(), 6u);
    ASSERT_EQ(board->buttons.size(), 6u);
    double lastY = -1;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        const auto& label = board->labels[i];
        const auto& picture = board->buttons[i];
        EXPECT_EQ(label->name, c.stat);
        EXPECT_EQ(label->get_text(), c.text);
        EXPECT_EQ(label->textFormat.align, platform::TextAlign::right);
        EXPECT_EQ(picture->name, c.stat);
        EXPECT_EQ(picture->clip->bitmapData, platform::PictureCache::get("img/metaScreens/pit stop/" + c.stat + ".png"));
        EXPECT_NEAR(picture->get_centerX(), c.x, 1e-9) << c.stat;
        EXPECT_NEAR(picture->get_centerY(), label->get_centerY(), 1) << "one row: " << c.stat;
        EXPECT_DOUBLE_EQ(label->get_right(), board->labels[0]->get_right()) << "one right-aligned column";
        // Comparing with the previous row's y catches rows that are swapped or overlap exactly; -1
        // lets the first row pass.
        EXPECT_GT(picture->y, lastY) << "top to bottom";
        lastY = picture->y;
    }
    EXPECT_LT(board->labels[0]->get_right(), board->backdrop->get_right());
    EXPECT_GT(board->labels[0]->get_right(), board->backdrop->get_right() - 40) << "near the right edge";

    // Whatever the stage of life, the adolescent is shown.
    const auto creature = std::static_pointer_cast<pim::CachedSprite>(board->getChildAt(1));
    EXPECT_EQ(creature->clip->bitmapData, platform::PictureCache::get("img/metaScreens/pit stop/adolescent.png"));
    EXPECT_DOUBLE_EQ(creature->get_top(), 8);
    EXPECT_DOUBLE_EQ(board->okay->get_top(), board->backdrop->get_bottom());

    // Later changes are not followed.
    Game::monster->set("Bravery", 90);
    EXPECT_EQ(board->labels[0]->get_text(), "0%");

    // Only the yep button answers, on press.
    release(*board->buttons[2]);
    release(*board->labels[3]);
    EXPECT_TRUE(pressed.empty());
    press(*board->okay);
    ASSERT_EQ(pressed.size(), 1u);
    // The okay button passes an empty optional, not a stat name.
    EXPECT_EQ(pressed[0], std::nullopt);

    board->removeAndKill();
    // The local pointer keeps the board alive after it is detached, so its emptied state can be
    // read.
    EXPECT_TRUE(board->labels.empty());
    EXPECT_FALSE(board->onPress);
    EXPECT_FALSE(board->parent());
}
