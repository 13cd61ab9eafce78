// The game's debug panel: a column of hotkeyed buttons in the bottom-left
// corner and a row of venue buttons. It exists only with debug keys allowed.
#include "Game.h"

#include "Config.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "creature/CreatureArt.h"
#include "inventory/Inventory.h"
#include "pim/Assert.h"
#include "platform/Characters.h"
#include "platform/Diagnostics.h"
#include "scenes/Scene.h"
#include "scenes/SceneJSON.h"
#include "ui/AdventureJSON.h"
#include "ui/DebugButton.h"
#include "ui/DebugButtonArgs.h"
#include "ui/HUD.h"
#include "veskBits/Vesk.h"
#include "veskBits/VeskDialogue.h"

#include <algorithm>

void Game::setupDebugCanvas()
{
    if (!Config::AllowDebugKeys)
        return;
    // The canvas hangs on the shell, not on this game, so an earlier one has to be taken off its
    // parent before the new one replaces it.
    if (debugCanvas)
        if (const auto holder = debugCanvas->parent())
            holder->removeChild(debugCanvas);
    debugCanvas = std::make_shared<platform::Sprite>();
    debugCanvas->mouseEnabled = false;
    if (Main::thisRef)
        Main::thisRef->addChild(debugCanvas);

    // Each title also declares its key: makeDebugButton reads the character between the
    // parentheses, so "(J) Restart Game" answers to J. A new row needs a key of its own, since
    // keyDown offers the typed character to every button, and no digit, as keyDown keeps 1 to 9
    // for responses during a conversation.
    const std::pair<const char*, void (Game::*)()> table[] = {
        {"Change (V)enue", &Game::toggleVenueButtons},
        {"Hide (D)ebug Buttons", &Game::toggleDebugButtons},
        {"M(O)nster Art", &Game::cycleMonsterArt},
        {"(J) Restart Game", &Game::resetGameFromScratch},
        {"(T)rigger First Event", &Game::startGame},
        {"(=) Move Creature", &Game::moveCreature},
        {"(+) Grow Creature", &Game::growCreature},
        {"(-) Shrink Creature", &Game::shrinkCreature},
        {"(C) VeskScript Reload", &Game::reloadVesk},
        {"Transition(M)enu", &Game::debugTransitionMenu},
        {"(R)e-roll AdventureBoards", &Game::debugAdventureboardRoll},
        {"(W)ipe Errors", &Game::wipeErrors},
        {"(,) Hide Coins", &Game::hideCoins},
        {"(.) Show Coins", &Game::unHideCoins},
    };
    for (const auto& [title, action] : table)
        debugButtons.push_back(makeDebugButton(title, lifetime.guard([this, action] { (this->*action)(); })));

    // The column grows upwards, so the first row of the table ends up lowest. With buttons 20
    // high, the first has its bottom at 766 and its top at 746, and the next one's bottom goes to
    // 741.
    double bottom = 768 - 2;
    for (const auto& button : debugButtons) {
        debugCanvas->addChild(button);
        button->set_left(2);
        button->set_bottom(bottom);
        bottom = button->get_top() - 5;
    }
}

std::shared_ptr<DebugButton> Game::makeDebugButton(const std::string& title, std::function<void()> action)
{
    auto button = std::make_shared<DebugButton>(title, std::move(action));
    // The first single character in parentheses wins: in "Change (V)enue" the match is at index 7
    // and the key is "V". Adding 2 to i, rather than subtracting it from the unsigned size, keeps
    // titles shorter than two characters out of the loop.
    for (std::size_t i = 0; i + 2 < title.size(); ++i)
        if (title[i] == '(' && title[i + 2] == ')') {
            button->setKey(std::string(1, title[i + 1]));
            return button;
        }
    pim::Assert::noRun("Couldn't find (H)otkey in button title");
    return button;
}

void Game::toggleDebugButtons()
{
    if (debugCanvas)
        debugCanvas->visible = !debugCanvas->visible;
}

