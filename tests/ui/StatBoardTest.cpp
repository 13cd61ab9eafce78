/*
 * Checks the board in the corner that shows teeth, time left, respect and any extra stats.
 * Properties on Game::monster and a few Config switches are read when a board is built, so each
 * case sets them first and then makes a new board. The life stage and the basic setting choose
 * between two background pictures, and the labels are placed from that picture's edges. Invisible
 * areas over the picture turn clicks into names, which the callback collects in labels.
 */
#include "ui/HudFixture.h"

#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "platform/PictureCache.h"
#include "ui/DebugButtonArgs.h"
#include "ui/StatBoard.h"

#include <cmath>
#include <limits>

class StatBoardTest : public HudFixture {
protected:
    // Overwrites or adds just the named properties and leaves the others, so a loop can set the
    // one value that changes and keep the rest.
    void setStats(const std::vector<std::pair<std::string, double>>& stats)
    {
        for (const auto& [name, value] : stats)
            Game::monster->properties[name] = value;
    }
    std::shared_ptr<StatBoard> board()
    {
        auto b = stage->addChild(
            std::make_shared<StatBoard>([this](const std::string& label) { labels.push_back(label); }));
        b->x = 300;
        b->y = 200;
        return b;
    }
    // Looks a label up by its stat name, since positions in the list shift when teeth are shown.
    // Null means that the board has no such label.
    static std::shared_ptr<pim::BitmapText> label(const StatBoard& b, const std::string& stat)
    {
        for (const auto& l : b.labels)
            if (l->name == stat)
                return l;
        return nullptr;
    }
};

TEST_F(StatBoardTest, TheTimeLabelCountsWholeDaysThenHoursUntilTheStagesLimit)
{
    struct Case {
        double stage, time;
        std::string text;
    };
    // Stage 1 has 100 hours, so time 30 leaves 70, which is two whole days. At 76 exactly 24
    // remain and still read as a day; at 77 the text turns to 23 hours. Time past the limit stops
    // at 0, and a stage without a limit, a fractional one included, gives 0 hours.
    const std::vector<Case> cases = {
        {1, 30, "2 days left"}, {1, 53, "1 day left"},   {1, 90, "10 hours left"}, {1, 99, "1 hour left"},
        {1, 120, "0 hours left"}, {1, 76, "1 day left"}, {1, 77, "23 hours left"}, {1, 99.5, "0.5 hours left"},
        {4, 0, "10 days left"},   {5, 0, "3 days left"}, {0, 0, "0 hours left"},   {6, 0, "0 hours left"},
        {2.5, 0, "0 hours left"},
    };
    setStats({{"TimeLimitMonsterling", 100}, {"TimeLimitElder", 240}, {"TimeLimitAncient", 72}});
    for (const auto& c : cases) {
        setStats({{"LifeStage", c.stage}, {"Time", c.time}});
        EXPECT_EQ(StatBoard::daysLeftText(), c.text) << c.stage << " / " << c.time;
        auto b = board();
        EXPECT_EQ(label(*b, "Time")->get_text(), c.text);
    }
}

TEST_F(StatBoardTest, RespectAndTheExtraStatsShowSignedPercentagesUnderTheTime)
{
    // Set before the board is made; the extras follow Time and Respect in this order, which makes
    // four labels.
    Config::AdditionalStatBoardItems = {"Ferocity", "Kindness"};
    struct Case {
        double value;
        std::string respect, ferocity;
    };
    for (const Case& c : std::vector<Case>{{0, "0%", "Ferocity 0%"},
                                           {25, "+25%", "Ferocity +25%"},
                                           {-5, "-5%", "Ferocity -5%"},
                                           {12.5, "+12.5%", "Ferocity +12.5%"}}) {
        setStats({{"LifeStage", 1}, {"Respect", c.value}, {"Ferocity", c.value}});
        auto b = board();
        ASSERT_EQ(b->labels.size(), 4u);
        EXPECT_EQ(b->labels[1]->name, "Respect");
        EXPECT_EQ(label(*b, "Respect")->get_text(), c.respect);
        EXPECT_EQ(label(*b, "Ferocity")->get_text(), c.ferocity);
        // Kindness was never given a value and still gets a label, reading as zero without a sign.
        EXPECT_EQ(label(*b, "Kindness")->get_text(), "Kindness 0%");
        // Starts at the first extra stat, so that each is compared with the label above it, the
        // first one with Respect.
        for (std::size_t i = 2; i < 4; ++i) {
            EXPECT_EQ(b->labels[i]->x, b->labels[i - 1]->x) << "right-aligned under the one before";
            EXPECT_DOUBLE_EQ(b->labels[i]->get_top(), b->labels[i - 1]->get_bottom() + 3);
        }
    }
}

