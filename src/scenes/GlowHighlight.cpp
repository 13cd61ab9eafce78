/*
 * Shows a picture whose opacity follows a frame counter, and hands its label to a callback when
 * clicked. removeAndKill() takes off the click listener and the frame handler that the constructor
 * registered.
 */
#include "scenes/GlowHighlight.h"

#include "Game.h"
#include "pim/CachedSprite.h"

#include <cmath>

GlowHighlight::GlowHighlight(const std::string& label, OnPress press, const std::string& assetId)
    : arg(label), onPress(std::move(press))
{
    auto picture = addChild(std::make_shared<pim::CachedSprite>(assetId));
    const platform::Rectangle size = picture->getBounds(this);
    // An unseen box over the picture, so its transparent parts take clicks too.
    auto box = addChild(std::make_shared<pim::WSprite>());
    box->graphics().lineStyle(2, 0xFFFFFF);
    box->graphics().beginFill(0xBBBBBB, 0.75);
    box->graphics().drawRect(0, 0, size.width, size.height);
    box->alpha = 0;

    clickListener = addEventListener(platform::EventType::click, [this](platform::Event&) { clicked(); });
    frameHandler = platform::EventLoop::instance().onFrame(lifetime.guard([this] { glowUpdate(); }));
}

GlowHighlight::~GlowHighlight()
{
    if (frameHandler)
        platform::EventLoop::instance().offFrame(frameHandler);
}

void GlowHighlight::clicked()
{
    // Calls a copy, since the press may lead to removeAndKill(), which empties onPress during the
    // call.
    if (auto call = onPress)
        call(arg);
}

void GlowHighlight::glowUpdate()
{
    ++ticks;
    // Runs between -0.2 and 0.8, so the picture is gone for a short while in each pulse of about
    // 283 frames.
    alpha = std::abs(std::sin(ticks / 90.0)) - 0.2;
    if (Game::currentDialogue)
        alpha = 0;
}

void GlowHighlight::removeAndKill()
{
    if (frameHandler)
        platform::EventLoop::instance().offFrame(frameHandler);
    frameHandler = 0;
    removeEventListener(clickListener);
    clickListener = 0;
    onPress = nullptr;
    WSprite::removeAndKill();
}
