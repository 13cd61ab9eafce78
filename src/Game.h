#pragma once

#include "pim/WSprite.h"
#include "platform/Lifetime.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class KeyEvent;
class Sprite;
class Stage;
}
namespace pim {
class CachedSprite;
}

class AdventureJSON;
class AttentionArrow;
class Creature;
class CreatureArtBank;
class DebugButton;
class DebugButtonArgs;
class Dialogue;
class HUD;
class Inventory;
class Scene;
class SceneJSON;
class Vesk;
class VeskDialogue;

// The controller of one running game: its display layers, its loading chain,
// its conversations and its debug panel. One game runs at a time, so what the
// rest of the game reaches lives in statics.
class Game : public pim::WSprite {
public:
    using LoadCallback = std::function<void()>;
    using MenuCallback = std::function<void(bool kill)>;

    Game(LoadCallback onLoad, MenuCallback onMenu);
    ~Game() override;

    static inline std::shared_ptr<Vesk> vesk;
    static inline std::shared_ptr<VeskDialogue> currentDialogue;
    static inline std::shared_ptr<CreatureArtBank> creatureArtBank;
    static inline std::shared_ptr<Scene> scene;
    static inline std::shared_ptr<Creature> monster;
    static inline std::shared_ptr<Dialogue> dialogue;
    static inline std::shared_ptr<HUD> hud;
    static inline std::shared_ptr<platform::Sprite> debugCanvas;
    static inline std::array<std::shared_ptr<pim::WSprite>, 6> canvas;
    static constexpr int sceneLayer = 0;
    static constexpr int greyOutLayer = 1;
    static constexpr int hudLayer = 2;
    static constexpr int diceLayer = 3;
    static constexpr int dialogueLayer = 4;
    static constexpr int snipeLayer = 5;
    static inline std::optional<std::string> pendingVenue;
    static inline bool showTheDice = false;

    // The load chain, started when the game first reaches the stage.
    void init();
    void loadAssets();
    void loadAssets2();
    void loadAssets3();
    void loadAssets4();
    void loadAssets5();
    void loadAssets6();

    void restart();
    void resize();
    void removeAndKill() override;
    void reloadVesk();
    void autoRunVesk();
    void showIntro();
    void newMonster();
    void cycleMonsterArt();
    void inventoryLoaded();

    // Conversations.
    void sceneHotspotClick(const std::string& label);
    void startHotspot();
    void showVeskDialogue(const std::string& label);
    void showDialogue();
    void showDice();
    void diceSound();
    void reallyShowDialogue();
    void switchVenueFromDialogue(const std::string& venue, bool unused);
    void buttonPressed(int index);
    void clearDialogues();
    void switchVenue(const std::string& venue);
    void venueFadeIn();
    void keyDown(platform::KeyEvent& event);
    // Writes the progress file for what the player did between
    // conversations. An open conversation replays from its start after a
    // resume, so while one is open nothing is written: its end writes.
    static void saveProgress();
    void hideCoins();
    void unHideCoins();

    // The debug panel, present only with debug keys allowed.
    void setupDebugCanvas();
    std::shared_ptr<DebugButton> makeDebugButton(const std::string& title, std::function<void()> action);
    void toggleDebugButtons();
    void toggleVenueButtons();
    void removeVenueButtons();
    void resetGameFromScratch();
    void startGame();
    void firstDialogue();
    void moveCreature();
    void growCreature();
    void shrinkCreature();
    void debugTransitionMenu();
    void debugAdventureboardRoll();
    void debugAdventureboardRoll2();
    void wipeErrors();
    void toggleCreatureLog();
    void moneyHack();
    void newInventory();
    void killInventory();

    LoadCallback onLoadCallback;
    MenuCallback onMenuCallback;
    std::optional<std::string> hotspotToStart;
    std::vector<std::shared_ptr<pim::CachedSprite>> diceGraphics;
    std::vector<std::shared_ptr<DebugButton>> debugButtons;
    std::vector<std::shared_ptr<DebugButtonArgs>> debugVenueButtons;
    std::shared_ptr<AttentionArrow> tutorialArrow;

private:
    // What every clickable thing of this game reports to.
    std::function<void(const std::string&)> pressCallback();
    std::shared_ptr<Scene> startingVenue();
    void removeDice();
    void loadInventory();
    void installKeyHandler();
    void removeKeyHandler();

    // The readers of the load chain; each parses a moment after it is made.
    std::shared_ptr<AdventureJSON> adventures;
    std::shared_ptr<SceneJSON> venues;
    std::shared_ptr<Inventory> inventory;

    // Delayed steps hold this, so they do nothing after the teardown.
    platform::Lifetime lifetime;
    // The delayed steps of the dice roll on screen; a new roll ends them.
    platform::Lifetime diceRoll;
    // The fade-in of the venue switched to last; a new switch ends it.
    platform::Lifetime venueSwitch;
    bool initialised = false;
    std::weak_ptr<platform::Stage> keyStage;
    // 0 while no key handler is installed.
    platform::EventDispatcher::ListenerId keyListener = 0;
};
