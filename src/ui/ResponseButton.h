#pragma once

#include "pim/BitmapTextAnimated.h"
#include "pim/WSprite.h"
#include "platform/Event.h"
#include "platform/Tween.h"

#include <functional>
#include <memory>
#include <string>

// The labelled button of one response: a backing of one of four sizes, an
// icon at its left and the text beside it, all centred on the origin. The
// text may open with an icon tag "<name> " and hold the dice marker "%%"
// and the aside marker "//".
class ResponseButton : public pim::WSprite {
public:
    using ClickCallback = std::function<void(platform::Event&)>;

    // Built unwired and without hover growth; `name` becomes the index.
    ResponseButton(const std::string& response, int index);

    bool showDice = false;
    ClickCallback clickCallback;
    std::shared_ptr<pim::WSprite> art;
    std::shared_ptr<pim::BitmapTextAnimated> text;
    // What the markers left: the icon asked for (empty without a tag) and the
    // backing size chosen ("tiny", "short", "long" or "big").
    std::string iconName;
    std::string artSize;

    // Calls back on every release on the button, after shrinking it back.
    void onClick(ClickCallback callback);
    void removeClick();
    void removeAndKill() override;
    // Slides in from the design space's right edge, or from beyond its left
    // edge, taking 0.6 s plus a tenth of a second per step of `order`.
    void slideInFromRight(int order);
    void slideInFromLeft(int order);
    void doneSlideIn();

    // Closes a confirmation pair of the title or options screen: when one is
    // open, the click sound plays and both buttons go.
    static void clearPair(std::shared_ptr<ResponseButton>& first, std::shared_ptr<ResponseButton>& second);

    // A backing of the size with the icon on it, centred on its origin; an
    // icon without a picture shows the generic one.
    static std::shared_ptr<pim::WSprite> generateButtonArt(const std::string& size, const std::string& iconName);

private:
    void slideFrom(double startX, int order);

    platform::EventDispatcher::ListenerId releaseListener = 0;
    std::weak_ptr<platform::Tween> slide;
};
