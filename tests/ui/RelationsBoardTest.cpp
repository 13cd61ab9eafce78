/*
 * Checks the board that shows how monsters and humans regard each other, as two clickable faces
 * with a percentage beside each. The properties on Game::monster feed it: each value picks a face
 * picture and a label when the board is drawn, and drawLabels() has to run again before a changed
 * value shows. Clicks come back through the callback given at construction, which collects the
 * reported names in labels.
 */
#include "ui/HudFixture.h"

#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "platform/PictureCache.h"
#include "ui/RelationsBoard.h"

#include <limits>

class RelationsBoardTest : public HudFixture {
protected:
    std::shared_ptr<RelationsBoard> board()
    {
        auto b = stage->addChild(
            std::make_shared<RelationsBoard>([this](const std::string& label) { labels.push_back(label); }));
        // Kept off the stage's corner because the first face's top lies at -2 on the board, which
        // puts it at 98 here.
        b->x = 100;
        b->y = 100;
        return b;
    }
};

TEST_F(RelationsBoardTest, EachFaceIsChosenByTheFirstThresholdItPasses)
{
    struct Case {
        double value;
        std::string level;
    };
    // The number in a picture's name is not always the lowest value that shows it: 40 already
    // gives the "50" face and 39 the "40" one. NaN, for which every ordered comparison is false,
    // must still land on "40".
    const std::vector<Case> cases = {{100, "90"}, {90, "90"}, {89.9, "60"}, {60, "60"}, {59.9, "50"},
                                     {40, "50"},  {39, "40"}, {11, "40"},   {10.5, "40"}, {10, "10"},
                                     {0, "10"},   {-20, "10"}, {std::numeric_limits<double>::quiet_NaN(), "40"}};
    for (const auto& c : cases) {
        EXPECT_EQ(RelationsBoard::facePicture("MonstersViewHumans", c.value),
                  "img/ui/relations/monster " + c.level + ".png")
            << c.value;
        EXPECT_EQ(RelationsBoard::facePicture("HumansViewMonsters", c.value), "img/ui/relations/human " + c.level + ".png")
            << c.value;
        EXPECT_TRUE(platform::PictureCache::has(RelationsBoard::facePicture("HumansViewMonsters", c.value)));
    }

    // Set before the board is built, since the first faces and labels are checked without a
    // further draw.
    Game::monster->properties["MonstersViewHumans"] = 95;
    Game::monster->properties["HumansViewMonsters"] = 59.9;
    auto b = board();
    ASSERT_EQ(b->buttons.size(), 2u);
    EXPECT_EQ(b->buttons[0]->clip->bitmapData, platform::PictureCache::get("img/ui/relations/monster 90.png"));
    EXPECT_EQ(b->buttons[1]->clip->bitmapData, platform::PictureCache::get("img/ui/relations/human 50.png"));
    EXPECT_EQ(b->labels[0]->get_text(), "95%");
    EXPECT_EQ(b->labels[1]->get_text(), "59.9%");

    Game::monster->properties["HumansViewMonsters"] = 5;
    b->drawLabels();
    ASSERT_EQ(b->buttons.size(), 2u) << "the old faces go";
    // Old faces and labels left in place would make this nine children.
    EXPECT_EQ(b->numChildren(), 5u) << "the board, two faces, two labels";
    EXPECT_EQ(b->buttons[1]->clip->bitmapData, platform::PictureCache::get("img/ui/relations/human 10.png"));
    EXPECT_EQ(b->labels[1]->get_text(), "5%");
}

TEST_F(RelationsBoardTest, ANewCreatureShowsTheFortyFacesAtTwentyPercentInTheirPlaces)
{
    auto b = board();
    EXPECT_EQ(Game::monster->properties.at("MonstersViewHumans"), 20) << "created by the read";
    EXPECT_EQ(b->buttons[0]->name, "MonstersViewHumans");
    EXPECT_EQ(b->buttons[1]->name, "HumansViewMonsters");
    EXPECT_EQ(b->buttons[0]->clip->bitmapData, platform::PictureCache::get("img/ui/relations/monster 40.png"));
    EXPECT_EQ(b->buttons[1]->clip->bitmapData, platform::PictureCache::get("img/ui/relations/human 40.png"));
    EXPECT_EQ(b->labels[0]->get_text(), "20%");
    EXPECT_EQ(b->labels[1]->get_text(), "20%");
    EXPECT_EQ(b->graphic->x, 0);
    EXPECT_EQ(b->graphic->y, 0);
    EXPECT_DOUBLE_EQ(b->buttons[0]->get_left(), 48);
    EXPECT_DOUBLE_EQ(b->buttons[0]->get_top(), -2);
    EXPECT_DOUBLE_EQ(b->buttons[1]->get_left(), 13);
    EXPECT_DOUBLE_EQ(b->buttons[1]->get_top(), b->buttons[1]->height() - 4);
    const double right = b->graphic->get_right();
    EXPECT_EQ(b->labels[0]->x, right - 30);
    EXPECT_EQ(b->labels[0]->y, 17);
    EXPECT_EQ(b->labels[1]->x, right - 70);
    EXPECT_EQ(b->labels[1]->y, 77);
}

TEST_F(RelationsBoardTest, AFullClickOnAFaceReportsItsRelation)
{
    auto b = board();
    const auto monster = centreOf(*b->buttons[0]), human = centreOf(*b->buttons[1]);
    click(human.x, human.y);
    click(monster.x, monster.y);
    // Pressing one face and releasing over the other is no click, so labels holds only the two
    // full clicks, in the order they were made.
    stage->pointerDown(monster.x, monster.y);
    stage->pointerUp(human.x, human.y);
    EXPECT_EQ(labels, (std::vector<std::string>{"HotspotHumansViewMonsters", "HotspotMonstersViewHumans"}));

    b->drawLabels(); // new faces answer as the old ones did
    // Measured afresh because drawLabels() has replaced the button objects.
    const auto again = centreOf(*b->buttons[1]);
    click(again.x, again.y);
    EXPECT_EQ(labels.back(), "HotspotHumansViewMonsters");
    EXPECT_EQ(labels.size(), 3u);

    // The local pointer keeps the board alive after its removal, so its emptied members can still
    // be read.
    b->removeAndKill();
    EXPECT_FALSE(b->hotspotCallback);
    EXPECT_TRUE(b->buttons.empty());
}
