/*
 * Holds a creature's stats as a map from name to number and evaluates the small text language that
 * tests and changes them. Conditions go through checkAttribs and effects through applyEffects;
 * both hand formulas to calculateFormulaValue, which reads stats, items and dice. Changes end in
 * set, which limits the value, announces it, stores it, runs what follows from it and copies the
 * creature into the progress record. Because reading a missing stat creates it through set, even a
 * test can add stats, and set and fetch call each other.
 */
#include "creature/Creature.h"

#include "Config.h"
#include "Game.h"
#include "RemoteSaveData.h"
#include "inventory/Inventory.h"
#include "inventory/Item.h"
#include "pim/Assert.h"
#include "pim/Rndm.h"
#include "pim/Utils.h"
#include "platform/Characters.h"
#include "platform/Diagnostics.h"
#include "platform/EventLoop.h"
#include "platform/NumberText.h"
#include "platform/TextField.h"
#include "ui/Snipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

// Names that begin with this stand for the quantity of an owned item; set and fetch turn them
// aside before they reach the stats map.
const std::string itemPrefix = "Item.";

// Each need is also charged by the hour through a stat named "Hourly" + need + "Delta". A need
// missing from startFull would be created at 0 on its first read and drag the lowest need down to
// 0.
constexpr std::array<std::string_view, 5> needs = {"Satiation", "Rest", "Hygiene", "Fun", "Health"};
// Stats that start full whatever is written first; the relations start at 20.
constexpr std::array<std::string_view, 7> startFull = {
    "TargetFulfillment", "Satiation", "Rest", "Hygiene", "Fun", "Fulfillment", "Health"};
constexpr std::array<std::string_view, 2> relations = {"MonstersViewHumans", "HumansViewMonsters"};
constexpr std::array<std::string_view, 9> percentages = {"Bravery", "Cleverness", "Ferocity", "Kindness", "Honesty",
    "Strength", "Speed", "Respect", "AdvancedNeurosurgery"};
constexpr std::array<std::string_view, 7> counts = {
    "Money", "Artifacts", "Caution", "Confidence", "Fitness", "Gardening", "Lore"};
constexpr std::string_view constantStat = "ConstantTest";

template <std::size_t N>
bool among(const std::string& name, const std::array<std::string_view, N>& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Comparisons with NaN are false, so NaN passes through unchanged.
double bounded(double value, double low, double high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

// Percentages, needs and relations stay within 0 to 100, counts only stop at 0, and other names
// take whatever is written.
double limited(const std::string& name, double value)
{
    if (among(name, startFull) || among(name, relations) || among(name, percentages))
        return bounded(value, 0, 100);
    if (among(name, counts))
        return value < 0 ? 0 : value;
    return value;
}

// Runs after limited and overrides it for a stat not held yet: writing 30 to a missing Fun stores
// 100, and writing 30 again stores 30.
double firstValue(const std::string& name, double value)
{
    if (among(name, startFull))
        return 100;
    if (among(name, relations))
        return 20;
    return value;
}

// Split at every single blank: doubled or outer blanks give empty words.
std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto blank = text.find(' ', start);
        if (blank == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, blank - start));
        // After a trailing blank this equals the text's length; find then fails and substr gives
        // an empty last word, so the loop still ends.
        start = blank + 1;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The dot keeps "Item.key" and "1.5" in one piece. A name with another character, such as an
// underscore, cannot be used in a formula.
bool isElementChar(char c) { return isLetter(c) || isDigit(c) || c == '.'; }
bool isFormulaOperator(char c) { return std::string_view("%+-*/").find(c) != std::string_view::npos; }
bool isComparisonChar(char c) { return std::string_view("!><=").find(c) != std::string_view::npos; }

// The first position from 1 on that holds `c` and has a character after it.
std::size_t innerPosition(const std::string& word, char c)
{
    // Both limits keep a non-empty text on either side, so "=5" and "Fun=" give npos.
    for (std::size_t i = 1; i + 1 < word.size(); ++i)
        if (word[i] == c)
            return i;
    return std::string::npos;
}

std::size_t leadingDigits(const std::string& text, std::size_t from)
{
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - from;
}

} // namespace

