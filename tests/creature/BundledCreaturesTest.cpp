// The bundled creature art, composited as the game does, on one picture.
#include "support/GameTest.h"

#include "Game.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "creature/CreatureArt.h"
#include "creature/CreatureArtBank.h"
#include "pim/CachedSprite.h"
#include "platform/Assets.h"
#include "platform/Bitmap.h"
#include "platform/HeadlessScreen.h"
#include "platform/Json.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "scenes/Scene.h"
#include "scenes/SceneArt.h"
#include "ui/FloatText.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The first part of each group, so the picture is the same on every run.
std::vector<std::string> firstParts(const BodyType& type)
{
    // Parts are gathered in the fixed order legs, bodies, eyes, arms. An empty group adds nothing,
    // so a type without arms yields three names and a caller can't take an index to mean a
    // particular group.
    std::vector<std::string> parts;
    for (const auto* group : {&type.legs, &type.bodies, &type.eyes, &type.arms})
        if (!group->empty())
            parts.push_back(group->front());
    return parts;
}

} // namespace

// Adds nothing to GameTest; it only gives these tests a suite name of their own.
class BundledCreaturesTest : public GameTest {};

// Every body type stands with its feet on the ground line, centred on its
// tick, and its crop hugs what the parts draw (the outline box shows the crop).
TEST_F(BundledCreaturesTest, EveryBodyTypeCompositesCroppedAndStandsOnItsFeet)
{
    platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
    auto bank = std::make_shared<CreatureArtBank>(nullptr);
    advance(1);
    // Stops the test here when too few bodies were loaded. The spacing below divides by this
    // count, and the loop would pass without checking anything on an empty bank.
    ASSERT_GE(bank->allBodies.size(), 4u);

    auto stage = platform::Stage::create(1024, 768);
    constexpr double ground = 620;
    // One equal column for each body, with the creature in the middle of it. Four bodies give
    // columns of 256, so the creatures stand at x = 128, 384, 640 and 896.
    const double spacing = 1024.0 / static_cast<double>(bank->allBodies.size());
    auto& lines = stage->graphics();
    lines.beginFill(0x4A3A2A);
    lines.drawRect(0, ground, 1024, 3);
    for (std::size_t i = 0; i < bank->allBodies.size(); ++i) {
        const BodyType& type = bank->allBodies[i];
        SCOPED_TRACE(type.name);
        auto art = stage->addChild(std::make_shared<CreatureArt>(firstParts(type)));
        art->set_scale(0.5);
        art->x = spacing * (static_cast<double>(i) + 0.5);
        art->y = ground;
        // The tick is 3 wide and starts one pixel left of the creature's x, so its middle pixel
        // marks the spot the art should be centred on.
        lines.drawRect(art->x - 1, ground, 3, 20);

        // The bounds are in the stage's coordinates because the art is its direct child. They
        // therefore include the 0.5 scale and compare directly with the ground line and the tick.
        const auto bounds = art->boundsInParent();
        EXPECT_DOUBLE_EQ(bounds.y + bounds.height, ground) << "the feet stand on the ground";
        EXPECT_DOUBLE_EQ(bounds.x + bounds.width / 2, art->x) << "centred on its spot";
        // The cast is to a reference, so a first child that isn't a Bitmap throws and fails the
        // test instead of giving a null to check.
        const auto& picture = dynamic_cast<const platform::Bitmap&>(*art->getChildAt(0));
        const auto& pixels = *picture.bitmapData;
        EXPECT_LT(pixels.width(), 3000) << "cropped";
        // Each edge of the crop holds a drawn pixel.
        const auto drawn = pixels.getColorBoundsRect(0xFF000000, 0, false);
        // The search looks for pixels whose alpha is not zero. If the crop left even one fully
        // transparent row or column along an edge, the found rectangle would be smaller than the
        // bitmap's.
        EXPECT_EQ(drawn, pixels.rect());

        auto frame = stage->addChild(std::make_shared<platform::Sprite>());
        frame->graphics().lineStyle(1, 0xFFFFFF, 0.6);
        frame->graphics().drawRect(bounds.x, bounds.y, bounds.width, bounds.height);
    }

    platform::HeadlessScreen screen(1024, 768);
    screen.renderer().background = 0x6E8C5A;
    const auto shot = screen.render(*stage);
    std::filesystem::create_directories(HATCHLING_PICTURES);
    EXPECT_TRUE(shot->savePNG(std::filesystem::path(HATCHLING_PICTURES) / "creatures-bundled.png"));
}

