/*
 * Builds the board shown before an item is used, from static helpers that the purchase
 * confirmation shares, and closes it again. A press stores its word in result and goes through
 * cleanup to doneCleanup, which passes result to onPress and then takes the parts down. With
 * Config::publicBuild set, a slide runs between the two steps; without it they run in one call.
 * Closing uses weak_from_this and shared_from_this, so a shared_ptr must hold the board.
 */
#include "inventory/ItemBoard.h"

#include "Config.h"
#include "Main.h"
#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "pim/GreyBox.h"
#include "pim/Utils.h"
#include "platform/Characters.h"
#include "platform/NumberText.h"
#include "platform/Tween.h"
#include "ui/DebugButton.h"

#include <cmath>

namespace {

const std::vector<std::string> pillStats = {"Fulfillment", "Hygiene", "Fun", "Rest", "Satiation"};

std::shared_ptr<pim::BitmapText> boardText(const std::string& text, double size, std::optional<double> wrap = {})
{
    return std::make_shared<pim::BitmapText>(text, ItemBoard::textFormat(size),
                                             std::vector<platform::Filter>{platform::DropShadowFilter{}}, wrap);
}

} // namespace

platform::TextFormat ItemBoard::textFormat(double size)
{
    platform::TextFormat format;
    format.font = pim::BitmapText::boldFont;
    format.size = size;
    format.color = 0xFFFFFF;
    format.bold = true;
    format.align = platform::TextAlign::center;
    return format;
}

ItemBoard::ItemBoard(PressCallback onPress, const std::string& title, const std::string& description,
                     const platform::Json& properties)
    : onPress(std::move(onPress))
{
    Main::playSound();
    const auto& design = Main::dimensions;
    greyOut = std::make_shared<pim::GreyBox>(design.x * 1.7777, design.y, 0x000000, 0, 0x000000);
    greyOut->x = design.x / 2 - greyOut->width() / 2;
    greyOut->alpha = 0.7;
    addChild(greyOut);

    backdrop = makeBackdrop(title, description, properties, 400);
    // Child 0 is the board picture, so the portrait and the pills do not shift the centring. With
    // a design width of 1024 and a picture 600 wide, x is 512 - 300 = 212.
    backdrop->x = design.x / 2 - backdrop->getChildAt(0)->width() / 2;
    backdrop->y = design.y / 2 - backdrop->getChildAt(0)->height() / 2;
    addChild(backdrop);
    buttons.push_back(makeCancelArea(*backdrop, [this] { cancelPressed(); }));
    buttons.push_back(makeHitArea(*backdrop, "Upgrade", 250, 340, 180, 90, [this] { upgradePressed(); }));
    buttons.push_back(makeHitArea(*backdrop, "Use", 450, 340, 170, 90, [this] { usePressed(); }));

    if (Config::publicBuild) {
        // These tweens run from the given values to the ones already set, so the final position
        // and alpha must be in place before them.
        platform::Tweens::from(backdrop, 0.3, {{"x", design.x}}, platform::eased(platform::Ease::quadIn));
        platform::Tweens::from(greyOut, 0.4, {{"alpha", 0}}, platform::eased(platform::Ease::quadIn));
    }
}

// The picture must stay the first child: both boards position themselves by child 0, and
// makeCancelArea measures it.
std::shared_ptr<pim::WSprite> ItemBoard::makeBackdrop(const std::string& title, const std::string& description,
                                                      const platform::Json& properties,
                                                      std::optional<double> titleCenterX)
{
    auto board = std::make_shared<pim::WSprite>();
    const auto picture = board->addChild(std::make_shared<pim::CachedSprite>("img/itemUsage/item board.png"));
    board->addChild(std::make_shared<pim::CachedSprite>("img/itemUsage/fridge portrait.png"));
    const double centre = titleCenterX.value_or(picture->width() / 2 - 10);

    auto heading = board->addChild(boardText(title, 35));
    heading->set_centerX(centre);
    heading->set_top(50);
    auto text = board->addChild(boardText(description, 21, 350));
    text->set_centerX(centre);
    text->set_top(90);

    int placed = 0;
    for (const auto& [stat, value] : properties.items()) {
        // A need that is zero or not a number leaves no gap in the layout, because placed counts
        // drawn pills and not entries.
        if (stat == "Time" || !value.is_number() || value.get<double>() == 0 || !pim::Utils::inSet(stat, pillStats))
            continue;
        auto pill = board->addChild(createPill(stat, value.get<double>()));
        // Two columns, filled row by row: pill 0 goes to (200, 180), pill 1 to (430, 180) and pill
        // 2 to (200, 255).
        pill->x = placed % 2 == 0 ? 200 : 430;
        pill->y = 180 + 75 * (placed / 2);
        ++placed;
    }
    return board;
}

