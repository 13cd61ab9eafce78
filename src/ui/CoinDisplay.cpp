/*
 * Shows one stat of the creature as coins and animates the difference whenever its rounded value
 * changes. A redraw works out the new set, moves old coins of equal worth to their new slots,
 * drops in the ones still lacking and lets the unused ones fall away. It then lifts the display
 * onto the snipe layer and sets a timer that returns it to the HUD. The last drawn value decides
 * whether a call does anything, and teardown blocks later redraws.
 */
#include "ui/CoinDisplay.h"

#include "Game.h"
#include "Config.h"
#include "creature/Creature.h"
#include "pim/CachedSprite.h"
#include "pim/Rndm.h"
#include "platform/Characters.h"
#include "platform/EventLoop.h"
#include "platform/NumberText.h"
#include "platform/Tween.h"
#include "ui/HUD.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CoinDisplay::CoinDisplay(const std::string& stat, HotspotCallback callback)
    : property(stat), hotspotCallback(std::move(callback))
{
    // Only the picture's file name is in lower case; the stat keeps its own spelling for the
    // creature's value and the tooltip label.
    graphic = addChild(
        std::make_shared<pim::CachedSprite>("img/ui/coin UI/" + platform::lowerCase(stat) + ".png", true));
    graphic->bubbleOnMouseOver(1.2);
    releaseListener = addEventListener(platform::EventType::mouseUp, [this](platform::Event&) { onPress(); });
    // No coins yet: they first drop in at the HUD's first update.
}

const std::vector<int>& CoinDisplay::coinValues()
{
    static const std::vector<int> worths = {25, 5, 1};
    return worths;
}

std::string CoinDisplay::coinPicture(int worth)
{
    return worth == 25 ? "img/ui/coin UI/gold coin.png"
           : worth == 5 ? "img/ui/coin UI/silver coin.png"
                        : "img/ui/coin UI/copper coin.png";
}

void CoinDisplay::drawCoins()
{
    if (!Game::monster || tornDown)
        return;
    // Coins for a virtue's range of 0 to 100, however far out a stored value
    // lies; one that is no finite number stays so through the clamp and
    // counts as 0.
    const int value = platform::toInt32(std::floor(std::clamp(Game::monster->fetch(property), 0.0, 100.0) + 0.5));
    // The old value starts at 0, so a stat of 0 draws nothing at first. Without a HUD it stays
    // unchanged, and a later call can still draw the change.
    if (value == oldValue || !Game::hud)
        return;
    auto self = std::static_pointer_cast<CoinDisplay>(shared_from_this());
    if (Game::hud->hidden)
        Game::hud->unHideAnimate(self, 0.1);

    // Coins dropped by the previous change may still be falling, so their tweens end before they
    // are removed.
    for (const auto& coin : garbageCoins) {
        platform::Tweens::removeTweens(coin.get());
        coin->removeAndKill();
    }
    garbageCoins.clear();

    auto old = std::move(coins);
    coins.clear();
    int rest = value;
    // Pays out the largest worth first: 67 becomes two coins of 25, three of 5 and two of 1.
    for (int worth : coinValues())
        for (; rest >= worth; rest -= worth) {
            auto coin = std::make_shared<pim::CachedSprite>(coinPicture(worth), true);
            coin->name = std::to_string(worth);
            coins.push_back(coin);
        }
    // Every old coin leaves the display here; those reused or falling are added again below, which
    // also renews the drawing order.
    for (const auto& coin : old)
        removeChild(coin.get());

    const double n = static_cast<double>(coins.size());
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // Slots lie 15 degrees apart around 97.5 degrees. Seven coins run from 142.5 down to 52.5,
        // which puts the largest worth on the left.
        const double theta = (90 + 7.5 * n - 15 * static_cast<double>(i)) * std::numbers::pi / 180;
        const double slotX = -3 + 57 * std::cos(theta), slotY = 57 * std::sin(theta);
        const auto same = std::find_if(old.begin(), old.end(), [&](const auto& c) { return c->name == coins[i]->name; });
        platform::TweenOptions motion;
        if (same != old.end()) {
            // The old coin takes the place of the new one just made. Erasing it from the old list
            // keeps it from being matched twice and leaves only unused coins there.
            coins[i] = *same;
            old.erase(same);
            platform::Tweens::removeTweens(coins[i].get());
            motion.ease = platform::Ease::elasticOut;
            motion.delay = 0.1 * static_cast<double>(i);
            addChild(coins[i]);
            platform::Tweens::to(coins[i], 1.3, {{"x", slotX}, {"y", slotY}}, motion);
        } else {
            addChild(coins[i]);
            // The slot is set first because the tween starts from the given values and ends at the
            // current ones.
            coins[i]->x = slotX;
            coins[i]->y = slotY;
            const double startX = pim::Rndm::integer(-100, 100);
            const double startY = -1000 - pim::Rndm::integer(0, 50);
            motion.ease = platform::Ease::bounceOut;
            platform::Tweens::from(coins[i], 1.4 + 0.07 * static_cast<double>(i), {{"x", startX}, {"y", startY}},
                                   motion);
        }
    }
    for (std::size_t j = 0; j < old.size(); ++j) {
        addChild(old[j]);
        platform::TweenOptions fall;
        fall.ease = platform::Ease::backIn;
        fall.delay = 0.05 * static_cast<double>(j);
        platform::Tweens::to(old[j], 0.4, {{"y", 400}}, fall);
    }
    garbageCoins = std::move(old);

    std::weak_ptr<CoinDisplay> weak = self;
    // The timer holds the display weakly, so waiting does not keep it alive.
    platform::EventLoop::instance().delay(std::round(Config::CoinReHideDelay * 1000), [weak] {
        if (auto display = weak.lock())
            display->reHide();
    });
    oldValue = value;
    if (const auto& layer = Game::canvas[Game::snipeLayer])
        layer->addChild(self);
}

void CoinDisplay::reHide()
{
    // A display without a parent has been taken off the screen and is not brought back.
    const auto holder = parent();
    if (!holder || !Game::hud)
        return;
    auto self = std::static_pointer_cast<CoinDisplay>(shared_from_this());
    Game::hud->addChild(self);
    if (Game::hud->hidden)
        Game::hud->hideAnimate(self, 0);
}

void CoinDisplay::onPress()
{
    // Copied before the call, since the handler may tear the display down, which clears the
    // member.
    if (auto call = hotspotCallback)
        call("ToolTip" + property);
}

void CoinDisplay::removeAndKill()
{
    tornDown = true;
    hotspotCallback = nullptr;
    platform::Tweens::removeTweens(this);
    // Each coin is the target of its own tweens, so removing the display's does not cover them.
    for (const auto* list : {&coins, &garbageCoins})
        for (const auto& coin : *list)
            platform::Tweens::removeTweens(coin.get());
    removeEventListener(releaseListener);
    releaseListener = 0;
    WSprite::removeAndKill();
}
