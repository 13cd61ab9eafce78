/*
 * Turns one script node into a page, waits for a choice and hands one integer back through the
 * callback. The constructor picks the page from the text's tag, adds response buttons on portrait
 * pages only and lays a grey-out beneath. Each kind of choice stores its result in pressedButton
 * and goes through animateOut to dispatchClick, at once or after the exit has played, which
 * reports and then tears the dialogue down. The callbacks given to pages, buttons and the exit
 * timer are guarded by one lifetime object, which teardown ends.
 */
#include "ui/Dialogue.h"

#include "Config.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "metaGame/Badge.h"
#include "metaGame/Badges.h"
#include "pim/BitmapTextAnimated.h"
#include "pim/CachedSprite.h"
#include "pim/GCenter.h"
#include "pim/GreyBox.h"
#include "pim/Rndm.h"
#include "pim/SteamWorks.h"
#include "pim/TextLines.h"
#include "platform/Diagnostics.h"
#include "platform/Event.h"
#include "platform/EventLoop.h"
#include "platform/Tween.h"
#include "ui/AdventureBoard.h"
#include "ui/AdventureJSON.h"
#include "ui/PitStop.h"
#include "ui/ResponseButton.h"

#include <utility>

namespace {

using platform::Tweens;

const std::string portraitFolder = "img/ui/dialogueIcons/";

// Splits a leading "<tag>" off the text; the tag runs to the last ">".
std::optional<std::string> takeTag(std::string& text)
{
    std::optional<std::string> tag;
    if (!text.empty() && text[0] == '<') {
        const auto close = text.rfind('>');
        // At least one character must stand between the brackets, so "<>" stays in the text and a
        // returned tag is never empty; generateMainBox relies on that when it reads the tag's
        // front.
        if (close != std::string::npos && close >= 2) {
            // For "<#cave>Go" the bracket is at 6, the tag becomes "#cave" and "Go" is left.
            tag = text.substr(1, close - 1);
            text.erase(0, close + 1);
        }
    }
    text = std::string(pim::TextLines::trim(text));
    return tag;
}

platform::TextFormat nodeFormat(double size, platform::TextAlign align)
{
    platform::TextFormat format;
    format.font = pim::BitmapText::regularFont;
    format.bold = true;
    format.size = size;
    format.color = 0xFFFFFF;
    format.align = align;
    return format;
}

std::shared_ptr<pim::BitmapTextAnimated> nodeText(const std::string& text, double size, platform::TextAlign align,
                                                  double wrapWidth)
{
    return std::make_shared<pim::BitmapTextAnimated>(Dialogue::asideMarkup(text), nodeFormat(size, align),
                                                     std::vector<platform::Filter>{platform::DropShadowFilter{}},
                                                     wrapWidth);
}

platform::TweenOptions easeIn(double delay = 0)
{
    platform::TweenOptions options;
    options.ease = platform::Ease::quadIn;
    options.delay = delay;
    return options;
}

} // namespace

Dialogue::Dialogue(const std::string& text, const std::vector<std::string>& responses, ReportCallback report)
{
    // The report runs inside the constructor here, before the caller has the finished object.
    // Neither page nor grey-out exists afterwards and onPress stays empty, so other methods have
    // to cope with null members.
    if (text.empty() && responses.size() == 1) {
        thisDead = true;
        report(0);
        return;
    }
    onPress = std::move(report);

    if (generateMainBox(text)) {
        generateButtons(responses);
        // The height covers the box and the buttons stacked under it. It must be read before the
        // grey-out is added, whose 768 would hide the real size; a page 400 high lands at y 184.
        mainBox->y = (768 - height()) / 2;
        if (mainBox->get_top() < 100 && !Main::isSmallScreen)
            mainBox->x += 100;
        // generateButtons placed them as if the box's top were at 0, so they take the same shift.
        for (const auto& button : buttons)
            button->y += mainBox->y;
    }

    // The grey-out reaches past the 1024 design width on both sides: with extraBits at 100 it is
    // 1224 wide and runs from -100 to 1124.
    greyOut = std::make_shared<pim::GreyBox>(1024 + 2 * Main::extraBits, 768, 0x000000, 0, 0x000000);
    greyOut->x = -Main::extraBits;
    greyOut->alpha = 0.7;
    // Index 0 puts it beneath the page and buttons that are already children.
    addChildAt(greyOut, 0);

    if (Config::publicBuild) {
        platform::TweenOptions slide;
        slide.ease = platform::Ease::backOut;
        // These tweens start at the given values and end at the current ones, so the layout and
        // the alpha of 0.7 must be final by now.
        Tweens::from(mainBox, Config::DialogueSlideSpeed, {{"x", 1034}}, slide);
        Tweens::from(greyOut, 0.4, {{"alpha", 0}}, easeIn());
    }
}

Dialogue::~Dialogue() = default;

std::string Dialogue::asideMarkup(std::string text)
{
    const auto at = text.find("//");
    if (at == std::string::npos)
        return text;
    // "Run.//He hides." becomes "Run.<font size='-3'><br><br>He hides.</font>". A second "//"
    // stays as plain text.
    text.replace(at, 2, "<font size='-3'><br><br>");
    return text + "</font>";
}

