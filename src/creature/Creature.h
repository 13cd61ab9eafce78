#pragma once

#include "pim/WSprite.h"
#include "platform/EventLoop.h"
#include "platform/Lifetime.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class TextField;
}

class CreatureArt;
class CreatureArtBank;
class Item;

// The player's creature: a store of named numeric stats, the condition and
// effect evaluator of the scripts, the items it holds and its art. The sprite
// itself draws nothing; the venue shows the art.
class Creature : public pim::WSprite {
public:
    using PressCallback = std::function<void(const std::string& label)>;

    // Restores the stats from the progress record and copies itself back.
    explicit Creature(PressCallback onPress = nullptr);
    ~Creature() override;

    // Stat store. Reading a stat that does not exist creates it.
    double fetch(const std::string& name);
    void set(const std::string& name, double value);
    void modify(const std::string& name, double delta);
    void log(const std::string& text);

    // Script conditions and effects.
    bool checkAttribs(const std::string& condition);
    bool ifCheck(double left, const std::string& op, double right);
    double calculateFormulaValue(const std::string& formula);
    double getValueOfElement(const std::string& element);
    void applyEffects(const std::string& effects);

    // Art from the saved parts or a fresh draw, in place of any art it had.
    void newArt(const std::shared_ptr<CreatureArtBank>& bank);
    // Replaces the art by a random adult, keeping its parent, place and scale.
    void monsterGrowUp(const std::shared_ptr<CreatureArtBank>& bank);
    // Sizes and places the art by the current venue.
    void alignToScene();

    // The saved items, as stored, else the free default of each category.
    void setDefaultObjects();
    void setRandomObjects();
    // Holds the item in place of any held item of its category.
    void gainItem(const std::shared_ptr<Item>& item);

    // Keeps the debug panels against the right edge of the window.
    void resize();
    void removeAndKill() override;

    // The part list of the creature's art, when it has art.
    const std::vector<std::string>* artParts() const;

    // Every stat as "name: value", sorted by name without regard to case.
    std::string statsText() const;

    std::map<std::string, double> properties;
    std::vector<std::shared_ptr<Item>> ownedItems;
    // False until the catalogue has given the held items: till then the
    // record keeps the item list it was loaded with.
    bool itemsGiven = false;
    std::shared_ptr<CreatureArt> creatureArt;

    // The debug panels, brought up to date on the turn after a log line;
    // built only with debug keys allowed. Hidden or absent, the log panel
    // makes log() do nothing.
    std::shared_ptr<platform::TextField> stats;
    std::shared_ptr<platform::TextField> logField;
    // The lines the log panel keeps: it takes no wheel, so only its end is
    // ever shown, and an old creature's log costs what a young one's does.
    static constexpr std::size_t logTailLines = 200;

    PressCallback onPress;

    // What the creature says when it is clicked.
    static const std::vector<std::string> babble;
    // The categories filled with one item each, in this order.
    static const std::vector<std::string> itemCategories;

private:
    void setItemQuantity(const std::string& name, const std::string& key, double value);
    double ownedQuantity(const std::string& key) const;
    void stamp(const std::string& name, bool existed, double oldValue, double written, double stored);
    void applyHourlyNeeds(double time);
    // Where the old art stood, so new art takes its place.
    struct ArtPlace {
        std::shared_ptr<platform::Sprite> parent;
        platform::Point position;
        double scale = 1;
    };
    ArtPlace detachArt();
    void attachArt(std::vector<std::string> parts, const ArtPlace& place);
    std::vector<std::string> chosenParts(CreatureArtBank& bank);
    void clicked();
    void unlistenArt();
    void makePanels();
    void refreshPanels();

    platform::EventDispatcher::ListenerId artListener = 0;
    std::string pendingLog;
    platform::EventLoop::TimerId panelRefresh = 0;
    platform::Lifetime lifetime;
};