// A second press takes the buttons away again. venueFadeIn removes them too, so after a venue is
// chosen they stay until it comes in.
void Game::toggleVenueButtons()
{
    if (!debugVenueButtons.empty()) {
        removeVenueButtons();
        return;
    }
    if (!debugCanvas || debugButtons.empty())
        return;

    // The venue buttons start 10 pixels right of the debug button that reaches furthest, level
    // with the lowest one.
    double x0 = 0;
    for (const auto& button : debugButtons)
        x0 = std::max(x0, button->x + button->width() + 10);
    const double y0 = debugButtons.front()->y;

    std::vector<std::string> names;
    for (const auto& venue : SceneJSON::allScenes)
        names.push_back(venue->strictName);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return platform::lowerCase(a) < platform::lowerCase(b);
    });

    double x = x0;
    double y = y0;
    for (const auto& name : names) {
        // Looked up without a press callback: the venue reports nothing until
        // the next switch gives it one again.
        SceneJSON::getByName(name, nullptr);
        auto button = std::make_shared<DebugButtonArgs>(
            name, lifetime.guard([this](const platform::Json& venue) { switchVenue(venue.get<std::string>()); }),
            platform::Json(name));
        button->x = x;
        button->y = y;
        x += button->width() + 10;
        // A button is placed first and moved if the next position passes 924. With x0 at 200, a
        // button at 850 that is 90 wide takes x to 950, so it moves to 200 on the row above and
        // the next one starts at 300.
        if (x > 1024 - 100) {
            x = x0;
            y -= button->height() + 10;
            button->x = x;
            button->y = y;
            x += button->width() + 10;
        }
        debugCanvas->addChild(button);
        debugVenueButtons.push_back(button);
    }
}

void Game::removeVenueButtons()
{
    for (const auto& button : debugVenueButtons)
        if (const auto holder = button->parent())
            holder->removeChild(button);
    debugVenueButtons.clear();
}

void Game::resetGameFromScratch()
{
    // Ending this game destroys it: only locals are used after the call.
    Main* shell = Main::thisRef;
    // The callback is copied because the member may go with the game while the call is still
    // running. It ends in Main::showMenu, whose title screen showGame then closes again.
    if (auto menu = onMenuCallback)
        menu(true);
    if (shell)
        shell->showGame(true);
}

void Game::startGame()
{
    vesk = std::make_shared<Vesk>(lifetime.guard([this] { firstDialogue(); }));
    loadInventory();
}

void Game::firstDialogue()
{
    if (currentDialogue)
        currentDialogue->kill();
    currentDialogue = vesk->getFromLabel(std::nullopt);
    showDialogue();
}

void Game::moveCreature()
{
    if (scene)
        scene->moveMonster();
}

void Game::growCreature()
{
    if (monster && monster->creatureArt)
        monster->creatureArt->set_scale(monster->creatureArt->get_scale() + 0.05);
}

void Game::shrinkCreature()
{
    if (monster && monster->creatureArt)
        monster->creatureArt->set_scale(monster->creatureArt->get_scale() - 0.05);
}

void Game::debugTransitionMenu()
{
    showVeskDialogue("TransitionMenu");
}

void Game::debugAdventureboardRoll()
{
    clearDialogues();
    adventures = std::make_shared<AdventureJSON>(lifetime.guard([this] { debugAdventureboardRoll2(); }), false);
}

// Runs once the new AdventureJSON calls back. It clears again because a conversation may have
// opened since the first step.
void Game::debugAdventureboardRoll2()
{
    clearDialogues();
    AdventureJSON::chooseAndDisplayButtons();
}

void Game::wipeErrors()
{
    platform::Diagnostics::clear();
}

void Game::toggleCreatureLog()
{
    if (!monster || !monster->stats)
        return;
    monster->stats->visible = !monster->stats->visible;
    monster->logField->visible = !monster->logField->visible;
}

void Game::moneyHack()
{
    monster->set("Teeth", monster->fetch("Teeth") + 100);
    if (hud)
        hud->update();
}

void Game::newInventory()
{
    // The scene's buttons come down before the creature's objects change and are reset afterwards.
    if (scene)
        scene->removeInventoryButtons();
    monster->setRandomObjects();
    if (scene)
        scene->resetInventoryButtons();
}

void Game::killInventory()
{
    if (scene)
        scene->removeInventoryButtons();
}
