/*
 * Queues stat-change stamps and shows them one after another. create() puts a stamp in the waiting
 * list and sets a timer; init() takes it off, builds its picture and caption and starts the bounce
 * and the fade, while update() holds it in place on every frame. The end of the fade calls
 * removeAndKill(), which can also end a stamp that still waits. numActive must drop once per
 * stamp, in init() or in removeAndKill(), because the delay of new stamps depends on it.
 */
#include "ui/Snipe.h"

#include "Config.h"
#include "Game.h"
#include "Main.h"
#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "pim/Rndm.h"
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

namespace {

// The relation names are long; shown as three short lines.
bool splitRelation(std::string& caption)
{
    static const std::pair<std::string, std::string> relations[] = {
        {"MonstersViewHumans", "Monsters\nview\nHumans "},
        {"HumansViewMonsters", "Humans\nview\nMonsters "},
    };
    for (const auto& [name, lines] : relations)
        if (caption.starts_with(name)) {
            // Keeps whatever follows the name, such as the amount: "HumansViewMonsters-5" ends in
            // the line "Monsters -5".
            caption = lines + caption.substr(name.size());
            return true;
        }
    return false;
}

} // namespace

Snipe::Snipe(bool positive, std::string caption) : textToDisplay(std::move(caption)), positive(positive) {}

std::shared_ptr<Snipe> Snipe::create(bool positive, const std::string& caption)
{
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<Snipe> snipe(new Snipe(positive, caption));
    ++numActive;
    double seconds = Config::SnipeDelay;
    if (Game::showTheDice)
        seconds += Config::DiceOnScreenTime;
    // Each stamp already waiting adds a third of SnipeDelay. With a SnipeDelay of 3 and no dice,
    // three stamps made together show after 3, 4 and 5 seconds.
    seconds += Config::SnipeDelay / 3 * (numActive - 1);
    // The list owns the stamp while it waits, since the timer holds only a weak pointer.
    waiting.push_back(snipe);
    std::weak_ptr<Snipe> weak = snipe;
    snipe->showTimer = platform::EventLoop::instance().delay(std::round(seconds * 1000), [weak] {
        if (auto self = weak.lock())
            self->init();
    });
    return snipe;
}

void Snipe::init()
{
    showTimer = 0;
    --numActive;
    // Taken before the list lets go of the stamp, which may otherwise be its last reference.
    auto self = std::static_pointer_cast<Snipe>(shared_from_this());
    std::erase(waiting, self);

    std::string caption = textToDisplay;
    const bool relation = splitRelation(caption);
    Main::playSound(positive ? "RegardUp" : relation ? "ElderDown" : "RegardDown", "Snipe");

    const auto& spots = locations();
    // Both lists share the index, and the remainder keeps it in range if the list in use is the
    // shorter one: 5 becomes 1 in a list of four.
    spot = spots[static_cast<std::size_t>(nextLocation) % spots.size()];
    if (++nextLocation >= static_cast<int>(spots.size()))
        nextLocation = 0;

    done = false;
    if (const auto& layer = Game::canvas[Game::snipeLayer])
        layer->addChild(self);

    picture = addChild(std::make_shared<pim::CachedSprite>(positive ? "img/snipes/positive.png"
                                                                    : "img/snipes/negative.png"));
    platform::TextFormat format;
    format.font = pim::BitmapText::boldFont;
    format.size = 36;
    format.color = 0x000000;
    format.align = platform::TextAlign::center;
    platform::GlowFilter outline{0xFFFFFF, 1, 6, 6, 256};
    platform::DropShadowFilter shadow{5, 53, 0x000000, 0.3, 0, 0, 2};
    clip = addChild(std::make_shared<pim::BitmapText>(caption, format, std::vector<platform::Filter>{outline, shadow}));
    clip->set_centerLocation(picture->get_centerLocation());

    // Tilt and position must be set before the first update(), which picks the side from the
    // centre and measures the tilted caption.
    rotation = pim::Rndm::float_(-35, 35);
    x = spot.x;
    y = spot.y;
    update();
    // Repeated each frame, because the bounce changes the scale and so moves the edges that
    // update() pins.
    pinFrame = platform::EventLoop::instance().onFrame(weak_from_this(), [this] { update(); });

    platform::TweenOptions bounce;
    bounce.ease = platform::Ease::elasticOut;
    platform::Tweens::from(self, Config::SnipeBounceInTime, {{"scale", 0}}, bounce);
    platform::TweenOptions fade;
    fade.ease = platform::Ease::quadOut;
    fade.delay = Config::SnipeOnscreenTime;
    // Keeps the fade from replacing the bounce, which runs on the same stamp. The fade's delay
    // counts from now, so it includes the bounce.
    fade.overwrite = false;
    fade.onComplete = [this] { removeAndKill(); };
    platform::Tweens::to(self, Config::SnipeFadeOutTime, {{"alpha", 0}}, fade);

    mouseEnabled = false;
    mouseChildren = false;
}

void Snipe::update()
{
    const double side = Main::extraBits;
    if (get_centerX() > Main::dimensions.x / 2)
        set_right(Main::dimensions.x + side + 10);
    else
        set_left(-side - 10);

    // It turns about its top-left corner: at the top spots a tilt can lift the
    // caption's far end out of the window, at the bottom ones lower it out.
    y = spot.y;
    if (!clip)
        return;
    const auto caption = clip->getBounds(parent().get());
    // Measured from spot.y afresh each time, so corrections do not add up. A caption top at -4
    // moves the stamp down by 14; in a window 768 high, a caption bottom at 780 moves it up by 22.
    if (caption.y < 10)
        y += 10 - caption.y;
    else if (caption.y + caption.height > Main::dimensions.y - 10)
        y -= caption.y + caption.height - (Main::dimensions.y - 10);
}

void Snipe::removeAndKill()
{
    const auto keep = weak_from_this().lock(); // the queue may hold the last reference
    // Torn down while still waiting: it never shows, and no longer delays the stamps behind it.
    if (showTimer && platform::EventLoop::instance().isPending(showTimer)) {
        platform::EventLoop::instance().cancel(showTimer);
        --numActive;
        std::erase_if(waiting, [this](const std::shared_ptr<Snipe>& stamp) { return stamp.get() == this; });
    }
    showTimer = 0;
    platform::Tweens::removeTweens(this);
    if (pinFrame)
        platform::EventLoop::instance().offFrame(pinFrame);
    pinFrame = 0;
    done = true;
    WSprite::removeAndKill();
}

const std::vector<platform::Point>& Snipe::locations()
{
    // Left and right alternate, also from the last spot back to the first, so stamps in a row
    // appear on opposite sides.
    static const std::vector<platform::Point> normal = {{0, 70},   {1024, 230}, {0, 390},
                                                        {1024, 70}, {0, 230},    {1024, 390}};
    static const std::vector<platform::Point> smallScreen = {{0, 70}, {1024, 390}, {0, 390}, {1024, 70}};
    return Main::isSmallScreen ? smallScreen : normal;
}
