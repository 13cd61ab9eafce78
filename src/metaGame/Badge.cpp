/*
 * Carries a medal between its place among its siblings and the centre of the screen. A press goes
 * through clicked() to toCenter() or backToRing(), whose tweens end in whileAlive() steps that
 * clear transition. thisCenter marks the centre as taken from the start of the way out until
 * inRing() ends the way back; transition holds off the return and the hover sizes while a tween
 * runs. shouldBeAt and originalDepth remember where the medal belongs. Moves do nothing without a
 * parent.
 */
#include "metaGame/Badge.h"

#include "Main.h"
#include "RemoteSaveData.h"
#include "pim/Utils.h"
#include "platform/Filter.h"
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::Ease;
using platform::Tweens;

platform::TextFormat boardFormat(double size)
{
    platform::TextFormat format;
    format.font = pim::BitmapText::regularFont;
    format.bold = true;
    format.size = size;
    format.color = 0xFFFFFF;
    format.align = platform::TextAlign::center;
    return format;
}

std::shared_ptr<pim::BitmapText> boardText(const std::string& text, double size,
                                           std::optional<double> wrapWidth = std::nullopt)
{
    return std::make_shared<pim::BitmapText>(text, boardFormat(size),
                                             std::vector<platform::Filter>{platform::DropShadowFilter{}}, wrapWidth);
}

platform::TweenOptions easeOut(std::function<void()> done = nullptr, double delay = 0)
{
    platform::TweenOptions options;
    options.ease = Ease::quadOut;
    options.delay = delay;
    options.onComplete = std::move(done);
    return options;
}

} // namespace

Badge::Badge(const std::string& id, const std::string& title, const std::string& description)
{
    name = id;
    buildBoard(title, description);

    burst = addChild(std::make_shared<pim::CachedSprite>("img/metaScreens/medal/medal burst.png", true));
    burst->set_scale(1.2);
    burst->x = 512;
    burst->y = 192;
    burst->visible = false;

    const std::string picture = "img/metaScreens/title/Medals/" + id + ".png";
    badge = addChild(std::make_shared<pim::CachedSprite>(picture, true));
    badge->set_scale(0.75);
    buildSilhouette();

    setVisibility();
    mouseListen([this] { clicked(); });
}

Badge::~Badge() { stopBurst(); }

void Badge::buildBoard(const std::string& title, const std::string& description)
{
    descriptionBoard = std::make_shared<pim::CachedSprite>("img/metaScreens/medal/medal description board.png");
    // Measured before any text or button is added, so the middle is that of the bare board
    // picture.
    const platform::Rectangle board = descriptionBoard->getBounds(descriptionBoard.get());
    const double middleX = board.x + board.width / 2, middleY = board.y + board.height / 2;

    titleText = descriptionBoard->addChild(boardText(title, 30));
    titleText->x = middleX + 10;
    titleText->y = 30;

    unlockedText = descriptionBoard->addChild(boardText(description, 30, 0.7 * board.width));
    unlockedText->set_centerLocation({middleX, middleY});

    lockedText = descriptionBoard->addChild(boardText("?", 240));
    lockedText->set_centerX(middleX + 60);
    lockedText->set_centerY(middleY + 55);
    lockedText->rotation = 25; // about the middle of its top edge

    yepButton = descriptionBoard->addChild(std::make_shared<pim::CachedSprite>("img/metaScreens/pit stop/yep button.png", true));
    yepButton->bubbleOnMouseOver();
    yepButton->set_right(board.right());
    yepButton->set_centerY(board.bottom() + 15);
    yepButton->mouseListen([this] { clicked(); });

    descriptionBoard->set_scale(Main::isSmallScreen ? 0.8 * 1.2 : 0.8);
}

