#pragma once

#include "pim/WSprite.h"
#include "platform/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pim {
class GreyBox;
}
class DebugButton;

// The use board of an item: its name, description and need changes on the
// board picture over a dimmer, with the areas Cancel, Upgrade and Use. The
// chosen result is reported once the board has slid out.
class ItemBoard : public pim::WSprite {
public:
    using PressCallback = std::function<void(const std::string& result)>;

    ItemBoard(PressCallback onPress, const std::string& title, const std::string& description,
              const platform::Json& properties);

    PressCallback onPress;
    std::string result;
    std::shared_ptr<pim::WSprite> backdrop;
    std::shared_ptr<pim::GreyBox> greyOut;
    std::vector<std::shared_ptr<DebugButton>> buttons;

    void usePressed();
    void upgradePressed();
    void cancelPressed();
    void cleanup();
    void doneCleanup();
    void removeAndKill() override;

    // One need-change pill: its picture with the value as a percentage.
    static std::shared_ptr<pim::WSprite> createPill(const std::string& stat, double value);

    // The board picture with the portrait, the title centred on titleCenterX,
    // the description under it and the pills of the need modifiers. Shared by
    // the use board and the purchase confirmation.
    static std::shared_ptr<pim::WSprite> makeBackdrop(const std::string& title, const std::string& description,
                                                      const platform::Json& properties, double titleCenterX);
    // The hit area of one result on a board made by makeBackdrop.
    static std::shared_ptr<DebugButton> makeHitArea(pim::WSprite& board, const std::string& result, double x,
                                                    double y, double width, double height,
                                                    std::function<void()> onPress);
};
