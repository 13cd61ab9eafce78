#pragma once

#include "pim/WSprite.h"
#include "platform/Json.h"
#include "platform/TextFormat.h"
#include "platform/Tween.h"

#include <functional>
#include <memory>
#include <optional>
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

    // The board picture with the portrait, the title and the description
    // under it, centred on titleCenterX (else on the board's middle less 10),
    // and the pills of the need modifiers. Shared by the use board and the
    // purchase confirmation.
    static std::shared_ptr<pim::WSprite> makeBackdrop(const std::string& title, const std::string& description,
                                                      const platform::Json& properties,
                                                      std::optional<double> titleCenterX);
    // An invisible area taking full clicks, at a rectangle of the board
    // picture, titled with its result; added to the board.
    static std::shared_ptr<DebugButton> makeHitArea(pim::WSprite& board, const std::string& result, double x,
                                                    double y, double width, double height,
                                                    std::function<void()> onPress);
    // The Cancel area at the board picture's top right, 90 x 90.
    static std::shared_ptr<DebugButton> makeCancelArea(pim::WSprite& board, std::function<void()> onPress);
    static platform::TextFormat textFormat(double size);

    // Tears down the hit areas and detaches the board from its holder.
    static void releaseBoard(std::vector<std::shared_ptr<DebugButton>>& areas, std::shared_ptr<pim::WSprite>& board);

private:
    void tearDownParts();

    std::shared_ptr<platform::Tween> slide;
};