// Works on a clone so that the picture's own pixels stay as they are, then lays the shape over the
// picture inside badge, where it moves and scales along.
void Badge::buildSilhouette()
{
    const auto& pixels = badge->clip->bitmapData;
    if (!pixels)
        return; // no silhouette; the picture cache has reported the picture
    // The alpha copied into every colour channel paints the shape white.
    auto shape = pixels->clone();
    const platform::Rectangle all = shape->rect();
    for (const auto channel : {platform::Channel::blue, platform::Channel::red, platform::Channel::green})
        shape->copyChannel(*shape, all, {0, 0}, platform::Channel::alpha, channel);
    platform::GlowFilter glow;
    glow.color = 0xFFFFFF;
    glow.alpha = 1;
    glow.blurX = glow.blurY = 6;
    glow.strength = 256;
    glow.quality = 3;
    platform::applyFilter(*shape, glow);
    auto silhouette = std::make_shared<platform::BitmapData>(static_cast<int>(std::round(all.width)),
                                                             static_cast<int>(std::round(all.height)), true, 0);
    silhouette->drawPixels(*shape, {}, 1, false);

    locked = badge->addChild(std::make_shared<platform::Bitmap>(silhouette, true));
    locked->alpha = 0.18;
    locked->x = badge->clip->x;
    locked->y = badge->clip->y;
    locked->scaleX = badge->clip->scaleX;
    locked->scaleY = badge->clip->scaleY;
}

bool Badge::unlocked() const { return pim::Utils::inSet(name, RemoteSaveData::achievements); }

void Badge::setVisibility()
{
    const bool earned = unlocked();
    unlockedText->visible = earned;
    lockedText->visible = !earned;
    // Only the clip is hidden, not badge, because the silhouette is badge's child and would vanish
    // with it.
    badge->clip->visible = earned;
    if (locked)
        locked->visible = !earned;
}

bool Badge::centreTaken() const
{
    const auto* holder = parentSprite();
    if (!holder)
        return thisCenter;
    return std::ranges::any_of(holder->children(), [](const std::shared_ptr<platform::DisplayObject>& child) {
        const auto* medal = dynamic_cast<const Badge*>(child.get());
        return medal && medal->thisCenter;
    });
}

// A press on a medal while a sibling is centred ends in backToRing(), which returns at once
// because this medal's own thisCenter is false.
void Badge::clicked()
{
    if (!centreTaken())
        toCenter();
    else
        backToRing();
}

// The weak pointer keeps a running tween from holding the medal alive; once the medal is gone the
// step is skipped. shared_from_this() throws while no shared_ptr owns the medal, which rules out
// calls from the constructor.
std::function<void()> Badge::whileAlive(std::function<void(Badge&)> step)
{
    std::weak_ptr<Badge> self = std::static_pointer_cast<Badge>(shared_from_this());
    return [self, step = std::move(step)] {
        if (auto medal = self.lock())
            step(*medal);
    };
}

void Badge::toCenter()
{
    // The raw parent: a popup's dialogue sends its medal to the centre while it is still being built.
    if (centreTaken() || !parentSprite())
        return;
    if (parentFadeOut)
        parentFadeOut();
    // While centred, the medal is sent back by the yep button; backToRing() makes the picture
    // listen again.
    unMouseListen();
    transition = thisCenter = true;
    shouldBeAt = {badge->x, badge->y};

    if (unlocked()) {
        burst->visible = true;
        burst->alpha = 0;
        // The delay equals the flight time, so the burst fades in once the medal has arrived.
        Tweens::to(burst, 0.3, {{"alpha", 1}}, easeOut(nullptr, 0.3));
    }
    // Centred on 512, its bottom 5 units above the middle of the screen.
    const platform::Rectangle own = badge->getBounds(badge.get());
    // For a box from 0 to 200 both ways, x is 512 - 1.2 * 100 = 392 and y is 379 - 1.2 * 200 =
    // 139, so the bottom lands at 139 + 240 = 379.
    const double scale = 1.2;
    Tweens::to(badge, 0.3,
               {{"x", 512 - scale * (own.x + own.width / 2)}, {"y", 379 - scale * own.bottom()}, {"scale", scale}},
               easeOut(whileAlive([](Badge& medal) { medal.transition = false; })));

    // Only the clip is measured, so the yep button at the board's edge does not pull the board off
    // centre.
    const platform::Rectangle board = descriptionBoard->clip->getBounds(descriptionBoard.get());
    descriptionBoard->x = 512 - descriptionBoard->scaleX * (board.x + board.width / 2);
    descriptionBoard->y = 768;
    addChild(descriptionBoard);
    Tweens::to(descriptionBoard, 0.3, {{"y", 389}}, easeOut(nullptr, 0.2));

    toTop();
    // An earlier frame callback is dropped first, or its id would be overwritten and it could no
    // longer be stopped.
    stopBurst();
    burstFrame = platform::EventLoop::instance().onFrame(
        std::weak_ptr<const void>(weak_from_this()), [this] { burst->rotation += 0.1; });
}

