#pragma once

#include "pim/WSprite.h"
#include "platform/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pim {
class CachedSprite;
}

// One virtue as an icon with its rounded value paid out in gold, silver and
// copper coins on an arc under it. A change lifts the display onto the snipe
// layer for a while, above any open dialogue.
class CoinDisplay : public pim::WSprite {
public:
    using HotspotCallback = std::function<void(const std::string& label)>;

    CoinDisplay(const std::string& stat, HotspotCallback hotspotCallback);

    // Redraws the coins when the rounded value changed.
    void drawCoins();
    // Brings the display back from the snipe layer to the HUD.
    void reHide();
    // A release reports "ToolTip" + the stat.
    void onPress();
    void removeAndKill() override;

    // Coin worths, largest first, and their pictures.
    static const std::vector<int>& coinValues();
    static std::string coinPicture(int worth);

    std::string property;
    int oldValue = 0;
    HotspotCallback hotspotCallback;
    std::shared_ptr<pim::CachedSprite> graphic;
    std::vector<std::shared_ptr<pim::CachedSprite>> coins;
    std::vector<std::shared_ptr<pim::CachedSprite>> garbageCoins;

private:
    platform::EventDispatcher::ListenerId releaseListener = 0;
    // A redraw the HUD set before the teardown must not bring the display back.
    bool tornDown = false;
};
