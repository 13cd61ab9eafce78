/*
 * Reads config/scenes.json into the shared list SceneJSON::allScenes, looks venues up in it by
 * name, and deploys a venue with the item buttons that belong there. The file has to be written
 * before the time step that parses it. A look-up also sets the callback that the found venue's
 * presses go to, so the order of look-ups matters.
 */
#include "scenes/SceneFixture.h"

#include "Config.h"
#include "creature/Creature.h"
#include "inventory/Item.h"
#include "inventory/ItemButton.h"
#include "scenes/SceneJSON.h"

#include <vector>

using platform::Json;

TEST_F(SceneTest, TheReaderBuildsEveryVenueOnceAndLooksThemUpByTheirExactName)
{
    writeAsset("config/scenes.json", Json{{"Den", minimal({{"labelHotspots", Json::object()}})},
                                          {"Attic", minimal()},
                                          {"Cellar", minimal()}}
                                         .dump());
    int loads = 0;
    auto reader = std::make_shared<SceneJSON>([&] { ++loads; });
    EXPECT_TRUE(SceneJSON::allScenes.empty()) << "parsed a moment later";
    advance(1);
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(SceneJSON::allScenes.size(), 3u);
    EXPECT_EQ(SceneJSON::allScenes[1]->strictName, "Attic") << "in file order";
    EXPECT_TRUE(SceneJSON::allScenes[0]->hotspots.empty()) << "an empty table gives no hotspots";
    reader->processJSON();
    EXPECT_EQ(loads, 1) << "the completion is called once";

    std::vector<std::string> first, second;
    auto attic = SceneJSON::getByName("Attic", [&](const std::string& l) { first.push_back(l); });
    // Names are compared with their case, so this finds nothing and its callback goes to no venue.
    EXPECT_FALSE(SceneJSON::getByName("attic", [&](const std::string& l) { second.push_back(l); }));
    EXPECT_EQ(SceneJSON::getByName("Attic", [&](const std::string& l) { second.push_back(l); }), attic);
    attic->getOnPress("AtticBox");
    EXPECT_TRUE(first.empty()) << "the second callback replaced the first";
    EXPECT_EQ(second, std::vector<std::string>{"AtticBox"});
    SceneJSON::getByName("Attic", nullptr);
    attic->getOnPress("AtticBox");
    EXPECT_EQ(second.size(), 1u) << "after a look-up without a callback presses do nothing";

    // Two venues can share a name in the list; the look-up then returns the one pushed last.
    auto twin = std::make_shared<Scene>(minimal(), "Attic");
    SceneJSON::allScenes.push_back(twin);
    EXPECT_EQ(SceneJSON::getByName("Attic", nullptr), twin) << "the last of a name wins";
}

TEST_F(SceneTest, DeployShowsTheButtonsOfOwnedItemsLocatedHereOnlyWhileTheInventoryIsShown)
{
    Game::monster = std::make_shared<Creature>();
    auto here = std::make_shared<Item>("Ball", "Fun");
    here->location = "Den";
    auto elsewhere = std::make_shared<Item>("Soap", "Hygiene");
    elsewhere->location = "Attic";
    Game::monster->ownedItems = {here, elsewhere};
    // The label hotspot gives the venue a part of its own above the backdrop, which the item's
    // button has to be stacked over.
    auto den = stage->addChild(venue(minimal({{"labelHotspots", {{"DenBed", {{"type", "down"}, {"name", "Nest"}, {"x", 700}, {"y", 400}}}}}})));

    // The three deploys run on one venue, so the hidden pass also has to take off the button that
    // the first pass put on, and the third has to put it back.
    for (bool hide : {false, true, false}) {
        Config::HideInventory = hide;
        den->deploy();
        EXPECT_EQ(here->button->parent() == den, !hide) << hide;
        if (!hide) {
            EXPECT_EQ(den->getChildIndex(here->button.get()), static_cast<int>(den->numChildren()) - 1) << "on top";
        }
        EXPECT_FALSE(elsewhere->button->parent());
    }
    den->removeInventoryButtons();
    EXPECT_FALSE(here->button->parent());
    here->kill();
    elsewhere->kill();
}