TEST_F(StatBoardTest, TheBasicBoardUnlessAdultWithTheBasicSettingOffThenTeethComeFirst)
{
    struct Case {
        bool alwaysBasic;
        double stage;
        bool full;
    };
    setStats({{"Teeth", 1234567}, {"Respect", 3}});
    // The full board needs both an adult stage and the basic setting off: stage 2 stays basic even
    // with the setting off, and stage 5 stays basic with it on.
    for (const Case c : {Case{true, 3, false}, Case{true, 5, false}, Case{false, 2, false}, Case{false, 3, true},
                         Case{false, 5, true}}) {
        Config::AlwaysShowBasicHUD = c.alwaysBasic;
        setStats({{"LifeStage", c.stage}});
        auto b = board();
        const std::string what = std::to_string(c.alwaysBasic) + " at " + std::to_string(c.stage);
        EXPECT_EQ(b->graphic->clip->bitmapData, platform::PictureCache::get(c.full ? "img/ui/top left cluster.png"
                                                                                 : "img/ui/brood cave top left.png"))
            << what;
        EXPECT_NEAR(b->graphic->get_centerX(), 0, 0.5) << "centred on the board's origin";
        // The two pictures differ, so label places are counted from the edges of the one in use.
        const double right = b->graphic->get_right(), top = b->graphic->get_top();
        const auto time = label(*b, "Time"), respect = label(*b, "Respect");
        EXPECT_EQ(respect->get_text(), "+3%");
        if (c.full) {
            ASSERT_EQ(b->labels.size(), 3u) << what;
            const auto teeth = b->labels[0];
            EXPECT_EQ(teeth->name, "Teeth");
            EXPECT_EQ(teeth->get_text(), "1,234,567");
            EXPECT_EQ(teeth->x, right - 60);
            EXPECT_EQ(teeth->y, top + 30);
            // On the full board each label hangs off the one before. From the picture's right edge
            // the three stand 60, 38 and 48 in; from its top they lie 30, 85 and 138 down.
            EXPECT_EQ(time->x, teeth->x + 22);
            EXPECT_EQ(time->y, teeth->y + 55);
        } else {
            ASSERT_EQ(b->labels.size(), 2u) << what;
            EXPECT_FALSE(label(*b, "Teeth"));
            EXPECT_EQ(time->x, right - 30);
            EXPECT_EQ(time->y, top + 40);
        }
        EXPECT_EQ(respect->x, c.full ? time->x - 10 : right - 110);
        EXPECT_EQ(respect->y, c.full ? time->y + 53 : top + 93);
        // Right-aligned: a label's x is its right end.
        EXPECT_NEAR(time->get_right(), time->x, 1.5);
        EXPECT_EQ(time->textFormat.size, 21);
        EXPECT_TRUE(time->textFormat.bold);
        EXPECT_FALSE(time->mouseEnabled);
    }
}

TEST_F(StatBoardTest, PressAreasReportTheirLabelsOnAFullClick)
{
    struct Case {
        bool boardPress;
        bool full;
        std::vector<platform::Point> points; // from the picture's top-left corner
        std::vector<std::string> labels;
    };
    // With the board press off, two areas name their own tooltips. With it on, all areas report
    // the same name, and the full board has a third for its teeth.
    const std::vector<Case> cases = {
        {false, false, {{172, 40}, {122, 100}}, {"ToolTipTime", "ToolTipRespect"}},
        {false, true, {{172, 40}, {122, 100}}, {"ToolTipTime", "ToolTipRespect"}},
        {true, false, {{172, 40}, {122, 100}}, {"StatBoard", "StatBoard"}},
        {true, true, {{110, 30}, {150, 90}, {100, 150}}, {"StatBoard", "StatBoard", "StatBoard"}},
    };
    for (const auto& c : cases) {
        Config::ShowStatBoardHUDPress = c.boardPress;
        Config::AlwaysShowBasicHUD = !c.full;
        // An adult stage in every case, so the basic setting alone decides which picture is used.
        setStats({{"LifeStage", 3}});
        auto b = board();
        EXPECT_EQ(b->hotspots.size(), c.points.size());
        // Zero alpha hides the areas but must not stop them taking clicks, as the checks below
        // show.
        for (const auto& area : b->hotspots)
            EXPECT_EQ(area->alpha, 0);
        const auto corner = b->graphic->getBounds(nullptr);
        labels.clear();
        for (const auto& p : c.points)
            click(corner.x + p.x, corner.y + p.y);
        EXPECT_EQ(labels, c.labels) << c.boardPress << c.full;
        // The press at (5, 140) misses every area and the release lands on the first, so labels
        // must not grow.
        stage->pointerDown(corner.x + 5, corner.y + 140);
        stage->pointerUp(corner.x + c.points[0].x, corner.y + c.points[0].y);
        EXPECT_EQ(labels.size(), c.labels.size()) << "a release alone is no click";
        // The next board stands in the same place, so the old one goes first and cannot answer its
        // clicks.
        b->removeAndKill();
    }
}
