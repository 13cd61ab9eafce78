/*
 * Shows the picture found under an item's category and key, and passes clicks to a callback that
 * teardown drops together with the listener.
 */
#include "inventory/ItemButton.h"

ItemButton::ItemButton(const std::string& category, const std::string& key, std::function<void()> onClick)
    : pim::CachedSprite("img/inventory/" + category + "/" + key + ".png"), onClick(std::move(onClick))
{
    clickListener = addEventListener(platform::EventType::click, [this](platform::Event&) {
        if (auto call = this->onClick) // the click may tear the button down
            call();
    });
}

void ItemButton::removeAndKill()
{
    removeEventListener(clickListener);
    clickListener = 0;
    onClick = nullptr;
    CachedSprite::removeAndKill();
}
