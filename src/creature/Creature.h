#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CreatureArtBank;
class Item;

// The player's creature: a store of named numeric stats, the condition and
// effect evaluator of the scripts, and the items it holds. Its display side
// joins it once the display base exists.
class Creature {
public:
    using PressCallback = std::function<void(const std::string& label)>;

    // Restores the stats from the progress record and copies itself back.
    explicit Creature(PressCallback onPress = nullptr);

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

    // Replaces the art by a random adult. The art itself is not built yet.
    void monsterGrowUp(const std::shared_ptr<CreatureArtBank>& bank);

    // The part list of the creature's art, when it has art with one.
    const std::vector<std::string>* artParts() const;

    // The debug stat panel: every stat as "name: value", sorted by name
    // without regard to case. Built when asked, as writes are frequent.
    std::string statsText() const;

    std::map<std::string, double> properties;
    std::vector<std::shared_ptr<Item>> ownedItems;

    // The debug log panel. It starts shown; hidden, log() does nothing.
    std::string logField;
    bool logVisible = true;

    PressCallback onPress;

private:
    void setItemQuantity(const std::string& name, const std::string& key, double value);
    double ownedQuantity(const std::string& key) const;
    void stamp(const std::string& name, bool existed, double oldValue, double written, double stored);
    void applyHourlyNeeds(double time);
};