bool Dialogue::generateMainBox(const std::string& text)
{
    std::string shown = text;
    const auto tag = takeTag(shown);
    if (tag && tag->front() == '#') {
        // The "#" stays part of the key, whereas the medal id below loses its "&". Text following
        // either of these tags is not shown.
        generateBoard(*tag);
        return false;
    }
    if (tag && tag->front() == '&') {
        generateBadge(tag->substr(1));
        return false;
    }
    if (tag && *tag == "pitStop") {
        generatePitStop(shown);
        return false;
    }
    generatePortrait(tag.value_or(""), shown);
    return true;
}

void Dialogue::generateBoard(const std::string& key)
{
    mainBox = AdventureJSON::getByName(key, lifetime.guard([this](const std::optional<std::string>& label) {
        adventureClicked(label);
    }));
    addChild(mainBox);
    mainBox->set_centerY(384);
    mainBox->set_centerX(512);
    name = "AdventureBoard";
}

void Dialogue::generateBadge(const std::string& id)
{
    // The medal is granted in all three places while the page is being built, so the grant does
    // not wait for the popup to be closed.
    RemoteSaveData::gainAchievement(id);
    pim::SteamWorks::setAchievement(id);
    pim::GCenter::sendAchievement(id);

    std::string title = id;
    std::string description;
    const auto entry = Badges::allItems.find(id);
    if (entry != Badges::allItems.end() && entry->is_object()) {
        // An entry without a title falls back to the id, and one without a description to an empty
        // text.
        title = entry->value("title", id);
        description = entry->value("description", "");
    } else {
        // Granted all the same; the popup still lets the conversation go on.
        platform::Diagnostics::report("Medal \"" + id + "\" is not in config/badges.json; its popup shows the id");
    }
    auto medal = std::make_shared<Badge>(id, title, description);
    mainBox = medal;
    addChild(medal);
    // When the popup runs this hook, the node is answered with 0 by way of statClicked.
    medal->parentFadeIn = lifetime.guard([this] { badgeLeave(); });
    medal->setVisibility();
    medal->toCenter();
    name = "Badge";
}

void Dialogue::generatePitStop(const std::string& text)
{
    auto board = std::make_shared<PitStop>(
        lifetime.guard([this](const std::optional<std::string>& value) { statClicked(value); }));
    mainBox = board;
    addChild(board);

    // Read before the words are added, so they cannot widen the value that wraps and centres them.
    const double width = board->width();
    auto words = board->addChild(nodeText(text, 20, platform::TextAlign::center, width - 20));
    words->x = width / 2;
    words->y = 115;
    words->startAnimation(0, 0);
    board->set_centerX(512);
}

void Dialogue::generatePortrait(const std::string& tag, const std::string& text)
{
    mainBox = std::make_shared<pim::WSprite>();
    // The "alt" portrait goes without the right-hand board, so the wrap width and centring below
    // rest on the picture alone.
    const bool alt = tag == "alt";
    mainBox->addChild(std::make_shared<pim::CachedSprite>(portraitFolder + (tag.empty() ? "port-neutral" : tag) + ".png"));
    if (!alt) {
        const std::string folder = Main::isSmallScreen ? "img/ui/dialogueBacking iPhone/" : "img/ui/dialogueBacking/";
        auto side = std::make_shared<pim::CachedSprite>(folder + "board right side.png");
        // The width is taken while the box holds only the portrait, which puts the side piece
        // flush against its right edge.
        side->x = mainBox->width();
        mainBox->addChild(side);
    }
    addChild(mainBox);

    const double size = Main::isSmallScreen ? Config::SmallScreenFontSize : Config::DefaultFontSize;
    // The words start at 270 and wrap at the width less 340, which keeps 70 free on the right: a
    // box 1000 wide gives lines of 660, ending at 930.
    auto words = nodeText(text, size, platform::TextAlign::left, mainBox->width() - 340);
    words->x = 270;
    words->y = mainBox->height() / 2 - words->animatedHeight / 2 - 3;
    mainBox->addChild(words);
    words->startAnimation(0, 0);
    mainBox->set_centerX(512);
}

void Dialogue::generateButtons(const std::vector<std::string>& responses)
{
    // A node that ended the game has no responses at all.
    if (responses.empty())
        return;
    // The column starts 100 to either side of the box's centre, and each later button steps 20
    // right or left at random, slightly more often to the right.
    double x = mainBox->get_centerX() + (pim::Rndm::bool_(0.5) ? 100 : -100);
    double y = mainBox->height();
    for (std::size_t i = 0; i < responses.size(); ++i) {
        const int index = static_cast<int>(i);
        auto button = addChild(std::make_shared<ResponseButton>(responses[i], index));
        button->onClick(lifetime.guard([this](platform::Event& event) { buttonClicked(event); }));
        button->set_top(y);
        button->set_centerX(x);
        x += pim::Rndm::bool_(0.6) ? 20 : -20;
        y += button->height();
        buttons.push_back(button);
        button->slideInFromRight(index);
    }
}

