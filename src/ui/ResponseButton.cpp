/*
 * Turns one line of response markup into a finished button. The constructor strips the markers,
 * picks the smallest backing that holds the text and places the text on it. Afterwards the owner
 * wires it with onClick() and starts a slide, which ends in doneSlideIn(). removeAndKill() undoes
 * the wiring and stops a slide that is still running.
 */
#include "ui/ResponseButton.h"

#include "Config.h"
#include "Main.h"
#include "pim/CachedSprite.h"
#include "platform/PictureCache.h"
#include "platform/Tween.h"

namespace {

const std::string iconFolder = "img/ui/responseIcons/";

std::string iconPath(const std::string& icon) { return iconFolder + icon + ".png"; }

// Takes a leading "<name> " off the text and returns the name ("" when the
// text has no such tag). The tag runs to the last "> " of the text.
std::string takeIconTag(std::string& text)
{
    if (text.empty() || text[0] != '<')
        return "";
    // For "<shrug> Whatever" the "> " is found at 6, so the icon is "shrug" and erasing 8
    // characters leaves "Whatever". A position below 2 means nothing stands between the brackets,
    // and the text stays whole.
    const auto close = text.rfind("> ");
    if (close == std::string::npos || close < 2)
        return "";
    std::string icon = text.substr(1, close - 1);
    text.erase(0, close + 2);
    return icon;
}

bool takeMarker(std::string& text, const std::string& marker, const std::string& replacement)
{
    // Replaces the first occurrence only; a second one stays in the text.
    const auto at = text.find(marker);
    if (at == std::string::npos)
        return false;
    text.replace(at, marker.size(), replacement);
    return true;
}

platform::TextFormat responseFormat()
{
    platform::TextFormat format;
    format.font = pim::BitmapText::regularFont;
    format.bold = true;
    format.size = Main::isSmallScreen ? Config::SmallScreenFontSize : Config::DefaultFontSize;
    format.color = 0xFFFFFF;
    return format;
}

std::shared_ptr<pim::BitmapTextAnimated> responseText(const std::string& markup, std::optional<double> wrapWidth)
{
    return std::make_shared<pim::BitmapTextAnimated>(
        markup, responseFormat(), std::vector<platform::Filter>{platform::DropShadowFilter{}}, wrapWidth);
}

} // namespace

ResponseButton::ResponseButton(const std::string& response, int index)
{
    std::string markup = response;
    // The icon tag has to go first: the aside's replacement ends in "<br>", and a space after it
    // would form a later "> " for the tag search to find.
    iconName = takeIconTag(markup);
    showDice = takeMarker(markup, "%%", "");
    // The smaller font stays open until the end of the text, so everything after "//" belongs to
    // the aside.
    if (takeMarker(markup, "//", "<font size='-4'><br>"))
        markup += "</font>";

    text = responseText(markup, std::nullopt);
    for (const char* size : {"tiny", "short", "long", "big"}) {
        auto candidate = generateButtonArt(size, iconName);
        // The 100 units are the 85 left of the text, where the icon sits, and at least 15 to its
        // right. A backing 400 wide thus takes unwrapped text up to 300 wide.
        if (candidate->width() - 100 >= text->animatedWidth) {
            art = candidate;
            artSize = size;
            break;
        }
    }
    // No backing holds the text on one run, so it is wrapped to the long one. If it then stands
    // taller than the art less 50, it is wrapped again for the big one, the last resort.
    if (!art) {
        art = generateButtonArt("long", iconName);
        artSize = "long";
        text = responseText(markup, art->width() - 100);
        if (text->animatedHeight > art->height() - 50) {
            art = generateButtonArt("big", iconName);
            artSize = "big";
            text = responseText(markup, art->width() - 100);
        }
    }

    addChild(art);
    text->x = art->get_left() + 85;
    text->y = art->get_top() + art->height() / 2 - text->animatedHeight / 2 - 3;
    addChild(text);
    text->startAnimation(0, 0);
    name = std::to_string(index);
}

std::shared_ptr<pim::WSprite> ResponseButton::generateButtonArt(const std::string& size, const std::string& iconName)
{
    // An icon name without a picture in the cache falls back to the generic icon, while iconName
    // keeps what was asked for.
    const std::string icon = platform::PictureCache::has(iconPath(iconName)) ? iconName : "generic";
    const std::string folder = Main::isSmallScreen ? "img/ui/dialogueBacking iPhone/" : "img/ui/dialogueBacking/";
    auto container = std::make_shared<pim::WSprite>();
    container->addChild(std::make_shared<pim::CachedSprite>(folder + size + " body.png"));
    auto picture = container->addChild(std::make_shared<pim::CachedSprite>(iconPath(icon)));
    picture->x = 20;
    picture->y = 15;
    // Measured in the container's own space with both pictures in place, then shifted back by
    // half, so that the art's middle lands on its parent's origin.
    const platform::Rectangle spans = container->getBounds(container.get());
    container->x = -spans.width / 2;
    container->y = -spans.height / 2;
    return container;
}

void ResponseButton::onClick(ClickCallback callback)
{
    // The listener looks up clickCallback at each release, so a later call only swaps the function
    // and adds no second listener.
    clickCallback = std::move(callback);
    if (releaseListener)
        return;
    releaseListener = addEventListener(platform::EventType::mouseUp, [this](platform::Event& event) {
        cancelBubble();
        if (auto call = clickCallback) // the callback may tear the button down
            call(event);
    });
}

void ResponseButton::removeClick()
{
    if (!clickCallback)
        return;
    removeEventListener(releaseListener);
    // Zero tells onClick() that it has to add a listener again.
    releaseListener = 0;
    clickCallback = nullptr;
}

void ResponseButton::removeAndKill()
{
    const auto keep = weak_from_this().lock(); // a running slide may hold the last reference
    removeClick();
    // A slide still running would arm the hover growth when it ends.
    if (const auto running = slide.lock())
        running->cancel();
    WSprite::removeAndKill();
}

// Takes the owner's pointers by reference and leaves both null, so a second call does nothing and
// plays no sound. Either one may be null on entry.
void ResponseButton::clearPair(std::shared_ptr<ResponseButton>& first, std::shared_ptr<ResponseButton>& second)
{
    if (!first && !second)
        return;
    Main::playSound();
    for (auto* button : {&first, &second}) {
        if (*button)
            (*button)->removeAndKill();
        button->reset();
    }
}

void ResponseButton::slideInFromRight(int order) { slideFrom(1034, order); }

// Starts with the right edge at 0: a button at x 200 whose right edge is at 350 starts at -150.
// The button must already stand at its final place, since that is where the slide ends.
void ResponseButton::slideInFromLeft(int order) { slideFrom(x - get_right(), order); }

void ResponseButton::slideFrom(double startX, int order)
{
    // Without publicBuild there is no slide, and the button is ready at once.
    if (!Config::publicBuild) {
        doneSlideIn();
        return;
    }
    platform::TweenOptions options;
    options.ease = platform::Ease::elasticOut;
    std::weak_ptr<ResponseButton> self = std::static_pointer_cast<ResponseButton>(shared_from_this());
    options.onComplete = [self] {
        if (auto button = self.lock())
            button->doneSlideIn();
    };
    // Needs a button owned by a shared_ptr, so it cannot run from the constructor. An order of 3
    // takes 0.9 s.
    slide = platform::Tweens::from(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()),
                                   0.6 + order / 10.0, {{"x", startX}}, options);
}

void ResponseButton::doneSlideIn() { bubbleOnMouseOver(1.1); }
