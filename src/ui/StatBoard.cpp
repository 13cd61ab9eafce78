/*
 * Draws the board in one of two layouts, basic or full, chosen by basicBoard(). The constructor
 * sets the picture, lays the press areas over it and then calls drawLabels(), which can be called
 * again to show new values. Positions are taken from the picture's edges, so it has to exist
 * first. Presses come back through the areas' handler to hotspotCallback. The label helpers are
 * static, and RelationsBoard uses makeLabel() for its own percentages.
 */
#include "ui/StatBoard.h"

#include "Config.h"
#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "pim/Utils.h"
#include "platform/NumberText.h"
#include "ui/DebugButtonArgs.h"
#include "ui/HUD.h"

#include <algorithm>
#include <cmath>

namespace {

// Without a creature the stage reads 0, which gives the basic board.
bool basicBoard() { return HUD::stat("LifeStage") < 3 || Config::AlwaysShowBasicHUD; }

// Only a value above zero needs a sign added: 5 gives "+5%", 0 gives "0%" and -5 gives "-5%".
std::string signedPercent(double value) { return (value > 0 ? "+" : "") + platform::numberToText(value) + "%"; }

struct Area {
    const char* label;
    double x, y, width, height;
};

} // namespace

StatBoard::StatBoard(HotspotCallback callback) : hotspotCallback(std::move(callback))
{
    const bool basic = basicBoard();
    graphic = addChild(std::make_shared<pim::CachedSprite>(
        basic ? "img/ui/brood cave top left.png" : "img/ui/top left cluster.png", true));

    static const std::vector<Area> tips = {{"ToolTipTime", 62, 10, 220, 60}, {"ToolTipRespect", 15, 70, 215, 60}};
    static const std::vector<Area> basicBoardPress = {{"StatBoard", 62, 10, 220, 60}, {"StatBoard", 15, 70, 215, 60}};
    static const std::vector<Area> fullBoardPress = {
        {"StatBoard", 10, 0, 200, 60}, {"StatBoard", 50, 60, 200, 60}, {"StatBoard", 0, 120, 200, 60}};
    // With ShowStatBoardHUDPress off, the areas report tool tip labels whichever board is shown.
    // With it on, they all report "StatBoard", and their shapes follow the board.
    const auto& areas = !Config::ShowStatBoardHUDPress ? tips : basic ? basicBoardPress : fullBoardPress;
    for (const Area& a : areas)
        makeHotSpot(a.label, a.x, a.y, a.width, a.height);

    drawLabels();
}

void StatBoard::makeHotSpot(const std::string& label, double x, double y, std::optional<double> width,
                            std::optional<double> height)
{
    const double left = graphic->get_left(), top = graphic->get_top();
    std::optional<platform::Rectangle> area;
    if (width && height)
        area = platform::Rectangle{left + x, top + y, *width, *height};
    // The label is also passed as the button's argument, which the handler receives as JSON and
    // turns back into a string.
    auto button = std::make_shared<DebugButtonArgs>(
        label,
        [this](const platform::Json& arg) {
            if (auto call = hotspotCallback)
                call(arg.get<std::string>());
        },
        label, area);
    // A given area already holds its position, so the button is moved only without one. Width and
    // height count only as a pair.
    if (!area) {
        button->x = left + x;
        button->y = top + y;
    }
    // Hidden by alpha, so the button still takes presses.
    button->alpha = 0;
    hotspots.push_back(addChild(button));
}

void StatBoard::drawLabels()
{
    for (const auto& label : labels)
        label->removeAndKill();
    labels.clear();

    const double right = graphic->get_right(), top = graphic->get_top();
    if (basicBoard()) {
        auto time = drawLabel("Time");
        time->x = right - 30;
        time->y = top + 40;
        auto respect = drawLabel("Respect");
        respect->x = right - 110;
        respect->y = top + 93;
    } else {
        // Each label is placed from the one before, so moving Teeth moves all three. Time ends up
        // at right - 38, top + 85 and Respect at right - 48, top + 138.
        auto teeth = drawLabel("Teeth");
        teeth->x = right - 60;
        teeth->y = top + 30;
        auto time = drawLabel("Time");
        time->x = teeth->x + 22;
        time->y = teeth->y + 55;
        auto respect = drawLabel("Respect");
        respect->x = time->x - 10;
        respect->y = time->y + 53;
    }
    for (const auto& stat : Config::AdditionalStatBoardItems) {
        // Fetched before drawLabel(), which appends the new label and would make it the last one.
        // The list is never empty here, as Respect has just been added.
        const auto above = labels.back();
        auto label = drawLabel(stat);
        label->x = above->x;
        label->y = above->get_bottom() + 3;
    }
}

std::shared_ptr<pim::BitmapText> StatBoard::drawLabel(const std::string& stat)
{
    std::string text;
    if (stat == "Time")
        text = daysLeftText();
    else if (stat == "Teeth")
        text = pim::Utils::addCommasToNumber(HUD::stat(stat));
    else if (stat == "Respect")
        text = signedPercent(HUD::stat(stat));
    else
        text = stat + " " + signedPercent(HUD::stat(stat));
    auto label = addChild(makeLabel(stat, text));
    labels.push_back(label);
    return label;
}

std::shared_ptr<pim::BitmapText> StatBoard::makeLabel(const std::string& stat, const std::string& text)
{
    auto label = std::make_shared<pim::BitmapText>(text, labelFormat(), labelFilters());
    label->name = stat;
    // Labels are added after the press areas and lie over them, so they must let the pointer
    // through.
    label->mouseEnabled = false;
    label->mouseChildren = false;
    return label;
}

void StatBoard::removeAndKill()
{
    for (const auto& area : hotspots)
        area->removeAndKill();
    // Runs before the base teardown, and clearing the callback afterwards drops whatever it holds.
    for (const auto& label : labels)
        label->removeAndKill();
    hotspots.clear();
    labels.clear();
    hotspotCallback = nullptr;
    WSprite::removeAndKill();
}

platform::TextFormat StatBoard::labelFormat()
{
    platform::TextFormat format;
    format.font = pim::BitmapText::boldFont;
    format.bold = true;
    format.size = 21;
    format.color = 0xFFFFFF;
    format.align = platform::TextAlign::right;
    return format;
}

std::vector<platform::Filter> StatBoard::labelFilters() { return {platform::DropShadowFilter{}}; }

std::string StatBoard::daysLeftText()
{
    static const char* const limits[] = {"TimeLimitMonsterling", "TimeLimitAdolescent", "TimeLimitAdult",
                                         "TimeLimitElder", "TimeLimitAncient"};
    const double stage = HUD::stat("LifeStage");
    // A stage other than 1 to 5 keeps the limit at 0 and so reads "0 hours left".
    double limit = 0;
    for (int i = 1; i <= 5; ++i)
        if (stage == i)
            limit = HUD::stat(limits[i - 1]);
    // Time and limits count in hours. A limit of 100 at Time 40 leaves 60, shown as "2 days left";
    // a limit of 60 leaves 20, shown as "20 hours left". Past the limit the result stays at 0.
    const double left = std::max(0.0, limit - HUD::stat("Time"));
    const double days = std::floor(left / 24);
    // Part days are dropped, so anything from 24 to just under 48 hours reads "1 day left".
    if (days >= 1)
        return platform::numberToText(days) + " day" + (days == 1 ? "" : "s") + " left";
    return platform::numberToText(left) + " hour" + (left == 1 ? "" : "s") + " left";
}
