/*
 * Lays out the stat bottles, coin labels, boards and menu button, refreshes them on update and
 * covers the screen in black on the way to the menu. The constructor builds everything but the
 * cover and leaves the whole hidden until update runs, which also decides by life stage what
 * shows. A menu press starts a fade whose end calls the menu callback with the kill flag, and
 * resumeFadeBack lifts the same cover again. Delayed callbacks hold weak references, so they do
 * nothing once their target is gone.
 */
#include "ui/HUD.h"

#include "Config.h"
#include "Game.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "metaGame/TitleScreen.h"
#include "pim/CachedSprite.h"
#include "pim/GreyBox.h"
#include "platform/EventLoop.h"
#include "platform/PictureCache.h"
#include "platform/Tween.h"
#include "ui/CoinDisplay.h"
#include "ui/RelationsBoard.h"
#include "ui/StatBoard.h"
#include "ui/StatBottle.h"

#include <cmath>

HUD::HUD(HotspotCallback hotspot, MenuCallback menu) : hotspotCallback(std::move(hotspot)), menuPress(std::move(menu))
{
    const double margin = Config::UIDistanceFromScreenEdge;
    // The range is evaluated before the loop variable comes into scope, so stat here still means
    // the method. Without a monster it yields 0, which selects the broodling jars.
    for (const auto& stat : stat("LifeStage") >= 2 ? Config::AdultJars : Config::BroodlingJars)
        makeBottle(stat);
    for (const auto& stat : Config::CoinLabels)
        makeCoinLabel(stat);
    alignCoinLabels();

    topLeftBoard = addChild(std::make_shared<StatBoard>(hotspotCallback));
    relationsBoard = addChild(std::make_shared<RelationsBoard>(hotspotCallback));
    topLeftBoard->bubbleOnMouseOver(1.1);
    topLeftBoard->set_top(margin);
    relationsBoard->y = topLeftBoard->y + 55;
    alignBottles();

    menuButton = addChild(std::make_shared<pim::CachedSprite>("img/metaScreens/menu button.png", true));
    menuButton->set_top(margin);
    menuButton->set_scale(0.8);
    menuButton->bubbleOnMouseOver(1.2);
    menuButton->mouseListen([this] { calmMenuButtonPressed(); });

    // resize uses the menu button and both boards without testing them, so it can run only once
    // all three exist.
    resize();
    visible = false;
}

double HUD::stat(const std::string& name) { return Game::monster ? Game::monster->fetch(name) : 0; }

void HUD::makeBottle(const std::string& name)
{
    // A stat the monster does not have yet starts at 100, before the bottle for it is built.
    if (Game::monster && !Game::monster->properties.contains(name))
        Game::monster->set(name, 100);
    bottles.push_back(addChild(std::make_shared<StatBottle>(name, hotspotCallback)));
}

void HUD::makeCoinLabel(const std::string& name)
{
    stat(name); // a missing stat takes its starting value
    auto coin = addChild(std::make_shared<CoinDisplay>(name, hotspotCallback));
    coin->set_top(Main::dimensions.y - coin->graphic->height() - Config::UIDistanceFromScreenEdge);
    coinLabels.push_back(coin);
}

void HUD::alignCoinLabels()
{
    if (coinLabels.empty())
        return;
    const double w = coinLabels[0]->graphic->width();
    const double s = Config::UIStatBottleSpacing;
    const double n = static_cast<double>(coinLabels.size());
    const double step = w + s;
    // With 1024 across, icons 50 wide and a spacing of 10, three coins give a step of 60 and a
    // total of 200, so the icons' left edges go to 412, 482 and 552.
    const double total = step * n + (n - 1) * s;
    double x = Main::dimensions.x / 2 - total / 2;
    // Each coin moves by the difference between its icon's present left edge and the target, so
    // repeated calls from resize do not add up.
    for (const auto& coin : coinLabels) {
        // By the icon: coins hanging off the arc must not shift the row.
        coin->x += std::round(x) - coin->graphic->getBounds(this).x;
        x += step + s;
    }
}

