#pragma once

#include "pim/WSprite.h"
#include "platform/EventLoop.h"
#include "platform/Lifetime.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Event;
}
namespace pim {
class GreyBox;
}
class ResponseButton;

// The modal presenter of one script node. A leading tag of the node's text
// chooses the page: "<#key>" an adventure board, "<&id>" a medal popup,
// "<pitStop>" the pit-stop board, otherwise a portrait page (the tag naming
// the portrait) with one button per response. Whatever is chosen, the page
// plays its exit and then reports one integer; a node with empty text and a
// single response is answered with 0 at once and shows nothing.
class Dialogue : public pim::WSprite {
public:
    using ReportCallback = std::function<void(int)>;

    Dialogue(const std::string& text, const std::vector<std::string>& responses, ReportCallback report);
    ~Dialogue() override;

    ReportCallback onPress;
    std::shared_ptr<pim::WSprite> mainBox;
    std::shared_ptr<pim::GreyBox> greyOut;
    std::vector<std::shared_ptr<ResponseButton>> buttons;
    // A response index, or -1 for an adventure event (adventureName) or the
    // board's Cancel (no adventureName).
    int pressedButton = 0;
    std::optional<std::string> adventureName;
    bool showDice = false;
    bool thisDead = false;
    bool dying = false;

    void resize();
    // For a dialogue taken off before its exit has played (a response chosen
    // by key): its grey-out stays behind on the layer and fades as in the
    // exit, so the dimmed screen does not flash to full brightness.
    void leaveGreyOutFading();
    // Safe to run more than once.
    void removeAndKill() override;

    void buttonClicked(platform::Event& event);
    void adventureClicked(const std::optional<std::string>& label);
    void statClicked(const std::optional<std::string>& value);
    void badgeLeave();

    // Builds the page for the text; true only for a portrait page.
    bool generateMainBox(const std::string& text);
    void generateButtons(const std::vector<std::string>& responses);
    void animateOut();
    void dispatchClick();

    // The markup of a node text with its first aside marker "//" set as a
    // smaller paragraph.
    static std::string asideMarkup(std::string text);

private:
    void generatePortrait(const std::string& tag, const std::string& text);
    void generatePitStop(const std::string& text);
    void generateBadge(const std::string& id);
    void generateBoard(const std::string& key);

    // The delayed report, set by the first choice.
    platform::EventLoop::TimerId exitTimer = 0;
    platform::Lifetime lifetime;
};