Creature::Creature(PressCallback onPress) : onPress(std::move(onPress))
{
    makePanels();
    const platform::Json& saved = RemoteSaveData::monsterStats;
    if (saved.is_object()) {
        if (const auto found = saved.find("properties"); found != saved.end()) {
            if (!found->is_object()) {
                platform::Diagnostics::report(
                    "tavCloudSave.txt: monsterStats.properties is not an object; no stats restored");
            } else {
                for (const auto& [name, value] : found->items()) {
                    if (value.is_number()) {
                        // Goes straight into the map: set would take the stat for a new one and
                        // turn a saved Rest of 35 into 100. It could also replace
                        // monsterStats["properties"] while this loop walks it.
                        properties[name] = value.get<double>();
                        continue;
                    }
                    if (!value.is_null())
                        platform::Diagnostics::report(
                            "tavCloudSave.txt: stat " + name + " in monsterStats.properties is not a number; read as 0");
                    properties[name] = 0;
                }
            }
        }
    }
    // With no LifeStage restored, this creates it at 0, and at 0 the record is left as it was.
    RemoteSaveData::storeMonsterData(*this);
}

Creature::~Creature() = default;

double Creature::fetch(const std::string& name)
{
    // The two game counters come before the map, so a stat of the same name cannot hide the
    // record's count.
    if (name == "numberOfGamesPlayed")
        return RemoteSaveData::numberOfGamesPlayed;
    if (name == "numberOfGamesFinished")
        return RemoteSaveData::numberOfGamesFinished;
    // Reading must not go through set, which would empty the held quantity.
    if (name.starts_with(itemPrefix))
        return ownedQuantity(name.substr(itemPrefix.size()));
    if (const auto found = properties.find(name); found != properties.end())
        return found->second;
    set(name, 0);
    // Read back instead of returning 0, since a new stat may start elsewhere: a missing Rest gives
    // 100, a missing relation 20.
    return properties.at(name);
}

void Creature::set(const std::string& name, double value)
{
    if (name.starts_with(itemPrefix)) {
        setItemQuantity(name, name.substr(itemPrefix.size()), value);
        RemoteSaveData::storeMonsterData(*this);
        return;
    }

    const double written = value;
    const auto found = properties.find(name);
    const bool existed = found != properties.end();
    const double oldValue = existed ? found->second : 0;
    // The first write is let through, and a fetch of the missing stat counts as that write.
    if (existed && name == constantStat)
        pim::Assert::noRun(name + " is a constant and cannot be re-set");

    value = limited(name, value);
    if (!existed)
        value = firstValue(name, value);
    // Needs the value as asked and as limited, so it can tell a write that ran into a limit from
    // one that changed nothing.
    stamp(name, existed, oldValue, written, value);

    // LifeStage still holds its old value here, so the growth runs on the change to 2 and not when
    // 2 is written again.
    if (name == "LifeStage" && value == 2 && fetch("LifeStage") != 2)
        monsterGrowUp(Game::creatureArtBank);

    // Must come before the follow-on work: fetching the needs below can call set for a missing
    // one, which fetches this one in turn. Finding it held is what ends the recursion.
    properties[name] = value;
    log(name + " set to " + platform::numberToText(value) + "\n");

    if (name == "Time") {
        applyHourlyNeeds(value);
    } else if (among(name, needs)) {
        // Needs cannot pass 100, so it is a fair start for the minimum. With Rest at 35 and the
        // others higher, TargetFulfillment is set to 35.
        double lowest = 100;
        for (const auto need : needs)
            lowest = std::min(lowest, fetch(std::string(need)));
        set("TargetFulfillment", lowest);
    }
    // Updates the record in memory only; the file is written by RemoteSaveData::saveData.
    RemoteSaveData::storeMonsterData(*this);
}

