#include "ui/Snipe.h"

#include "Config.h"
#include "Game.h"
#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "platform/EventLoop.h"

#include <algorithm>
#include <cmath>

Snipe::Snipe(bool positive, std::string caption) : textToDisplay(std::move(caption)), positive(positive) {}

std::shared_ptr<Snipe> Snipe::create(bool positive, const std::string& caption)
{
    std::shared_ptr<Snipe> snipe(new Snipe(positive, caption));
    ++numActive;
    double seconds = Config::SnipeDelay;
    if (Game::showTheDice)
        seconds += Config::DiceOnScreenTime;
    seconds += Config::SnipeDelay / 3 * (numActive - 1);
    waiting.push_back(snipe);
    std::weak_ptr<Snipe> weak = snipe;
    platform::EventLoop::instance().delay(std::round(seconds * 1000), [weak] {
        if (auto self = weak.lock())
            self->init();
    });
    return snipe;
}

void Snipe::init()
{
    --numActive;
    auto self = std::static_pointer_cast<Snipe>(shared_from_this());
    std::erase(waiting, self);
}

void Snipe::update() {}

void Snipe::removeAndKill()
{
    done = true;
    WSprite::removeAndKill();
}

const std::vector<platform::Point>& Snipe::locations()
{
    static const std::vector<platform::Point> normal = {{0, 70}, {1024, 230}, {0, 390}, {1024, 70}, {0, 230}, {1024, 390}};
    return normal;
}
