// The game's lifecycle: layers, the load chain, restart and teardown. The
// conversations live in GameConversation.cpp, the debug panel in GameDebug.cpp.
#include "Game.h"

#include "Config.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "creature/CreatureArtBank.h"
#include "inventory/Inventory.h"
#include "metaGame/LoadingScreen.h"
#include "pim/Assert.h"
#include "platform/Stage.h"
#include "scenes/AttentionArrow.h"
#include "scenes/Scene.h"
#include "scenes/SceneJSON.h"
#include "ui/AdventureJSON.h"
#include "ui/DebugButton.h"
#include "ui/DebugButtonArgs.h"
#include "ui/Dialogue.h"
#include "ui/HUD.h"
#include "veskBits/Vesk.h"
#include "veskBits/VeskDialogue.h"

namespace {

// Does nothing while there is no loading screen, so the load chain need not check for one.
void caption(const std::optional<std::string>& text, double fraction)
{
    if (Main::loadingScreen)
        Main::loadingScreen->update(text, fraction);
}

} // namespace

Game::Game(LoadCallback onLoad, MenuCallback onMenu)
    : onLoadCallback(std::move(onLoad)), onMenuCallback(std::move(onMenu))
{
    onStage([this] { init(); });
}

// The stage outlives a game that goes without its teardown (with its shell).
Game::~Game() { removeKeyHandler(); }

void Game::init()
{
    if (initialised)
        return;
    // Set before the layers are made, so reaching the stage again cannot build them or start the
    // load chain twice.
    initialised = true;
    // Children are added in index order, which stacks the layers: sceneLayer (0) lowest,
    // snipeLayer (5) highest of the six.
    for (auto& layer : canvas)
        layer = addChild(std::make_shared<pim::WSprite>());
    // Stamps fly over everything and must never take a press.
    canvas[snipeLayer]->mouseEnabled = false;
    canvas[snipeLayer]->mouseChildren = false;
    loadAssets();
}

// The chain runs one step at a time: the steps that make a reader hand the next step over as its
// callback, so a reader that never calls back halts it there. The guard turns that callback into
// nothing once the game is torn down.
void Game::loadAssets()
{
    caption("Flitting by too quickly...", 0.1);
    loadAssets2();
}

void Game::loadAssets2()
{
    caption("Counting the dust bunnies...", 0.3);
    adventures = std::make_shared<AdventureJSON>(lifetime.guard([this] { loadAssets3(); }));
}

// The art bank has to exist before loadAssets6, because restart gives it to the new monster.
void Game::loadAssets3()
{
    caption("Creating creature art sets...", 0.5);
    creatureArtBank = std::make_shared<CreatureArtBank>(lifetime.guard([this] { loadAssets4(); }));
}

void Game::loadAssets4()
{
    caption("Might as well go for a soda...", 0.8);
    venues = std::make_shared<SceneJSON>(lifetime.guard([this] { loadAssets5(); }));
}

void Game::loadAssets5()
{
    loadAssets6();
}

void Game::loadAssets6()
{
    caption("Respecting the underdog...", 1);
    restart();
    // Emptied before the call, so it runs once, and run from a local, so the callback may tear
    // this game down, which clears the member.
    if (auto done = std::exchange(onLoadCallback, nullptr))
        done();
}

std::function<void(const std::string&)> Game::pressCallback()
{
    return lifetime.guard([this](const std::string& label) { sceneHotspotClick(label); });
}

std::shared_ptr<Scene> Game::startingVenue()
{
    // With publicBuild off and no "Hovel" in the venue data, for example, the search goes on to
    // "Intro" and the saved record stays as it is.
    const std::string& wanted = Config::publicBuild ? RemoteSaveData::scene : Config::NonPublicStartingVenue;
    if (auto venue = SceneJSON::getByName(wanted, pressCallback()))
        return venue;
    // A progress file written with other venue data: start where a new game
    // would, and let the record name a venue that exists.
    if (auto venue = SceneJSON::getByName(Config::PublicStartingVenue, pressCallback())) {
        if (Config::publicBuild)
            RemoteSaveData::scene = venue->strictName;
        return venue;
    }
    pim::Assert::noRun("No starting venue: neither " + wanted + " nor " + Config::PublicStartingVenue +
                       " is in config/scenes.json");
    return nullptr;
}

// Rebuilds the playing state, both at the end of loading and for a new start, so it must cope with
// parts that do not exist yet. The order matters: the monster comes before the scene that takes it
// in, and the inventory comes last because its callback uses both.
void Game::restart()
{
    // Keys stay off during the rebuild; inventoryLoaded turns them on again.
    removeKeyHandler();
    if (scene)
        scene->removeAndKill();
    reloadVesk();
    setupDebugCanvas();
    newMonster();
    cycleMonsterArt();
    AdventureJSON::chooseAndDisplayButtons();

    scene = startingVenue();
    scene->addMonster();
    scene->deploy();
    if (Config::AutomaticSceneMusic)
        scene->playAmbientMusic();
    // An empty list leaves the music as it is.
    if (!RemoteSaveData::currentPlayList.empty())
        Main::playMusicPlaylist(RemoteSaveData::currentPlayList);
    canvas[sceneLayer]->addChild(scene);

    if (hud)
        hud->removeAndKill();
    hud = canvas[hudLayer]->addChild(std::make_shared<HUD>(
        pressCallback(), lifetime.guard([this](bool kill) {
            // A copy: ending the game drops the stored callback mid-call.
            if (auto menu = onMenuCallback)
                menu(kill);
        })));

    // Only taken off the display, not killed: the member still holds the arrow.
    if (tutorialArrow && tutorialArrow->parent())
        tutorialArrow->parent()->removeChild(tutorialArrow);
    toggleDebugButtons();
    loadInventory();
}

