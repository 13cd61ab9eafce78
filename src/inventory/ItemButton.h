#pragma once

#include "pim/CachedSprite.h"
#include "platform/EventDispatcher.h"

#include <functional>
#include <string>

// An item's button in its venue: the picture of the item, its origin at the
// picture's top-left corner; a full click calls back.
class ItemButton : public pim::CachedSprite {
public:
    ItemButton(const std::string& category, const std::string& key, std::function<void()> onClick);

    std::function<void()> onClick;

    void removeAndKill() override;

private:
    platform::EventDispatcher::ListenerId clickListener = 0;
};