void Creature::modify(const std::string& name, double delta)
{
    if (const auto found = properties.find(name); found != properties.end()) {
        set(name, found->second + delta);
        // Logs the change asked for, not the one that fitted: Fun at 95 plus 10 logs "Fun set to
        // 100", then "Fun +10". A negative number brings its own minus sign.
        log(name + (delta < 0 ? " " : " +") + platform::numberToText(delta) + "\n");
        return;
    }
    // The delta counts as a first write, so for a stat that starts full it is lost: Fun -10
    // creates Fun at 100.
    log(name + " created\n");
    set(name, delta);
}

void Creature::log(const std::string& text)
{
    // Lines logged while the panel is hidden are dropped, not kept for later.
    if (!logField || !logField->visible)
        return;
    pendingLog += text;
    // A conversation logs hundreds of lines; the panels take them in one go.
    auto& loop = platform::EventLoop::instance();
    // One refresh at most is waiting; text added before it runs is shown by that same refresh.
    if (!loop.isPending(panelRefresh))
        panelRefresh = loop.post(lifetime.guard([this] { refreshPanels(); }));
}

void Creature::refreshPanels()
{
    stats->setText(statsText());
    logField->appendText(pendingLog);
    pendingLog.clear();
    // Trimming comes before scrolling, so that maxScrollV is taken from the final text.
    logField->keepLastLines(logTailLines);
    // Scrolling lays the whole log out, which only a shown panel needs.
    if (logField->stage())
        logField->setScrollV(logField->maxScrollV());
}

std::string Creature::statsText() const
{
    std::vector<std::pair<std::string, double>> rows(properties.begin(), properties.end());
    // Sorts without regard to case; names that differ only in case keep the map's order.
    std::stable_sort(rows.begin(), rows.end(),
        [](const auto& a, const auto& b) { return platform::lowerCase(a.first) < platform::lowerCase(b.first); });
    std::string text;
    for (const auto& [name, value] : rows)
        text += name + ": " + platform::numberToText(value) + "\n";
    return text;
}

void Creature::stamp(const std::string& name, bool existed, double oldValue, double written, double stored)
{
    if (!Game::hud || !pim::Utils::inSet(name, Config::SnipeableAttributes))
        return;
    // Rounds to the nearest whole number, halves upward, so a gain of 0.4 counts as no change. A
    // new stat also counts as 0, whatever it starts at.
    const double change = existed ? std::floor(stored - oldValue + 0.5) : 0;
    if (change > 0) {
        Snipe::create(true, name + " +" + platform::numberToText(change));
    } else if (change < 0) {
        Snipe::create(false, name + " " + platform::numberToText(change));
    } else if (change == 0 && Config::ShowMaxedSnipes) {
        // With Fun at 100, a write of 110 is stored as 100, changes nothing and shows "MAXED!"; a
        // write of exactly 100 shows nothing.
        if (stored == 100 && written != 100)
            Snipe::create(true, name + "\nMAXED!");
        else if (stored == 0 && written != 0)
            Snipe::create(false, name + "\nZEROED!");
    }
}

void Creature::applyHourlyNeeds(double time)
{
    set("LastDayProcessed", std::floor(time));
    // Marks the time up to which needs have been charged. From 10 to a time of 13 gives 3 hours,
    // and an HourlyRestDelta of -5 then takes 15 from Rest.
    const double lastHour = fetch("LastHourProcessed");
    const double hours = time - lastHour;
    set("LastHourProcessed", lastHour + hours);
    for (const auto need : needs) {
        const std::string stat(need);
        // A delta never set is created at 0 and leaves the need as it is.
        modify(stat, fetch("Hourly" + stat + "Delta") * hours);
    }
    // Read after the loop, whose writes have already moved the target to the new lowest need.
    // Fulfillment then goes one point per hour in its direction: from 60 with a target of 35,
    // three hours give 57.
    const double target = fetch("TargetFulfillment");
    const double fulfillment = fetch("Fulfillment");
    if (target > fulfillment)
        modify("Fulfillment", hours);
    else if (target < fulfillment)
        modify("Fulfillment", -hours);
}