void HUD::alignBottles()
{
    if (bottles.empty())
        return;
    const double w = bottles[0]->bottleGraphic->width();
    const double h = bottles[0]->bottleGraphic->height();
    const double s = Config::UIStatBottleSpacing;
    const double step = w + s;
    // With 1024 across, a width of 80 and a spacing of 10, four bottles go to x 377, 477, 577 and
    // 677. The height formula treats a bottle's origin as its middle.
    double x = Main::dimensions.x / 2 - step * static_cast<double>(bottles.size()) / 2 + step / 2;
    for (const auto& bottle : bottles) {
        bottle->x = x;
        bottle->y = Main::dimensions.y - h / 2 - Config::UIDistanceFromScreenEdge;
        x += step + s;
    }
}

void HUD::update()
{
    // While dice are shown the coins also wait out the dice's time on screen; the bottles and
    // boards are redrawn at once.
    const double seconds = Game::showTheDice ? Config::DiceOnScreenTime + Config::CoinDelay : Config::CoinDelay;
    for (const auto& coin : coinLabels) {
        std::weak_ptr<CoinDisplay> weak = coin;
        platform::EventLoop::instance().delay(std::round(seconds * 1000), [weak] {
            if (auto display = weak.lock())
                display->drawCoins();
        });
    }
    for (const auto& bottle : bottles)
        bottle->drawLabel();
    topLeftBoard->drawLabels();
    relationsBoard->drawLabels();

    // The HUD and both boards return to their defaults first, so the stage branches set only what
    // differs.
    visible = true;
    topLeftBoard->visible = true;
    relationsBoard->visible = false;
    const double stage = stat("LifeStage");
    if (stage == Config::IntroLifeStage) {
        if (!Config::ShowHudOnIntro)
            visible = false;
        if (Config::IntroRemoveTopLeftBoard)
            topLeftBoard->visible = false;
    } else if (stage == Config::ElderLifeStage) {
        for (const auto& coin : coinLabels)
            coin->visible = Config::ShowCoinsOnElder;
        relationsBoard->visible = true;
    }
}

void HUD::hideCoins()
{
    // A repeated call must not restart the slides; the flag lets hideCoins and unHideCoins act
    // only in turn.
    if (hidden)
        return;
    // The coins leave one after another, 0.1 s apart: the third starts after 0.2 s and is down at
    // 0.5 s.
    for (std::size_t i = 0; i < coinLabels.size(); ++i)
        hideAnimate(coinLabels[i], 0.1 * static_cast<double>(i));
    hidden = true;
}

void HUD::unHideCoins()
{
    if (!hidden)
        return;
    hidden = false;
    for (std::size_t i = 0; i < coinLabels.size(); ++i)
        unHideAnimate(coinLabels[i], 0.1 * static_cast<double>(i));
}

void HUD::hideAnimate(const std::shared_ptr<CoinDisplay>& coin, double delay)
{
    // A slide still running the other way would compete for the same y. Only y is tweened, so
    // alignCoinLabels can still shift x meanwhile.
    platform::Tweens::removeTweens(coin.get());
    platform::TweenOptions slide;
    slide.ease = platform::Ease::backIn;
    slide.delay = delay;
    platform::Tweens::to(coin, 0.3, {{"y", Main::dimensions.y + 25}}, slide);
}

void HUD::unHideAnimate(const std::shared_ptr<CoinDisplay>& coin, double delay)
{
    platform::Tweens::removeTweens(coin.get());
    platform::TweenOptions slide;
    slide.ease = platform::Ease::backOut;
    slide.delay = delay;
    platform::Tweens::to(coin, 0.3, {{"y", Main::dimensions.y - 45 - Config::UIDistanceFromScreenEdge}}, slide);
}

