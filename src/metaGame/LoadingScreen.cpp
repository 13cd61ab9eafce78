#include "metaGame/LoadingScreen.h"

#include "Config.h"
#include "Main.h"
#include "pim/BitmapText.h"
#include "platform/Characters.h"

LoadingScreen::LoadingScreen() : CachedSprite(backdropPicture)
{
    clip->scaleX += Config::BackdropZoomFactor;
    clip->scaleY += Config::BackdropZoomFactor;
    clip->x = Main::dimensions.x / 2 - clip->width() / 2;

    bar = addChild(std::make_shared<pim::CachedSprite>(barPicture));
    bar->set_centerLocation({Main::dimensions.x / 2, Main::dimensions.y / 2});

    tf = addChild(std::make_shared<platform::TextField>());
    tf->defaultTextFormat.font = pim::BitmapText::boldFont;
    tf->defaultTextFormat.size = 30;
    tf->defaultTextFormat.color = 0xFFFFFF;
    tf->setAutoSize(platform::AutoSize::left);
    tf->mouseEnabled = false;
    platform::DropShadowFilter shadow;
    shadow.distance = 5;
    shadow.angle = 53;
    shadow.alpha = 0.3;
    shadow.blurX = 0;
    shadow.blurY = 0;
    tf->filters = {shadow};
    tf->setText("");
}

void LoadingScreen::update(const std::optional<std::string>& caption, double fraction)
{
    // A caption may be a stored greeting of any size; one line of it is laid out.
    if (caption)
        tf->setText(std::string(platform::utf8Prefix(*caption, captionLength)));
    tf->x = Main::dimensions.x / 2 - tf->width() / 2;
    tf->y = Main::dimensions.y / 2 + 75;

    // The box is drawn as wide as the bar and narrowed by its scale, so a
    // first fraction of 0 can still widen later.
    if (!theMask) {
        theMask = bar->addChild(std::make_shared<pim::GreyBox>(bar->clip->width(), bar->clip->height(), 0x555555, 0));
        theMask->alpha = 0;
        bar->setMask(theMask);
    }
    theMask->scaleX = fraction;
}