void Creature::setItemQuantity(const std::string& name, const std::string& key, double value)
{
    log(name + " adjust to " + platform::numberToText(value));
    bool owned = false;
    for (const auto& item : ownedItems) {
        // Does not stop at the first match, so every entry with this key gets the quantity. An
        // entry set to 0 stays in the list.
        if (item->strictName == key) {
            item->set_qty(value);
            owned = true;
        }
    }
    if (!owned) {
        auto item = Inventory::getItemByName(key);
        ownedItems.push_back(item);
        item->set_qty(value);
    }
}

double Creature::ownedQuantity(const std::string& key) const
{
    // Searches from the back, so the entry added last answers if a key occurs twice. Unlike a
    // stat, an item not owned reads as 0 without being created.
    for (auto item = ownedItems.rbegin(); item != ownedItems.rend(); ++item)
        if ((*item)->strictName == key)
            return (*item)->get_qty();
    return 0;
}

bool Creature::checkAttribs(const std::string& condition)
{
    if (condition == "Else")
        return true;

    // Blanks separate whole comparisons, so each is written without any: "Fun > 5" would be cut
    // into three words and end in "no target".
    const auto parts = words(condition);
    if (parts.size() == 1) {
        const std::string& word = parts.front();
        std::size_t at = std::string::npos;
        for (std::size_t i = 1; i + 1 < word.size() && at == std::string::npos; ++i)
            if (isComparisonChar(word[i]))
                at = i;
        if (at == std::string::npos)
            pim::Assert::noRun("no target");
        // "Fun>=50" has a two-character operator at 3. In "Fun>=" nothing would be left to compare
        // with, so the length stays 1 and the lone "=" fails as a formula.
        const std::size_t length = at + 2 < word.size() && isComparisonChar(word[at + 1]) ? 2 : 1;
        // The right side first: in d6==Roll it must read the previous roll.
        const double right = calculateFormulaValue(word.substr(at + length));
        const double left = calculateFormulaValue(word.substr(0, at));
        return ifCheck(left, word.substr(at, length), right);
    }

    // Every part is evaluated, without a short cut, so each draws its dice.
    bool sawAnd = false, sawOr = false, anyTrue = false, anyFalse = false;
    for (const auto& word : parts) {
        if (word == "and" || word == "&&")
            sawAnd = true;
        else if (word == "or" || word == "||")
            sawOr = true;
        else if (checkAttribs(word))
            anyTrue = true;
        else
            anyFalse = true;
    }
    // There is no precedence between the two connectives, so a condition may use one kind only,
    // and several words without a connective are refused too.
    pim::Assert::isTrue(!(sawAnd && sawOr));
    pim::Assert::isTrue(sawAnd || sawOr);
    // With Fun 60 and Rest 10, "Fun>50 and Rest>20" is false and the same pair joined by "or" is
    // true.
    return sawAnd ? !anyFalse : anyTrue;
}

bool Creature::ifCheck(double left, const std::string& op, double right)
{
    if (op == ">")
        return left > right;
    if (op == "<")
        return left < right;
    if (op == ">=")
        return left >= right;
    if (op == "<=")
        return left <= right;
    if (op == "==" || op == "=")
        return left == right;
    if (op == "!=")
        return left != right;
    // Reached by pairs that are cut out as operators but mean nothing here, such as "=>" or "<>".
    pim::Assert::noRun("bad operator:" + op);
}

