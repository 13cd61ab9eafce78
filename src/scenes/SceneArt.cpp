/*
 * Builds a venue's stack of pictures from its JSON entry and places the creature's art at a
 * configured depth among them. Generation collects the layers first, checks the index against
 * their final number and only then adds them as children, so a later insertion can use the index
 * as a child position. The creature's art belongs to the running game and is only lent to the
 * stack: insertion takes it from its previous parent, and teardown gives it up again.
 */
#include "scenes/SceneArt.h"

#include "Config.h"
#include "Game.h"
#include "Main.h"
#include "creature/Creature.h"
#include "creature/CreatureArt.h"
#include "pim/Assert.h"
#include "pim/CachedSprite.h"
#include "platform/NumberText.h"

#include <cmath>

namespace {

std::shared_ptr<pim::CachedSprite> layer(const std::string& assetId)
{
    auto picture = std::make_shared<pim::CachedSprite>(assetId);
    // The zoom factor is added to the scale, so it is an increment and not the final scale.
    picture->scaleX += Config::BackdropZoomFactor;
    picture->scaleY += Config::BackdropZoomFactor;
    picture->mouseEnabled = false;
    picture->mouseChildren = false;
    return picture;
}

} // namespace

void SceneArt::generateFromJSON(const platform::Json& entry, const std::string& venue)
{
    const std::string folder = "img/backdrops/" + venue + "/";
    const std::string where = "config/scenes.json, venue \"" + venue + "\"";
    layers.push_back(layer(folder + "backdrop.jpg"));
    double index = 0;
    for (const auto& [key, value] : entry.items()) {
        if (key == "monsterIndex") {
            pim::Assert::isTrue(value.is_number(), where + ": \"monsterIndex\" is not a number");
            // Fractions are cut towards zero, so 1.9 becomes 1.
            index = std::trunc(value.get<double>());
        } else if (key == "backgroundOverlays") {
            pim::Assert::isTrue(value.is_array(), where + ": \"backgroundOverlays\" is not a list of file names");
            for (const auto& file : value) {
                pim::Assert::isTrue(file.is_string(), where + ": \"backgroundOverlays\" holds something other "
                                                              "than a file name");
                layers.push_back(layer(folder + "Background Layers/" + file.get<std::string>()));
            }
        }
    }
    // Checked before it becomes an integer, so a value beyond 32 bits cannot wrap into range.
    pim::Assert::isTrue(index >= 0 && index <= static_cast<double>(layers.size()),
                        where + ": \"monsterIndex\" " + platform::numberToText(index) + " is outside 0 to " +
                            std::to_string(layers.size()));
    monsterIndex = platform::toInt32(index);

    for (const auto& picture : layers)
        addChild(picture);
    // Only a backdrop wider than the design space is centred on it; the
    // overlays follow the backdrop whatever their own width.
    const double width = layers.front()->width();
    // A backdrop 200 wider than the design space gives a shift of -100, leaving 100 over on each
    // side.
    const double shift = width > Main::dimensions.x ? (Main::dimensions.x - width) / 2 : 0;
    for (const auto& picture : layers)
        picture->x += shift;
}

void SceneArt::addMonster()
{
    if (Game::monster && Game::monster->creatureArt) {
        insertMonster(Game::monster->creatureArt);
        Game::monster->alignToScene();
    }
}

void SceneArt::insertMonster(const std::shared_ptr<platform::DisplayObject>& art)
{
    // Taken out before the insertion, so the index counts the pictures alone even when the art was
    // already in this stack.
    if (auto holder = art->parent())
        holder->removeChild(art);
    addChildAt(art, static_cast<std::size_t>(monsterIndex));
}

void SceneArt::removeAndKill()
{
    // Detached before the base teardown, but only if this stack is the one holding the art now.
    if (Game::monster && Game::monster->creatureArt && Game::monster->creatureArt->parentSprite() == this)
        removeChild(Game::monster->creatureArt);
    layers.clear();
    WSprite::removeAndKill();
}
