#pragma once

#include "pim/WSprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pim {
class CachedSprite;
class GreyBox;
}
class CoinDisplay;
class RelationsBoard;
class StatBoard;
class StatBottle;

// The in-game overlay: the stat board with the relations board under it at
// the top left, the virtue coins (and any stat jars) along the bottom and the
// menu button at the top right. Presses on boards, coins and jars report
// script labels as venue hotspots do. A new HUD shows nothing until its first
// update().
class HUD : public pim::WSprite {
public:
    using HotspotCallback = std::function<void(const std::string& label)>;
    using MenuCallback = std::function<void(bool kill)>;

    explicit HUD(HotspotCallback hotspotCallback = nullptr, MenuCallback menuPress = nullptr);

    // Redraws every value and applies the life-stage visibility rules.
    void update();
    void hideCoins();
    void unHideCoins();
    void hideAnimate(const std::shared_ptr<CoinDisplay>& coin, double delay);
    void unHideAnimate(const std::shared_ptr<CoinDisplay>& coin, double delay);

    // Fades to black, then calls the menu callback; kill ends the game.
    void menuButtonPressed(bool kill);
    void calmMenuButtonPressed();
    void menuFadeComplete();
    // Fades the black cover out again when the live game is resumed.
    void resumeFadeBack();
    // Re-anchors to the window edges.
    void resize();
    void removeAndKill() override;

    // A stat of the game's creature (created with its starting value when
    // missing); 0 while the game has no creature.
    static double stat(const std::string& name);

    void makeCoinLabel(const std::string& stat);
    void makeBottle(const std::string& stat);
    void alignCoinLabels();
    void alignBottles();

    std::shared_ptr<StatBoard> topLeftBoard;
    std::shared_ptr<RelationsBoard> relationsBoard;
    std::vector<std::shared_ptr<CoinDisplay>> coinLabels;
    std::vector<std::shared_ptr<StatBottle>> bottles;
    std::shared_ptr<pim::CachedSprite> menuButton;
    HotspotCallback hotspotCallback;
    MenuCallback menuPress;
    bool killGame = false;
    // From a menu press or the end of the story until the title screen is asked for.
    bool fadingToBlack = false;
    bool hidden = false;
    // The black cover of the menu's fade; one at most.
    std::shared_ptr<pim::GreyBox> greyBox;
};
