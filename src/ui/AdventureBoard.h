#pragma once

#include "pim/WSprite.h"
#include "platform/Geometry.h"
#include "platform/Json.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Event;
}
namespace pim {
class CachedSprite;
}
class ResponseButton;

// One picture board with a fixed set of spots, each showing a medallion that
// opens a script label. It offers more events than spots: the choice keeps
// as many as there are spots, and events the creature has played show faded.
class AdventureBoard : public pim::WSprite {
public:
    using PressCallback = std::function<void(const std::optional<std::string>&)>;

    AdventureBoard(const platform::Json& board, const std::string& key);

    std::string strictName;
    PressCallback onPress;
    std::vector<platform::Point> locations;
    std::vector<std::shared_ptr<pim::WSprite>> buttons;
    std::shared_ptr<pim::CachedSprite> backdrop;
    std::shared_ptr<ResponseButton> cancel;

    void chooseAndDisplayButtons();
    void markAsPlayed(pim::WSprite& medallion);
    void buttonPressed(platform::Event& event);
    void reactivateButtons();
    void removeAndKill() override;

private:
    void readLocations(const platform::Json& list);
    void readEvents(const platform::Json& list);
    std::shared_ptr<pim::WSprite> makeMedallion(const std::string& label, const std::string& icon);
    void listen(pim::WSprite& target);
    void unlisten(pim::WSprite& target);

    // The release listener of each medallion that takes presses, and of the Cancel.
    std::map<const pim::WSprite*, platform::EventDispatcher::ListenerId> releaseListeners;
};