std::shared_ptr<pim::WSprite> ItemBoard::createPill(const std::string& stat, double value)
{
    const std::string sign = value >= 0 ? " positive.png" : " negative.png";
    auto pill = std::make_shared<pim::CachedSprite>("img/itemUsage/" + platform::lowerCase(stat) + sign);
    // Halves round upward for either sign: 2.5 shows as 3% and -2.5 as -2%.
    auto label = pill->addChild(boardText(platform::numberToText(std::floor(value + 0.5)) + "%", 16));
    label->set_right(pill->clip->width() - 10);
    label->set_centerY(pill->clip->height() / 2);
    return pill;
}

std::shared_ptr<DebugButton> ItemBoard::makeHitArea(pim::WSprite& board, const std::string& result, double x,
                                                    double y, double width, double height,
                                                    std::function<void()> onPress)
{
    auto area = std::make_shared<DebugButton>(result, std::move(onPress), platform::Rectangle{x, y, width, height});
    area->alpha = 0;
    return board.addChild(area);
}

std::shared_ptr<DebugButton> ItemBoard::makeCancelArea(pim::WSprite& board, std::function<void()> onPress)
{
    const double right = board.getChildAt(0)->width();
    return makeHitArea(board, "Cancel", right - 90, 15, 90, 90, std::move(onPress));
}

void ItemBoard::usePressed()
{
    result = "Use";
    cleanup();
}

void ItemBoard::upgradePressed()
{
    result = "Upgrade";
    cleanup();
}

void ItemBoard::cancelPressed()
{
    result = "Cancel";
    cleanup();
}

void ItemBoard::cleanup()
{
    Main::playSound();
    if (!Config::publicBuild || !backdrop) {
        doneCleanup();
        return;
    }
    // A later click restarts the slide; only its result is reported.
    if (slide)
        slide->cancel();
    // The callback holds the board weakly, so a slide that outlives the board does nothing. The
    // hit areas stay in place during the slide, so another press can still change result.
    slide = platform::Tweens::to(backdrop, 0.6, {{"right", -500}},
                                 platform::eased(platform::Ease::quadIn, [weak = weak_from_this()] {
                                     if (const auto alive = weak.lock())
                                         static_cast<ItemBoard&>(*alive).doneCleanup();
                                 }));
    platform::Tweens::to(greyOut, 0.4, {{"alpha", 0}}, platform::eased(platform::Ease::quadIn));
}

void ItemBoard::doneCleanup()
{
    // The report may drop the item's hold on this board.
    const auto self = shared_from_this();
    slide.reset();
    // Used on both ways out. If the report has already torn the board down, the parts are empty
    // and there is nothing left to release.
    const auto finish = [this] {
        visible = false;
        tearDownParts();
    };
    // Moving onPress out and clearing it first means the result is reported at most once, and the
    // callback stays alive while it runs even if it leads to removeAndKill.
    if (auto report = std::move(onPress)) {
        onPress = nullptr;
        // A failing report still takes the board and its dimmer off the venue.
        try {
            report(result);
        } catch (...) {
            finish();
            throw;
        }
    }
    finish();
}

void ItemBoard::tearDownParts()
{
    if (greyOut) {
        platform::Tweens::removeTweens(greyOut.get());
        greyOut->removeAndKill();
    }
    greyOut.reset();
    releaseBoard(buttons, backdrop);
}

// Takes both holders by reference and empties them, so a second call on the same pair has nothing
// to do.
void ItemBoard::releaseBoard(std::vector<std::shared_ptr<DebugButton>>& areas, std::shared_ptr<pim::WSprite>& board)
{
    for (const auto& area : areas)
        area->removeAndKill();
    areas.clear();
    if (board) {
        platform::Tweens::removeTweens(board.get());
        if (const auto holder = board->parent())
            holder->removeChild(board);
    }
    board.reset();
}

// Closes without an answer: the slide is cancelled and onPress cleared before the parts go, so no
// result is reported.
void ItemBoard::removeAndKill()
{
    if (slide)
        slide->cancel();
    slide.reset();
    onPress = nullptr;
    tearDownParts();
    WSprite::removeAndKill();
}