void Dialogue::resize()
{
    // There is no grey-out when the node was answered at once or after leaveGreyOutFading has
    // given it away.
    if (!greyOut)
        return;
    greyOut->setWidth(1024 + 2 * Main::extraBits);
    greyOut->setHeight(768);
    greyOut->x = -Main::extraBits;
}

void Dialogue::leaveGreyOutFading()
{
    auto* layer = parentSprite();
    if (!Config::publicBuild || !greyOut || !layer || greyOut->alpha <= 0)
        return;
    // Emptying the member hands the grey-out over, so this dialogue's own teardown no longer
    // removes it.
    const auto dimmer = std::exchange(greyOut, nullptr);
    // Its position was relative to the dialogue; adding the dialogue's offset keeps it in place on
    // the layer.
    dimmer->x += x;
    dimmer->y += y;
    // It is on its way out: presses reach what lies behind it.
    dimmer->mouseEnabled = dimmer->mouseChildren = false;
    // Inserting at the dialogue's own index puts it directly beneath the dialogue, so this must
    // run while the dialogue is still on its layer.
    layer->addChildAt(dimmer, static_cast<std::size_t>(layer->getChildIndex(this)));
    auto fade = easeIn();
    fade.onComplete = [weak = std::weak_ptr<pim::GreyBox>(dimmer)] {
        if (const auto gone = weak.lock())
            gone->removeAndKill();
    };
    Tweens::to(dimmer, 0.4, {{"alpha", 0}}, fade);
}

void Dialogue::buttonClicked(platform::Event& event)
{
    showDice = false;
    Main::playSound();
    pressedButton = 0;
    for (const auto& button : buttons) {
        if (button.get() == event.currentTarget.get()) {
            showDice = button->showDice;
            // The response index is parsed back from the button's name, which must therefore stay
            // numeric; std::stoi throws on anything else.
            pressedButton = std::stoi(button->name);
            if (Config::publicBuild)
                Tweens::to(button, 0.4, {{"x", -1000}}, easeIn(0.05));
        } else {
            // The other buttons give up their clicks so that a press during the exit does not
            // switch the answer to another response.
            button->removeClick();
            if (Config::publicBuild)
                Tweens::to(button, 0.3, {{"x", -1000}}, easeIn());
        }
    }
    animateOut();
}

void Dialogue::adventureClicked(const std::optional<std::string>& label)
{
    Main::playSound();
    pressedButton = -1;
    adventureName = label;
    animateOut();
}

void Dialogue::statClicked(const std::optional<std::string>& value)
{
    Main::playSound();
    // Unlike adventureClicked, a missing value here counts as response 0, not as -1.
    if (value) {
        pressedButton = -1;
        adventureName = value;
    } else {
        pressedButton = 0;
    }
    animateOut();
}

void Dialogue::badgeLeave() { statClicked(std::nullopt); }

void Dialogue::animateOut()
{
    if (!Config::publicBuild) {
        // Without an exit to play, the report and the teardown both run inside the press itself.
        dispatchClick();
        return;
    }
    if (mainBox)
        Tweens::to(mainBox, 0.6, {{"x", -2 * mainBox->width()}}, easeIn());
    if (greyOut)
        Tweens::to(greyOut, 0.4, {{"alpha", 0}}, easeIn());
    // Later choices change the value; the report still comes 600 ms after the first.
    if (exitTimer)
        return;
    // 600 ms matches the page's 0.6 s slide, the longest exit tween; the chosen button is done
    // after 0.45 s and the grey-out after 0.4 s.
    exitTimer = platform::EventLoop::instance().delay(600, lifetime.guard([this] { dispatchClick(); }));
}

void Dialogue::dispatchClick()
{
    // The report may drop the controller's hold on this dialogue.
    const auto self = weak_from_this().lock();
    if (onPress && !dying) {
        // A teardown during the report empties onPress, so the call runs on a copy. pressedButton
        // is read only now, which is how a later choice can still replace the first.
        const auto report = onPress;
        report(pressedButton);
        dying = true;
    }
    removeAndKill();
}

void Dialogue::removeAndKill()
{
    // The report may already have run this method before dispatchClick calls it again. Emptying
    // the buttons, page and grey-out along the way leaves the second pass nothing to remove twice.
    for (const auto& button : buttons)
        button->removeAndKill();
    buttons.clear();
    onPress = nullptr;
    thisDead = true;
    // A report still waiting goes, and so do the callbacks handed to the
    // page, which the shared board keeps.
    if (exitTimer)
        platform::EventLoop::instance().cancel(exitTimer);
    lifetime.end();
    if (mainBox) {
        if (std::dynamic_pointer_cast<AdventureBoard>(mainBox))
            Tweens::removeTweens(mainBox.get()); // the board is shown again later, by another dialogue
        else
            mainBox->removeAndKill();
        mainBox.reset();
    }
    if (greyOut)
        greyOut->removeAndKill();
    greyOut.reset();
    WSprite::removeAndKill();
}
