/*
 * Places an arrow picture with a caption in a venue, bobs it and reports presses through a
 * callback. The constructor lays out the caption, centres the whole on the given point and applies
 * an edge lock before it fixes the rest position that update() bobs around. During a conversation
 * update() also asks the current scene to fade its hotspots out, and later to bring them back.
 */
#include "scenes/LabelHotspot.h"

#include "Config.h"
#include "Game.h"
#include "Main.h"
#include "pim/BitmapText.h"
#include "pim/Rndm.h"
#include "scenes/Scene.h"

#include <cmath>

namespace {

platform::TextFormat captionFormat()
{
    platform::TextFormat format;
    format.font = pim::BitmapText::boldFont;
    format.size = 20;
    format.color = 0x000000;
    return format;
}

// Black text in a solid white outline.
platform::GlowFilter captionOutline()
{
    platform::GlowFilter glow;
    glow.color = 0xFFFFFF;
    glow.alpha = 1;
    glow.blurX = 6;
    glow.blurY = 6;
    glow.strength = 256;
    glow.quality = 1;
    return glow;
}

// A y held to the bob's grid; one so far out that its twentieths pass the
// largest real keeps its own value and so does not bob.
double onGrid(double twentieths, double far) { return std::isfinite(twentieths) ? twentieths / 20 : far; }

bool conversationOpen() { return Game::currentDialogue || Game::dialogue; }

} // namespace

LabelHotspot::LabelHotspot(const std::string& label, OnPress press, const std::string& type,
                           const std::string& text, double atX, double atY)
    : CachedSprite("img/hotspots/" + type + ".png", true), arg(label), onPress(std::move(press))
{
    // A random start keeps hotspots made together from bobbing in step.
    timer = pim::Rndm::integer(0, 1200);

    caption = addChild(std::make_shared<pim::BitmapText>(text, captionFormat(),
                                                         std::vector<platform::Filter>{captionOutline()}));
    caption->set_centerX(0);
    caption->set_top(0);
    const platform::Rectangle bounds = getBounds(this);
    if (type == "down" || type == "down large")
        caption->set_bottom(6 - bounds.height / 2);
    else
        caption->set_top(bounds.bottom() - 6);

    const platform::Rectangle placed = boundsInVenue();
    // Moves by the distance from the centre of picture and caption together to the given point: a
    // centre at 50 and an atX of 300 add 250.
    x += atX - (placed.x + placed.width / 2);
    y += atY - (placed.y + placed.height / 2);
    // An x of -1 or -2 marks a lock to the left or right edge, and resize() then works out the
    // real x.
    lockLeft = atX == -1;
    lockRight = atX == -2;

    releaseListener = addEventListener(platform::EventType::mouseUp, [this](platform::Event&) { clicked(); });
    resize();
    frameHandler = platform::EventLoop::instance().onFrame(lifetime.guard([this] { update(); }));
    // The bob writes y on a grid of twentieths; the rest y sits on it too.
    restTwentieths = std::trunc(y * 20);
    // A y of 123.47 is 2469 whole twentieths, so it rests at 123.45.
    y = onGrid(restTwentieths, y);
    originalPos = {x, y};
    beenInvisibleFor = 0;

    if (Main::isSmallScreen)
        set_scale(get_scale() * 1.25);
}

LabelHotspot::~LabelHotspot()
{
    if (frameHandler)
        platform::EventLoop::instance().offFrame(frameHandler);
}

void LabelHotspot::clicked()
{
    if (auto call = onPress) // the press may tear the venue down
        call(arg);
}

void LabelHotspot::update()
{
    if (!visible)
        return;
    if (alpha < 1) {
        // Counts frames in a row below full alpha. The count starts over even when a conversation
        // is still open, so the next try comes 240 frames later.
        if (++beenInvisibleFor >= 240) {
            if (!conversationOpen() && Game::scene)
                Game::scene->fadeInHotspots();
            beenInvisibleFor = 0;
        }
        return;
    }
    beenInvisibleFor = 0;
    timer += 1;
    // Once the fade has lowered alpha, the branch above returns early and the request stops
    // repeating.
    if (timer >= 240 && conversationOpen() && Game::scene)
        Game::scene->fadeOutHotspots();

    const double bobbed = std::trunc(restTwentieths + 200 * std::sin(timer / 100));
    y = onGrid(bobbed, originalPos.y);
    // From a rest y of 0 or more, timer 314 gives 200 * sin(3.14), about 0.3, which truncates back
    // to the rest value. The timer then restarts, so the bob goes up to 10 units down and back.
    if (bobbed == restTwentieths)
        timer = 0;
}

// Adds the gap between where the locked edge stands and where it belongs, so a second call with
// nothing changed moves nothing.
void LabelHotspot::resize()
{
    const double offset = Config::AutoHotspotPlacementOffset;
    if (lockLeft)
        x += -Main::extraBits + offset - boundsInVenue().left();
    if (lockRight)
        x += Main::dimensions.x + Main::extraBits - offset - boundsInVenue().right();
    originalPos.x = x;
}

platform::Rectangle LabelHotspot::boundsInVenue() const
{
    // Built before the venue adds it, a hotspot still measures where it stands.
    return parentSprite() ? boundsInParent() : transform().mapRect(getBounds(this));
}

void LabelHotspot::removeAndKill()
{
    if (frameHandler)
        platform::EventLoop::instance().offFrame(frameHandler);
    frameHandler = 0;
    removeEventListener(releaseListener);
    releaseListener = 0;
    onPress = nullptr;
    CachedSprite::removeAndKill();
}
