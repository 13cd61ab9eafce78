/*
 * Loads the venues described in the bundled scenes.json, compares each with its JSON entry and
 * draws five of them to PNG files. SetUp builds the reader and advances the clock, after which
 * SceneJSON::allScenes holds the venues and the load callback has run. The drawing test puts a
 * venue with a creature on a new stage, advances the time, saves the frame and removes the venue
 * before the next one. The venue list is static, so a second reader replaces it for all callers.
 */
#include "scenes/SceneFixture.h"

#include "Main.h"
#include "pim/CachedSprite.h"
#include "platform/HeadlessScreen.h"
#include "scenes/LabelHotspot.h"
#include "scenes/SceneArt.h"
#include "scenes/SceneJSON.h"
#include "scenes/animations/Animation.h"

#include <filesystem>
#include <vector>

using platform::Json;

class BundledScenesTest : public SceneTest {
protected:
    std::shared_ptr<SceneJSON> reader;
    int loads = 0;

    void SetUp() override
    {
        SceneTest::SetUp();
        platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        reader = std::make_shared<SceneJSON>([this] { ++loads; });
        advance(1);
    }

    // The raw file, parsed apart from the reader, is what the built venues are compared with.
    static Json file() { return platform::parseJson(*platform::Assets::readText("config/scenes.json"), "scenes"); }

    // A venue deployed on a window of the given width, with a stand-in creature.
    std::shared_ptr<Scene> shown(const std::string& name, int windowWidth)
    {
        stage = platform::Stage::create(windowWidth, 768);
        // Half the width beyond 1024: 141 for 1306 and 0 for 1024. Shifting the layer by it
        // centres a 1024-wide area in the window.
        Main::extraBits = (windowWidth - 1024) / 2.0;
        auto layer = stage->addChild(std::make_shared<pim::WSprite>());
        layer->x = Main::extraBits;
        auto venue = SceneJSON::getByName(name, nullptr);
        auto art = standIn();
        venue->backdrop->insertMonster(art);
        venue->deploy();
        venue->placeArt(*art);
        layer->addChild(venue);
        // Runs once the venue hangs under the shifted layer; the edge positions checked in Village
        // depend on both the window's width and that shift.
        venue->resize();
        advance(1100);
        return venue;
    }

    void save(const std::string& picture)
    {
        // The screen takes the stage's own size, so a wide window is saved whole.
        platform::HeadlessScreen screen(stage->stageWidth(), stage->stageHeight());
        const auto frame = screen.render(*stage);
        std::filesystem::create_directories(HATCHLING_PICTURES);
        frame->savePNG(std::filesystem::path(HATCHLING_PICTURES) / picture);
    }
};

TEST_F(BundledScenesTest, EveryBundledVenueBuildsInFileOrderWithItsPictures)
{
    EXPECT_EQ(loads, 1);
    const Json entries = file();
    // An ASSERT, because the loop below indexes allScenes by the entries of the file.
    ASSERT_EQ(SceneJSON::allScenes.size(), entries.size());
    std::size_t i = 0;
    for (const auto& [name, entry] : entries.items()) {
        const auto& venue = SceneJSON::allScenes[i++];
        EXPECT_EQ(venue->strictName, name);
        EXPECT_EQ(SceneJSON::getByName(name, nullptr), venue) << "the same venue on every look-up";
        const auto& backdrop = venue->backdrop->layers.front();
        EXPECT_GT(backdrop->clip->bitmapData->width(), 0) << name << " has its backdrop";
        // The backdrop is the first layer and each listed overlay adds one; an entry without the
        // key has none.
        EXPECT_EQ(venue->backdrop->layers.size(), 1 + entry.value("backgroundOverlays", Json::array()).size());
        for (const auto& hotspot : venue->hotspots)
            if (auto label = std::dynamic_pointer_cast<LabelHotspot>(hotspot)) {
                EXPECT_GT(label->clip->bitmapData->width(), 0) << name << " " << label->arg;
            }
        for (const auto& animation : venue->animations)
            EXPECT_GT(animation->clip->bitmapData->width(), 0) << name;

        auto art = standIn();
        venue->backdrop->insertMonster(art);
        // A missing monsterIndex counts as 0, the place behind every layer.
        EXPECT_EQ(venue->backdrop->getChildIndex(art.get()), entry.value("monsterIndex", 0)) << name;
        venue->placeArt(*art);
        EXPECT_NEAR(art->get_centerX(), entry["monsterLocation"]["x"].get<double>(), 1e-9) << name;
        EXPECT_NEAR(art->get_bottom(), entry["monsterLocation"]["y"].get<double>(), 1e-9) << name;
    }
    EXPECT_EQ(SceneJSON::getByName("Intro", nullptr)->backdrop->monsterIndex, 0) << "behind the Intro backdrop";
    EXPECT_FALSE(SceneJSON::getByName("intro", nullptr)) << "names match exactly";

    // This copy keeps the old venues alive, so a new one cannot get the address of a freed one and
    // make the comparison below fail by chance.
    const auto first = SceneJSON::allScenes;
    reader = std::make_shared<SceneJSON>([this] { ++loads; });
    advance(1);
    EXPECT_EQ(loads, 2);
    EXPECT_NE(SceneJSON::allScenes.front(), first.front()) << "a new load builds new venues";
}

TEST_F(BundledScenesTest, VenuesWithTheirHotspotsAndAStandInCreature)
{
    for (const auto& [name, width] : std::vector<std::pair<std::string, int>>{{"Intro", 1024}, {"Hovel", 1024}, {"Market", 1024},
                                                                               {"Meadow", 1024}, {"Village", 1306}}) {
        auto venue = shown(name, width);
        if (name == "Meadow")
            advance(8000); // the cloud well on its way
        if (name == "Village") {
            // The edge-locked hotspots stand against the window's edges.
            for (const auto& hotspot : venue->hotspots)
                if (auto label = std::dynamic_pointer_cast<LabelHotspot>(hotspot)) {
                    // Measured in stage coordinates, which here are window coordinates: a margin
                    // of 15 puts the right edge at 1306 - 15 = 1291.
                    const auto box = label->getBounds(stage.get());
                    if (label->lockLeft) {
                        EXPECT_NEAR(box.left(), 15, 1e-6);
                    }
                    if (label->lockRight) {
                        EXPECT_NEAR(box.right(), 1306 - 15, 1e-6);
                    }
                }
        }
        save("venue-" + name + ".png");
        venue->remove();
    }
}
