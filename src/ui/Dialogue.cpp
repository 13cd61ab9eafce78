#include "ui/Dialogue.h"

#include "pim/GreyBox.h"
#include "ui/ResponseButton.h"

Dialogue::Dialogue(const std::string&, const std::vector<std::string>&, ReportCallback report)
    : onPress(std::move(report))
{
}

Dialogue::~Dialogue() = default;

void Dialogue::resize() {}
void Dialogue::removeAndKill() { WSprite::removeAndKill(); }
void Dialogue::buttonClicked(platform::Event&) {}
void Dialogue::adventureClicked(const std::optional<std::string>&) {}
void Dialogue::statClicked(const std::optional<std::string>&) {}
void Dialogue::badgeLeave() {}
bool Dialogue::generateMainBox(const std::string&) { return false; }
void Dialogue::generateButtons(const std::vector<std::string>&) {}
void Dialogue::animateOut() {}
void Dialogue::dispatchClick() {}
std::string Dialogue::asideMarkup(std::string text) { return text; }
void Dialogue::generatePortrait(const std::string&, const std::string&) {}
void Dialogue::generatePitStop(const std::string&) {}
void Dialogue::generateBadge(const std::string&) {}
void Dialogue::generateBoard(const std::string&) {}
