#include "metaGame/CreditsScreen.h"

#include "Config.h"
#include "Main.h"

CreditsScreen::CreditsScreen(std::function<void()> onClose) : closeCallback(std::move(onClose))
{
    backdrop = addChild(std::make_shared<pim::CachedSprite>("img/metaScreens/credit screen.jpg"));
    // Laid out as every full-window picture, as tall as the design space, but
    // it is all text and may hold more pixels, so that no window scales it up.
    if (const auto& pixels = backdrop->clip->bitmapData; pixels && pixels->height() > 0)
        backdrop->scaleClipTo(pim::CachedSprite::globalScaleDefault * Main::dimensions.y / pixels->height());
    backdrop->set_scale(backdrop->get_scale() + Config::BackdropZoomFactor);
    backdrop->set_centerX(Main::dimensions.x / 2);
    backdrop->set_top(0);

    backButton = addChild(std::make_shared<DebugButton>("Back", [this] { removeAndKill(); },
                                                        platform::Rectangle{5, 5, 100, 100}));
    backButton->alpha = 0;

    drawBuildNumber();
}

void CreditsScreen::drawBuildNumber()
{
    if (buildNumber)
        buildNumber->removeAndKill();
    platform::TextFormat format;
    format.font = pim::BitmapText::regularFont;
    format.bold = true;
    format.size = 10;
    format.color = 0xFFFFFF;
    buildNumber = addChild(std::make_shared<pim::BitmapText>("Build " + Main::buildNumber, format));
    buildNumber->x = 0;
    buildNumber->y = 0;
    // It lies over the back area's corner; clicks there are the back area's.
    buildNumber->mouseEnabled = false;
    buildNumber->mouseChildren = false;
}

void CreditsScreen::backPressed() { removeAndKill(); }

void CreditsScreen::removeAndKill()
{
    const auto keep = shared_from_this(); // the close callback may drop the last hold on the screen
    Main::playSound();
    if (closeCallback) {
        const auto close = std::move(closeCallback);
        closeCallback = nullptr;
        close();
    }
    if (backButton)
        backButton->removeAndKill();
    backButton.reset();
    if (buildNumber)
        buildNumber->removeAndKill();
    buildNumber.reset();
    if (backdrop)
        backdrop->removeAndKill();
    backdrop.reset();
    WSprite::removeAndKill();
}