// Each part is checked because a resize can come before restart has made it or after the teardown
// has dropped it.
void Game::resize()
{
    if (hud)
        hud->resize();
    if (scene)
        scene->resize();
    if (monster)
        monster->resize();
    if (debugCanvas)
        debugCanvas->x = -Main::extraBits;
    if (dialogue)
        dialogue->resize();
}

void Game::reloadVesk()
{
    vesk = std::make_shared<Vesk>(lifetime.guard([this] { autoRunVesk(); }));
}

void Game::autoRunVesk()
{
    // The "AUTORUN" label is shown after each load of the Vesk, whatever the venue; the intro
    // follows only in the venue whose strictName is "Intro".
    showVeskDialogue("AUTORUN");
    if (scene && scene->strictName == "Intro")
        showIntro();
}

void Game::showIntro()
{
    showVeskDialogue("Intro");
}

void Game::newMonster()
{
    if (monster)
        monster->removeAndKill();
    monster = addChild(std::make_shared<Creature>(pressCallback()));
    if (scene)
        scene->resetInventoryButtons();
}

void Game::cycleMonsterArt()
{
    // Needs newMonster to have run as well: the monster is used without a check.
    pim::Assert::isTrue(creatureArtBank != nullptr, "What");
    monster->newArt(creatureArtBank);
}

void Game::loadInventory()
{
    // A bed calls back with "SleepPoller".
    inventory = std::make_shared<Inventory>(lifetime.guard([this] { inventoryLoaded(); }),
                                            lifetime.guard([this](const std::string& label) {
                                                showVeskDialogue(label);
                                            }));
}

// Runs when the inventory reports itself loaded. The key handler goes in last, so no key arrives
// before the monster has its default objects.
void Game::inventoryLoaded()
{
    monster->setDefaultObjects();
    if (scene)
        scene->resetInventoryButtons();
    installKeyHandler();
}

void Game::installKeyHandler()
{
    // A second call keeps the one handler. Without a stage nothing is installed and keyListener
    // stays 0, so a later call can try again.
    if (keyListener)
        return;
    const auto home = stage();
    if (!home)
        return;
    // Remembered because the game may have left this stage by the time the handler is removed.
    keyStage = home;
    keyListener = home->addEventListener(platform::EventType::keyDown, [this](platform::Event& event) {
        keyDown(static_cast<platform::KeyEvent&>(event));
    });
}

void Game::removeKeyHandler()
{
    if (!keyListener)
        return;
    // The handler captures this game, so it must leave a stage that lives on. If the stage is
    // gone, clearing the two members is enough. Repeated calls are harmless, which restart, the
    // teardown and the destructor rely on.
    if (const auto home = keyStage.lock())
        home->removeEventListener(keyListener);
    keyStage.reset();
    keyListener = 0;
}

// Ends the parts first and drops the pointers afterwards, so a part that looks up another through
// the statics during its own end still finds it.
void Game::removeAndKill()
{
    if (vesk)
        vesk->kill();
    if (currentDialogue)
        currentDialogue->kill();
    if (creatureArtBank)
        creatureArtBank->kill();
    if (dialogue)
        dialogue->removeAndKill();
    if (scene)
        scene->removeAndKill();
    if (hud)
        hud->removeAndKill();
    if (monster)
        monster->removeAndKill();
    if (tutorialArrow)
        tutorialArrow->removeAndKill();

    // Statics outlive this object: left set, they would make the next game's restart take the old
    // scene and HUD for its own.
    currentDialogue.reset();
    creatureArtBank.reset();
    dialogue.reset();
    scene.reset();
    hud.reset();
    monster.reset();
    pendingVenue.reset();
    vesk.reset();
    tutorialArrow.reset();
    // This can happen inside one of these very callbacks, which is why their callers run a local
    // copy.
    onLoadCallback = nullptr;
    onMenuCallback = nullptr;

    if (debugCanvas) {
        if (const auto holder = debugCanvas->parent())
            holder->removeChild(debugCanvas);
        debugCanvas.reset();
    }
    // The vectors are emptied only after the loop, since removal while iterating would invalidate
    // it.
    for (const auto& button : debugVenueButtons)
        button->removeAndKill();
    debugVenueButtons.clear();
    for (const auto& button : debugButtons)
        button->removeAndKill();
    debugButtons.clear();

    removeKeyHandler();
    // Whatever is still scheduled for this game goes quiet.
    lifetime.end();
    // The base teardown comes last, after the parts above have been ended and released.
    pim::WSprite::removeAndKill();
}
