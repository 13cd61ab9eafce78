#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Item;

// The player's creature: a store of named numeric stats, the condition and
// effect evaluator of the scripts, and the items it holds. Its display side
// joins it once the display base exists.
class Creature {
public:
    using PressCallback = std::function<void(const std::string& label)>;

    // Restores the stats from the progress record and copies itself back.
    explicit Creature(PressCallback onPress = nullptr);

    // Stat store.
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

    // The part list of the creature's art, when it has art with one.
    const std::vector<std::string>* artParts() const;

    std::map<std::string, double> properties;
    std::vector<std::shared_ptr<Item>> ownedItems;

    // The debug panels: the sorted stat list and the running log. They start
    // shown; a hidden log panel makes log() do nothing.
    std::string stats;
    std::string logField;
    bool logVisible = true;

    PressCallback onPress;
};
