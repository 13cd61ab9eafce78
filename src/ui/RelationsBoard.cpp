/*
 * Shows two stats read through HUD::stat() as faces and percentages on one backing picture.
 * drawLabels() throws the old parts away and builds new ones, so a redraw also replaces the click
 * listeners. A click travels from the face's listener to clickButton(), which forms the script
 * label from the face's name.
 */
#include "ui/RelationsBoard.h"

#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "platform/Event.h"
#include "platform/NumberText.h"
#include "ui/HUD.h"
#include "ui/StatBoard.h"

RelationsBoard::RelationsBoard(HotspotCallback callback) : hotspotCallback(std::move(callback))
{
    graphic = addChild(std::make_shared<pim::CachedSprite>("img/ui/relations/board.png"));
    drawLabels();
}

std::string RelationsBoard::facePicture(const std::string& stat, double value)
{
    // The first match wins, so the order of the tests matters: 95 gives "90", 75 gives "60", 45
    // gives "50" and 5 gives "10". What is left, between 10 and 40, gives "40", as 25 does.
    const char* level = value >= 90 ? "90" : value >= 60 ? "60" : value >= 40 ? "50" : value <= 10 ? "10" : "40";
    return std::string("img/ui/relations/") + (stat == "MonstersViewHumans" ? "monster " : "human ") + level + ".png";
}

void RelationsBoard::drawLabels()
{
    tearDownParts();
    for (const char* stat : {"MonstersViewHumans", "HumansViewMonsters"}) {
        auto face = addChild(std::make_shared<pim::CachedSprite>(facePicture(stat, HUD::stat(stat)), true));
        face->name = stat;
        buttons.push_back(face);
    }
    // The indexes follow the order of the loop above: 0 is MonstersViewHumans, 1 is
    // HumansViewMonsters.
    buttons[0]->set_left(48);
    buttons[0]->set_top(-2);
    buttons[1]->set_left(13);
    buttons[1]->set_top(buttons[1]->height() - 4);
    for (const auto& face : buttons) {
        face->bubbleOnMouseOver(1.2);
        face->addEventListener(platform::EventType::click, [this](platform::Event& e) { clickButton(e); });
    }

    const double right = graphic->get_right(), top = graphic->get_top();
    auto monsters = drawLabel("MonstersViewHumans");
    monsters->x = right - 30;
    monsters->y = top + 17;
    auto humans = drawLabel("HumansViewMonsters");
    humans->x = right - 70;
    humans->y = top + 77;
}

std::shared_ptr<pim::BitmapText> RelationsBoard::drawLabel(const std::string& stat)
{
    auto label = addChild(StatBoard::makeLabel(stat, platform::numberToText(HUD::stat(stat)) + "%"));
    labels.push_back(label);
    return label;
}

void RelationsBoard::clickButton(platform::Event& event)
{
    const auto* face = dynamic_cast<const platform::DisplayObject*>(event.currentTarget.get());
    // The copy keeps the function alive if the callback tears the board down. The face's name is
    // its stat, which gives for example "HotspotHumansViewMonsters".
    if (auto call = hotspotCallback; call && face)
        call("Hotspot" + face->name);
}

void RelationsBoard::removeAndKill()
{
    tearDownParts();
    hotspotCallback = nullptr;
    WSprite::removeAndKill();
}

void RelationsBoard::tearDownParts()
{
    for (const auto& face : buttons) {
        face->removeAllEventListeners(); // the click handler reaches this board
        face->removeAndKill();
    }
    for (const auto& label : labels)
        label->removeAndKill();
    buttons.clear();
    labels.clear();
}