void HUD::menuButtonPressed(bool kill)
{
    // The flag is stored because menuFadeComplete needs it only when the fade has ended.
    killGame = kill;
    fadingToBlack = true;
    // The title screen opens when the fade ends; its pictures let go meanwhile decode now.
    platform::PictureCache::decodeAhead(TitleScreen::pictures());
    // The finished game is counted at the press, not at the end of the fade, and a plain visit to
    // the menu is not counted.
    if (kill)
        RemoteSaveData::countOne(RemoteSaveData::numberOfGamesFinished);
    const double side = Main::extraBits;
    const auto& design = Main::dimensions;
    // One cover at a time, made afresh so it spans the window as it is now.
    if (greyBox) {
        // Dropping the old fade also drops its completion, so a second press during the fade does
        // not call the menu twice.
        platform::Tweens::removeTweens(greyBox.get());
        removeChild(greyBox);
    }
    greyBox = addChild(std::make_shared<pim::GreyBox>(design.x + 2 * side, design.y, 0x000000, 0, 0x000000));
    greyBox->x = -side;
    greyBox->alpha = 0;
    platform::TweenOptions fade;
    fade.ease = platform::Ease::quadOut;
    // shared_from_this needs the HUD to be owned by a shared_ptr already, so this method cannot be
    // called from the constructor.
    std::weak_ptr<HUD> weak = std::static_pointer_cast<HUD>(shared_from_this());
    fade.onComplete = [weak] {
        if (auto hud = weak.lock())
            hud->menuFadeComplete();
    };
    platform::Tweens::to(greyBox, 0.3, {{"alpha", 1}}, fade);
}

void HUD::calmMenuButtonPressed() { menuButtonPressed(false); }

void HUD::menuFadeComplete()
{
    // Cleared before the callback runs, since resumeFadeBack does nothing while it is set.
    fadingToBlack = false;
    if (auto call = menuPress) // a kill tears this HUD down during the call
        call(killGame);
}

void HUD::resumeFadeBack()
{
    // The end of the story fading meanwhile must run on, to end the game.
    if (!greyBox || fadingToBlack)
        return;
    platform::TweenOptions fade;
    fade.ease = platform::Ease::quadOut;
    std::weak_ptr<pim::GreyBox> weak = greyBox;
    fade.onComplete = [weak] {
        if (auto cover = weak.lock()) {
            // The cover remains a child after fading out, so it is hidden and stops taking the
            // mouse; otherwise it could block the HUD beneath it.
            cover->visible = false;
            cover->mouseEnabled = false;
        }
    };
    platform::Tweens::to(greyBox, 0.3, {{"alpha", 0}}, fade);
}

void HUD::resize()
{
    const double margin = Config::UIDistanceFromScreenEdge;
    const double side = Main::extraBits;
    // The window reaches extraBits beyond the design area on each side. With 1024 across,
    // extraBits at 100 and a margin of 10, the button's right edge goes to 1114 and the board's
    // left edge to -90.
    menuButton->set_right(Main::dimensions.x + side - margin);
    topLeftBoard->set_left(margin - side);
    // Placed relative to the other board, so that one has to be moved first.
    relationsBoard->set_left(topLeftBoard->get_left() + 30);
    alignCoinLabels();
}

void HUD::removeAndKill()
{
    if (topLeftBoard)
        topLeftBoard->removeAndKill();
    // Its faces listen and it holds the hotspot callback: detaching alone would keep both.
    if (relationsBoard)
        relationsBoard->removeAndKill();
    // Stopping the fade keeps a HUD torn down midway from still calling the menu when it would
    // have ended.
    if (greyBox)
        platform::Tweens::removeTweens(greyBox.get());
    for (const auto& bottle : bottles)
        bottle->removeAndKill();
    for (const auto& coin : coinLabels)
        coin->removeAndKill();
    if (menuButton)
        menuButton->removeAndKill();
    bottles.clear();
    coinLabels.clear();
    menuButton.reset();
    hotspotCallback = nullptr;
    menuPress = nullptr;
    WSprite::removeAndKill();
}
