/*
 * Builds a fixed board in the constructor: backdrop, creature picture and button, then one row per
 * entry of stats(). Each stat name serves as the key of the creature's value, as the picture's
 * file name and as the display name of the row's two sprites. Control leaves through
 * okayPressed(), which hands onPress an empty optional.
 */
#include "ui/PitStop.h"

#include "Game.h"
#include "creature/Creature.h"
#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "platform/NumberText.h"

namespace {

const std::string folder = "img/metaScreens/pit stop/";

// The rows follow the sliders drawn on the backdrop.
constexpr double firstRowY = 270;
constexpr double rowSpacing = 62;
constexpr double textInsetFromRight = 25;

platform::TextFormat percentFormat()
{
    platform::TextFormat format;
    format.font = pim::BitmapText::boldFont;
    format.bold = true;
    format.size = 31;
    format.color = 0xFFFFFF;
    format.align = platform::TextAlign::right;
    return format;
}

} // namespace

PitStop::PitStop(PressCallback onPress) : onPress(std::move(onPress))
{
    backdrop = addChild(std::make_shared<pim::CachedSprite>(folder + "pit stop screen.png"));
    // Whatever the creature's stage, the board shows the adolescent.
    auto creature = addChild(std::make_shared<pim::CachedSprite>(folder + "adolescent.png", true));
    creature->set_centerX(backdrop->get_centerX());
    creature->set_top(backdrop->get_top() + 8);

    okay = addChild(std::make_shared<pim::CachedSprite>(folder + "yep button.png", true));
    okay->bubbleOnMouseOver();
    okay->set_top(backdrop->get_bottom());
    okay->set_centerX(backdrop->get_centerX());
    okay->mouseListen([this] { okayPressed(); });

    for (std::size_t row = 0; row < stats().size(); ++row) {
        const std::string& stat = stats()[row];
        // Without a creature every row reads 0%.
        const double value = Game::monster ? Game::monster->fetch(stat) : 0;
        // Row 0 sits at y 270 and the last, row 5, at 270 + 62 * 5 = 580.
        const double rowY = firstRowY + rowSpacing * static_cast<double>(row);

        auto label = addChild(std::make_shared<pim::BitmapText>(platform::numberToText(value) + "%", percentFormat(),
                                                                std::vector<platform::Filter>{platform::DropShadowFilter{}}));
        label->name = stat;
        label->mouseEnabled = false;
        label->mouseChildren = false;
        label->x = backdrop->get_right() - textInsetFromRight;
        label->set_centerY(rowY);
        labels.push_back(label);

        auto picture = addChild(std::make_shared<pim::CachedSprite>(folder + stat + ".png", true));
        picture->name = stat;
        picture->mouseEnabled = false;
        picture->mouseChildren = false;
        // The value moves the picture along its slider: 0 gives x 65, 50 gives 170 and 100 gives
        // 275.
        picture->x = 65 + 2.1 * value;
        picture->y = rowY;
        buttons.push_back(picture);
    }
}

const std::vector<std::string>& PitStop::stats()
{
    // A name added here also needs a picture of that name in the folder and 62 more units of
    // height on the backdrop.
    static const std::vector<std::string> rows = {"Bravery", "Cleverness", "Ferocity", "Honesty", "Kindness", "Respect"};
    return rows;
}

void PitStop::okayPressed()
{
    // Calls a copy, because the callback may tear this board down and removeAndKill() clears
    // onPress while the call is still running.
    if (auto call = onPress)
        call(std::nullopt);
}

void PitStop::removeAndKill()
{
    for (const auto& picture : buttons)
        picture->removeAndKill();
    for (const auto& label : labels)
        label->removeAndKill();
    buttons.clear();
    labels.clear();
    if (okay)
        okay->removeAndKill();
    okay.reset();
    onPress = nullptr;
    WSprite::removeAndKill();
}