void Badge::backToRing()
{
    if (!thisCenter || transition || !parent())
        return;
    const auto keep = shared_from_this(); // the popup's owner may let go of the medal
    if (parentFadeIn)
        parentFadeIn();
    // Without a publicBuild the popup reports, and is torn down, inside that call.
    if (!thisCenter)
        return;
    // Listening resumes as the flight starts, but thisCenter stays true until inRing(), so presses
    // on this medal or its siblings have no effect before then.
    mouseListen([this] { clicked(); });
    transition = true;
    if (unlocked())
        Tweens::to(burst, 0.2, {{"alpha", 0}}, easeOut());
    Tweens::to(badge, 0.2, {{"x", shouldBeAt.x}, {"y", shouldBeAt.y}, {"scale", 0.5}},
               easeOut(whileAlive([](Badge& medal) { medal.inRing(); })));
    Tweens::to(descriptionBoard, 0.2, {{"y", 800}}, easeOut());
}

void Badge::inRing()
{
    stopBurst();
    burst->visible = false;
    transition = false;
    thisCenter = false;
    removeChild(descriptionBoard.get());
    backToDepth();
}

// big changes only when the tween has ended, and transition turns away grow() and shrink() until
// then, so the two never run against each other.
void Badge::grow()
{
    if (big || transition || !parent() || centreTaken())
        return;
    transition = true;
    Tweens::to(badge, 0.2, {{"scale", 0.65}}, easeOut(whileAlive([](Badge& medal) {
                   medal.big = true;
                   medal.transition = false;
               })));
    toTop();
}

void Badge::shrink()
{
    if (!big || transition || !parent() || centreTaken())
        return;
    transition = true;
    Tweens::to(badge, 0.2, {{"scale", 0.5}}, easeOut(whileAlive([](Badge& medal) {
                   medal.big = false;
                   medal.transition = false;
               })));
    backToDepth();
}

// The index is read before the move, since afterwards it would be the top one. The holder is not
// tested here, so callers must have a parent.
void Badge::toTop()
{
    auto* holder = parentSprite();
    originalDepth = holder->getChildIndex(this);
    holder->setChildIndex(this, holder->numChildren() - 1);
}

void Badge::backToDepth()
{
    auto* holder = parentSprite();
    if (!holder)
        return;
    // Siblings may have left in the meantime: a remembered index of 7 with five children becomes
    // 4.
    const auto last = static_cast<int>(holder->numChildren()) - 1;
    holder->setChildIndex(this, static_cast<std::size_t>(std::clamp(originalDepth, 0, last)));
}

platform::Point Badge::get_location() const
{
    return thisCenter ? shouldBeAt : platform::Point{badge->x, badge->y};
}

// While centred, the picture is left to its tween. get_location() returns the same recorded point,
// so an owner reads back what it set.
platform::Point Badge::set_location(platform::Point value)
{
    if (thisCenter) {
        shouldBeAt = value;
    } else {
        badge->x = value.x;
        badge->y = value.y;
    }
    return value;
}

// An id of 0 means no callback is registered, so repeated calls do nothing. The destructor calls
// this too, because the callback holds a bare this.
void Badge::stopBurst()
{
    if (burstFrame)
        platform::EventLoop::instance().offFrame(burstFrame);
    burstFrame = 0;
}

void Badge::removeAndKill()
{
    stopBurst();
    unMouseListen();
    yepButton->unMouseListen();
    parentFadeOut = nullptr;
    parentFadeIn = nullptr;
    // backToRing() reads this flag after parentFadeIn() to learn that the medal was torn down
    // during the call.
    thisCenter = false;
}