// What a venue draws in front of its creature (a stall, a cart) hides no more
// than its toes, for the hatchling and for every grown body.
TEST_F(BundledCreaturesTest, EveryVenueShowsItsCreatureInFullView)
{
    const std::filesystem::path bundled(HATCHLING_BUNDLED_ASSETS);
    platform::Assets::setRoot(bundled);
    auto bank = std::make_shared<CreatureArtBank>(nullptr);
    advance(1);
    const auto venues = platform::parseJson(platform::readFile(bundled / "config/scenes.json").value_or(""), "scenes");
    for (const auto& [name, entry] : venues.items()) {
        // Without front overlays nothing is drawn over the creature, so there is nothing to
        // measure.
        if (!entry.contains("backgroundOverlays"))
            continue;
        for (const BodyType& type : bank->allBodies) {
            SCOPED_TRACE(name + ", " + type.name);
            // Each pairing of venue and body gets a fresh stage, since the layers are switched off
            // further down and must not stay so for the next body.
            auto stage = platform::Stage::create(1024, 768);
            auto venue = stage->addChild(std::make_shared<Scene>(entry, name));
            auto art = std::make_shared<CreatureArt>(firstParts(type));
            venue->backdrop->insertMonster(art);
            venue->deploy();
            venue->placeArt(*art);
            advance(1100);

            platform::HeadlessScreen screen(1024, 768);
            // Magenta serves as the key colour: in the last of the three renders, whatever still
            // has it is not creature.
            screen.renderer().background = 0xFF00FF;
            const auto shown = screen.render(*stage);
            const auto& layers = venue->backdrop->layers;
            // The three renders peel the scene in order: everything, then only layer 0 behind the
            // creature, then the creature alone. A pixel that differs between the first two was
            // changed by a layer from index 1 up.
            for (std::size_t i = 1; i < layers.size(); ++i)
                layers[i]->visible = false;
            const auto uncovered = screen.render(*stage);
            layers[0]->visible = false;
            const auto alone = screen.render(*stage);

            const auto box = art->getBounds(stage.get());
            // The lowest tenth of the creature may be covered. A box from y = 300 to 620 is 320
            // high, so the cut is at 588 and rows 0 to 587 count.
            const int toes = static_cast<int>(box.bottom() - box.height * 0.1);
            int body = 0, hidden = 0;
            for (int y = 0; y < toes; ++y)
                for (int x = 0; x < 1024; ++x) {
                    // Alpha is masked off, so only the colour decides whether the pixel is
                    // background.
                    if ((alone->getPixel32(x, y) & 0xFFFFFF) == 0xFF00FF)
                        continue;
                    ++body;
                    hidden += shown->getPixel32(x, y) != uncovered->getPixel32(x, y);
                }
            ASSERT_GT(body, 1000);
            // Less than a fiftieth may be hidden, in whole pixels: with 40000 body pixels the
            // limit is 800, so 799 passes and 800 fails.
            EXPECT_LT(hidden, body / 50) << hidden << " of the creature's " << body << " pixels above its toes are hidden";
            // A picture is kept for each failing pair, and for the last body in each venue even
            // when it passes. Comparing addresses works because type is a reference into
            // allBodies, not a copy.
            if (hidden >= body / 50 || &type == &bank->allBodies.back()) {
                std::filesystem::create_directories(HATCHLING_PICTURES);
                shown->savePNG(std::filesystem::path(HATCHLING_PICTURES) / ("creature-in-" + name + "-" + type.name + ".png"));
            }
            venue->removeAndKill();
        }
    }
}