double Creature::calculateFormulaValue(const std::string& formula)
{
    // Starting from 0 makes a leading minus work: "-5" is 0 - 5. Elements are then taken strictly
    // from left to right, so "2+3*4" gives 20.
    double total = 0;
    std::string pending;
    int elements = 0;
    int operators = 0;
    std::size_t at = 0;
    while (at < formula.size()) {
        std::size_t end = at;
        while (end < formula.size() && isElementChar(formula[end]))
            ++end;
        if (end > at) {
            const double value = getValueOfElement(formula.substr(at, end - at));
            ++elements;
            // No precedence; a two-character operator replaces the total.
            if (pending == "+")
                total += value;
            else if (pending == "-")
                total -= value;
            else if (pending == "*")
                total *= value;
            else if (pending == "/")
                total /= value;
            else if (pending == "%")
                total = std::fmod(total, value);
            else
                total = value;
            // Cleared once used, so whatever is left at the end is an operator with no element
            // after it.
            pending.clear();
            at = end;
        } else if (isFormulaOperator(formula[at])) {
            const std::size_t length = at + 1 < formula.size() && isFormulaOperator(formula[at + 1]) ? 2 : 1;
            pending = formula.substr(at, length);
            ++operators;
            at += length;
        } else {
            pim::Assert::noRun("couldn't match either");
        }
    }
    // Fun++ and Fun-- step by one.
    if (!pending.empty() && elements == 1 && operators == 1) {
        // With Fun at 40, "Fun++" leaves "++" pending after one element and gives 41; "Fun+" does
        // the same.
        if (pending == "+" || pending == "++") {
            total += 1;
            pending.clear();
        } else if (pending == "-" || pending == "--") {
            total -= 1;
            pending.clear();
        }
    }
    // Catches formulas that break off, such as "Fun*" or "Fun+5-".
    if (!pending.empty())
        pim::Assert::noRun("should have done another round?");
    return total;
}

double Creature::getValueOfElement(const std::string& element)
{
    if (element.starts_with(itemPrefix)) {
        const std::string key = element.substr(itemPrefix.size());
        log("Checking for item: " + key + "\n");
        const double quantity = ownedQuantity(key);
        log("Qty found: " + platform::numberToText(quantity) + "\n");
        return quantity;
    }

    // Dice: [N]dM, one uniform roll of 1 to N x M; whatever follows M is ignored.
    const std::size_t countDigits = leadingDigits(element, 0);
    // Dice are tried before stat names because "2d6" contains a letter as well. A name such as
    // "daring" has no digit after its d and falls through to the stats.
    if (countDigits < element.size() && (element[countDigits] == 'd' || element[countDigits] == 'D')) {
        const std::size_t sideDigits = leadingDigits(element, countDigits + 1);
        if (sideDigits > 0) {
            std::int32_t count = countDigits ? platform::toInt32(platform::parseFloat(element.substr(0, countDigits))) : 1;
            // "0d6" therefore rolls like "1d6".
            if (count == 0)
                count = 1;
            const auto sides = platform::toInt32(platform::parseFloat(element.substr(countDigits + 1, sideDigits)));
            return pim::Rndm::staticDice(count, sides);
        }
    }

    // Repeats the last dice result without a new draw, so several tests can share one roll.
    if (element == "Roll" || element == "roll" || element == "ROLL")
        return pim::Rndm::lastStaticDiceRoll;
    // An unknown name is created as a stat by this read, so a misspelt one gives its starting
    // value instead of an error.
    if (std::any_of(element.begin(), element.end(), isLetter))
        return fetch(element);
    return platform::parseFloat(element);
}

void Creature::applyEffects(const std::string& effects)
{
    // Words take effect in order and each sees the ones before it: with both stats held, "Fun=10
    // Rest=Fun+5" leaves Rest at 15. If a word fails, the earlier changes stay.
    for (const auto& word : words(effects)) {
        // Tested before the operators, so that "Fun=Rest+5" is an assignment to Fun and not a
        // formula starting at the plus sign.
        if (const auto equals = innerPosition(word, '='); equals != std::string::npos) {
            set(word.substr(0, equals), calculateFormulaValue(word.substr(equals + 1)));
            continue;
        }
        // Fun+5, Fun*2, Fun++: the whole word is the formula.
        if (const auto op = word.find_first_of("%+-*/", 1); op != std::string::npos) {
            set(word.substr(0, op), calculateFormulaValue(word));
            continue;
        }
        // An empty word ends here too, so effects must be separated by exactly one blank.
        pim::Assert::noRun("no target in this effect: " + word);
    }
}
