/*
 * Checks a jar that shows one creature stat as a percentage, first alone on the stage and then in
 * the row the HUD builds. A test writes the stat straight into Game::monster->properties, calls
 * drawLabel or update so that the jar notices, and steps the clock with advance to look at the
 * burst, the swelling and the floating text at chosen moments. The clock steps add up within a
 * test, so changing one shifts what the later expectations see.
 */
#include "ui/HudFixture.h"

#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "platform/PictureCache.h"
#include "ui/FloatText.h"
#include "ui/StatBottle.h"

class StatBottleTest : public HudFixture {
protected:
    std::shared_ptr<StatBottle> jar(const std::string& stat, double value)
    {
        // The stat is stored before the jar exists, because the first label appears without a
        // drawLabel call and has to find the value.
        Game::monster->properties[stat] = value;
        auto j = stage->addChild(
            std::make_shared<StatBottle>(stat, [this](const std::string& label) { labels.push_back(label); }));
        j->x = 500;
        j->y = 600;
        return j;
    }
};

TEST_F(StatBottleTest, AChangeShowsTheNewPercentageAFloatingTextAndTheThrob)
{
    auto j = jar("Satiation", 80);
    EXPECT_EQ(j->label->get_text(), "80%");
    EXPECT_FALSE(j->floatText) << "no floating text on the first draw";
    EXPECT_EQ(j->starburst->alpha, 0);
    EXPECT_EQ(j->getChildIndex(j->starburst.get()), 0) << "the burst lies behind the jar";
    EXPECT_EQ(j->bottleGraphic->clip->bitmapData, platform::PictureCache::get("img/ui/jars/satiation jar small.png"));

    // 74.6 is shown rounded as 75%, and the drop of 5.4 from 80 appears as a whole -5%.
    Game::monster->properties["Satiation"] = 74.6;
    j->drawLabel();
    EXPECT_EQ(j->label->get_text(), "75%");
    EXPECT_NEAR(j->label->get_centerX(), j->bottleGraphic->get_centerX(), 1.5);
    ASSERT_TRUE(j->floatText);
    EXPECT_EQ(j->floatText->clip->get_text(), "Satiation -5%");
    EXPECT_EQ(j->floatText->parent(), j);
    EXPECT_EQ(FloatText::oldRef, j->floatText);
    advance(480);
    EXPECT_GT(j->starburst->alpha, 0.95) << "the burst flares up in 0.5 s";
    EXPECT_GT(j->starburst->get_scale(), 1.38);
    // Together with the step before it this makes 550 ms, just past the rise, so the burst is
    // caught on its way down.
    advance(70);
    EXPECT_LT(j->starburst->alpha, 1) << "and dies down over 2 s";
    EXPECT_DOUBLE_EQ(j->floatText->y, j->bottleGraphic->get_top() - 20);
    EXPECT_DOUBLE_EQ(j->floatText->x, j->bottleGraphic->get_centerX());
    EXPECT_GT(j->get_scale(), 1.1) << "swelling";

    Game::monster->properties["Satiation"] = 90;
    j->drawLabel();
    EXPECT_EQ(j->floatText->clip->get_text(), "Satiation +15%");
    advance(550);
    EXPECT_DOUBLE_EQ(j->floatText->y, j->bottleGraphic->get_top() - 40) << "above the one still alive";
    // This ends 3150 ms after the second change, longer than the 0.5 s rise and 2 s fall together.
    advance(2600);
    EXPECT_DOUBLE_EQ(j->get_scale(), 1) << "and back";
    EXPECT_EQ(j->starburst->alpha, 0);
    EXPECT_EQ(j->starburst->get_scale(), 1);

    j->drawLabel();
    EXPECT_EQ(j->floatText->clip->get_text(), "Satiation +15%") << "no change, no text";
}

TEST_F(StatBottleTest, AReleaseOnTheJarReportsItsToolTip)
{
    auto j = jar("Fun", 50);
    // The release hits the point where jar() placed the bottle.
    stage->pointerUp(500, 600);
    EXPECT_EQ(labels, std::vector<std::string>{"ToolTipFun"});
    j->removeAndKill();
    stage->pointerUp(500, 600);
    EXPECT_EQ(labels.size(), 1u);
}

TEST_F(StatBottleTest, TheHudMakesTheStagesJarsInARowCreatingMissingStatsAtFullValue)
{
    Config::BroodlingJars = {"Satiation", "Cakes"};
    Config::AdultJars = {"Rest", "Fun", "Hygiene"};
    struct Case {
        double stage;
        std::vector<std::string> jars;
    };
    for (const Case& c : {Case{1, {"Satiation", "Cakes"}}, Case{2, {"Rest", "Fun", "Hygiene"}}}) {
        // A fresh creature per case holds none of the jar stats, so the HUD has to create them.
        Game::monster = std::make_shared<Creature>();
        Game::monster->properties["LifeStage"] = c.stage;
        auto hud = makeHud();
        ASSERT_EQ(hud->bottles.size(), c.jars.size());
        const double n = static_cast<double>(c.jars.size());
        double x = 512 - 100 * n / 2 + 50; // jars 70 wide, spacing 30
        for (std::size_t i = 0; i < c.jars.size(); ++i) {
            EXPECT_EQ(hud->bottles[i]->property, c.jars[i]);
            // at() throws for an absent key, so this also proves that the stat was stored and not
            // merely defaulted on reading.
            EXPECT_EQ(Game::monster->properties.at(c.jars[i]), 100);
            EXPECT_EQ(hud->bottles[i]->x, x);
            EXPECT_EQ(hud->bottles[i]->y, 768 - 50 - 30);
            EXPECT_EQ(hud->getChildIndex(hud->bottles[i].get()), static_cast<int>(i)) << "the jars lie lowest";
            x += 130;
        }
        hud->removeAndKill();
        Game::hud.reset();
    }
}

TEST_F(StatBottleTest, PictureOfAJarRowWithAFloatingText)
{
    Config::BroodlingJars = {"Satiation", "Rest", "Hygiene", "Fun", "Fulfillment"};
    auto hud = makeHud();
    // The first update settles Rest at 100, which gives the next one a value to compare with: 64 -
    // 100 = -36.
    hud->update();
    Game::monster->properties["Rest"] = 64;
    hud->update();
    advance(700);
    const auto frame = picture("jars.png");
    const auto rest = centreOf(*hud->bottles[1]->bottleGraphic);
    EXPECT_NE(frame->getPixel32(static_cast<int>(rest.x), static_cast<int>(rest.y)), 0xFF4A6B8Au);
    ASSERT_TRUE(hud->bottles[1]->floatText);
    EXPECT_EQ(hud->bottles[1]->floatText->clip->get_text(), "Rest -36%");
}