// A grown creature in the nest's cave, just after a click: it has dropped back
// onto its place and its babble bubble rests above it.
TEST_F(BundledCreaturesTest, AClickedCreatureInItsVenueSaysSomething)
{
    const std::filesystem::path bundled(HATCHLING_BUNDLED_ASSETS);
    platform::Assets::setRoot(bundled);
    Game::creatureArtBank = std::make_shared<CreatureArtBank>(nullptr);
    advance(1);
    RemoteSaveData::monsterStats = {{"properties", {{"LifeStage", 3}}}};
    Game::monster = std::make_shared<Creature>();
    Game::monster->newArt(Game::creatureArtBank);

    const auto venues = platform::parseJson(platform::readFile(bundled / "config/scenes.json").value_or(""), "scenes");
    auto stage = platform::Stage::create(1024, 768);
    Game::scene = stage->addChild(std::make_shared<Scene>(venues.at("Hovel"), "Hovel"));
    Game::scene->addMonster();
    Game::scene->deploy();
    advance(1000);

    const auto art = Game::monster->creatureArt;
    // Measured before the click, as the reference for the check that the creature ends where it
    // began.
    const auto standing = art->getBounds(stage.get());
    stage->pointerDown(standing.x + standing.width / 2, standing.y + standing.height / 2);
    stage->pointerUp(standing.x + standing.width / 2, standing.y + standing.height / 2);
    // No time passes between the release and this check, so the bubble must be created while the
    // click itself is handled.
    ASSERT_TRUE(FloatText::oldRef);
    advance(700);
    EXPECT_EQ(art->getBounds(stage.get()), standing) << "back on its place";

    platform::HeadlessScreen screen(1024, 768);
    const auto shot = screen.render(*stage);
    std::filesystem::create_directories(HATCHLING_PICTURES);
    EXPECT_TRUE(shot->savePNG(std::filesystem::path(HATCHLING_PICTURES) / "creature-clicked-in-hovel.png"));

    Game::scene->removeAndKill();
    Game::monster->removeAndKill();
    Game::creatureArtBank.reset();
}

// The two debug panels down the right edge: the stats, sorted, above the log,
// which shows its latest lines.
TEST_F(BundledCreaturesTest, TheDebugPanelsShowTheStatsAboveTheLatestLogLines)
{
    platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
    auto stage = platform::Stage::create(1024, 768);
    stage->graphics().beginFill(0xD8CBB0);
    stage->graphics().drawRect(0, 0, 1024, 768);
    // The canvas is put in place before the creature is constructed, and is released only after
    // the creature has been removed.
    Game::debugCanvas = stage->addChild(std::make_shared<platform::Sprite>());
    RemoteSaveData::monsterStats = {{"properties", {{"LifeStage", 1}, {"Time", 10}, {"LastHourProcessed", 10}}}};
    Game::monster = std::make_shared<Creature>();
    Creature& creature = *Game::monster;
    creature.set("HourlySatiationDelta", -2);
    creature.applyEffects("Kindness+15 Teeth=30 Fun+5");
    // Time starts at 10, the same as LastHourProcessed, so this steps through twenty hours one at
    // a time, 11 to 30.
    for (int hour = 11; hour <= 30; ++hour)
        creature.set("Time", hour);
    advance(0);
    EXPECT_EQ(creature.logField->scrollV(), creature.logField->maxScrollV()) << "the log shows its end";
    // Scroll positions count from 1, so a log short enough to fit would have both values at 1 and
    // satisfy the check above without ever scrolling.
    EXPECT_GT(creature.logField->maxScrollV(), 1);

    platform::HeadlessScreen screen(1024, 768);
    const auto shot = screen.render(*stage);
    std::filesystem::create_directories(HATCHLING_PICTURES);
    EXPECT_TRUE(shot->savePNG(std::filesystem::path(HATCHLING_PICTURES) / "creature-debug-panels.png"));
    creature.removeAndKill();
    Game::debugCanvas.reset();
}
