/*
 * Steps through a conversation, one node at a time. Building a node picks the branch whose
 * condition holds, copies its lines, runs the keys in the text's bracket and collects the
 * responses that may be offered. Pressing a button runs the response's keys, then goes on with the
 * lines nested under it or, failing those, where a Goto, Location or Back leads. Button texts,
 * keys and line numbers are parallel lists. Building changes the game's state, so a node built
 * again applies its effects again. Line indexes count within the node; adding its offset gives the
 * stored line.
 */
#include "veskBits/VeskDialogue.h"

#include "Config.h"
#include "Game.h"
#include "Main.h"
#include "creature/Creature.h"
#include "pim/Assert.h"
#include "pim/TextLines.h"
#include "pim/GCenter.h"
#include "pim/SteamWorks.h"
#include "pim/Utils.h"
#include "platform/NumberText.h"
#include "ui/HUD.h"
#include "veskBits/Vesk.h"

namespace {

constexpr auto npos = std::string_view::npos;

Creature& creature()
{
    pim::Assert::isTrue(Game::monster != nullptr, "No creature to run the scripts on");
    return *Game::monster;
}

Vesk& scripts()
{
    pim::Assert::isTrue(Game::vesk != nullptr, "No scripts are loaded");
    return *Game::vesk;
}

// "[" followed by at least one character up to the first "]".
struct Bracket {
    std::size_t open;
    std::size_t close;

    std::string content(std::string_view text) const { return std::string(text.substr(open + 1, close - open - 1)); }
};

std::optional<Bracket> findBracket(std::string_view text)
{
    const std::size_t open = text.find('[');
    if (open == npos)
        return std::nullopt;
    // Searching from two past the opening bracket demands some content, so "[]" alone is no
    // bracket.
    const std::size_t close = text.find(']', open + 2);
    if (close == npos)
        return std::nullopt;
    return Bracket{open, close};
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The first Name=value whose value is one character of any kind followed by
// at least one non-blank; the key runs to the next blank.
struct Key {
    std::size_t at;
    std::size_t length;
    std::string value;
};

std::optional<Key> findKey(std::string_view text, std::string_view name)
{
    const std::string needle = std::string(name) + "=";
    for (std::size_t at = text.find(needle); at != npos; at = text.find(needle, at + 1)) {
        const std::size_t value = at + needle.size();
        // A match without a usable value is passed over and the search goes on, so a one-character
        // value does not count as a key.
        if (value + 1 >= text.size() || isBlank(text[value + 1]))
            continue;
        // In "Goto=Shop Once" the value starts at 5 and ends at 9, so taking the key removes 9
        // characters and leaves " Once".
        std::size_t end = value + 1;
        while (end < text.size() && !isBlank(text[end]))
            ++end;
        return Key{at, end - at, std::string(text.substr(value, end - value))};
    }
    return std::nullopt;
}

std::optional<std::string> takeKey(std::string& text, std::string_view name)
{
    auto key = findKey(text, name);
    if (!key)
        return std::nullopt;
    text.erase(key->at, key->length);
    return std::move(key->value);
}

bool holds(std::string_view text, std::string_view word) { return text.find(word) != npos; }

// Bare words are found wherever their letters stand, inside longer words too.
void takeWord(std::string& text, std::string_view word)
{
    if (const std::size_t at = text.find(word); at != npos)
        text.erase(at, word.size());
}

struct SceneKeys {
    std::optional<std::string> location, sound, music, playList, achievement;
};

// Takes out all five keys, even those whose playback is switched off. What stays in the text is
// later applied as effects, so a key left behind would end up there.
SceneKeys takeSceneKeys(std::string& keys)
{
    SceneKeys taken;
    taken.location = takeKey(keys, "Location");
    taken.sound = takeKey(keys, "Sound");
    taken.music = takeKey(keys, "Music");
    taken.playList = takeKey(keys, "PlayList");
    taken.achievement = takeKey(keys, "Achievement");
    return taken;
}

void runSceneKeys(const SceneKeys& keys)
{
    // Only notes the venue; nothing here moves the game to it.
    if (keys.location)
        Game::pendingVenue = *keys.location;
    if (keys.sound && Config::VeskSoundEnabled)
        Main::playSound(*keys.sound, "Sound");
    if (keys.music && Config::VeskMusicEnabled)
        Main::playMusic("audio/" + *keys.music + ".mp3");
    if (keys.playList && Config::VeskPlayListEnabled)
        Main::playMusicPlaylist(*keys.playList);
    if (keys.achievement) {
        pim::SteamWorks::setAchievement(*keys.achievement);
        pim::GCenter::sendAchievement(*keys.achievement);
    }
}

// Works on its own copy. The Goto and scene keys go first, so a value such as "Goto=OnceMore" does
// not pass for the bare word.
bool isOnceResponse(std::string keys)
{
    takeWord(keys, "Back");
    takeKey(keys, "Goto");
    takeSceneKeys(keys);
    return holds(keys, "Once");
}

// Runs Return=, then ENDTHEGAMENOW; true when the keys ended the game.
bool returnsOrEnds(std::string& keys)
{
    if (auto venue = takeKey(keys, "Return"))
        Vesk::returnTo = std::move(venue);
    if (!holds(keys, "ENDTHEGAMENOW"))
        return false;
    // Without a HUD there is no button to press, but the caller is still told that the game ended.
    if (Game::hud)
        Game::hud->menuButtonPressed(true);
    return true;
}

bool isNameCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Each "$" and the run of letters and digits after it becomes that stat's value.
std::string fillInStats(std::string text)
{
    std::size_t at = text.find('$');
    while (at != npos) {
        std::size_t end = at + 1;
        while (end < text.size() && isNameCharacter(text[end]))
            ++end;
        // A "$" with no name after it stays as text.
        if (end == at + 1) {
            at = text.find('$', at + 1);
            continue;
        }
        // With Gold at 12, "You have $Gold." has its "$" at 9 and the name's end at 14, and
        // becomes "You have 12."
        const std::string value = platform::numberToText(creature().fetch(text.substr(at + 1, end - at - 1)));
        text.replace(at, end - at, value);
        // A "$" just before may now stand in front of the value's digits.
        at = at > 0 && text[at - 1] == '$' ? at - 1 : text.find('$', at + value.size());
    }
    return text;
}

} // namespace

template <class F>
decltype(auto) VeskDialogue::atLine(int index, F&& f) const
{
    return scripts().atLine(totalLineOffset + index, std::forward<F>(f));
}

// The result is a view into the caller's text. Its length plus 2 is the whole bracket: "[Else] Hi"
// gives "Else", and cutting 6 characters leaves " Hi".
std::optional<std::string_view> VeskDialogue::conditionOf(std::string_view text)
{
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    const auto bracket = findBracket(text);
    if (!bracket)
        return std::nullopt;
    return text.substr(1, bracket->close - 1);
}

std::shared_ptr<VeskDialogue> VeskDialogue::create(std::span<const std::string> lines, std::span<const int> indents,
                                                   std::shared_ptr<VeskDialogue> parent, int offset)
{
    // The constructor is private, so make_shared cannot reach it. The pointer owns the node before
    // building starts.
    std::shared_ptr<VeskDialogue> node(new VeskDialogue());
    node->parentDialogue = std::move(parent);
    node->build(lines, indents, offset);
    return node;
}

void VeskDialogue::build(std::span<const std::string> lines, std::span<const int> indents, int offset)
{
    // Error places are worked out from this offset, so it is set before the conditions are tested
    // and moved to the chosen line afterwards.
    totalLineOffset = offset;
    nearestParentLabel = atLine(0, [&] { return scripts().getNearestLabel(offset); });
    pim::Assert::isTrue(!lines.empty() && lines.size() == indents.size());

    // The first branch whose condition holds; later branches stand at its indent.
    const int branchIndent = indents[0];
    const std::size_t count = lines.size();
    std::size_t chosen = 0;
    std::string text;
    for (;;) {
        const auto condition = conditionOf(lines[chosen]);
        // A line without a condition is taken as it stands and ends the search.
        if (!condition) {
            text = lines[chosen];
            break;
        }
        const auto index = static_cast<int>(chosen);
        if (atLine(index, [&] { return creature().checkAttribs(std::string(*condition)); })) {
            text = lines[chosen].substr(condition->size() + 2);
            break;
        }
        // Lines at other indents belong to the branch just refused. If no further branch follows,
        // the block has nothing to show, which is an error.
        std::size_t next = chosen + 1;
        while (next < count && indents[next] != branchIndent)
            ++next;
        if (next == count)
            atLine(index, [] { pim::Assert::noRun("Maybe strange if/else nesting in this block? I'm confused"); });
        chosen = next;
    }

    std::size_t end = chosen + 1;
    while (end < count && indents[end] != branchIndent)
        ++end;
    textData.assign(lines.begin() + chosen, lines.begin() + end);
    tabData.assign(indents.begin() + chosen, indents.begin() + end);
    totalLineOffset = offset + static_cast<int>(chosen);
    baseIndent = branchIndent;

    // The keys run before the stats are filled in, so the text shows the values after its own
    // effects.
    const bool goesOn = atLine(0, [&] {
        if (!runTextKeys(text))
            return false;
        text = fillInStats(std::move(text));
        return true;
    });
    sceneText = pim::TextLines::trim(text);
    if (goesOn)
        offerResponses();
}

bool VeskDialogue::runTextKeys(std::string& text)
{
    const auto bracket = findBracket(text);
    if (!bracket)
        return true;
    std::string keys = bracket->content(text);
    runSceneKeys(takeSceneKeys(keys));
    if (returnsOrEnds(keys))
        return false;
    // Dropped here without being followed, only to keep them out of the effects; they count when a
    // button without keys is pressed.
    takeKey(keys, "Goto");
    takeWord(keys, "Back");
    if (const auto effects = pim::TextLines::trim(keys); !effects.empty()) {
        creature().applyEffects(std::string(effects));
        creature().log("\n");
    }
    text.erase(bracket->open, bracket->close - bracket->open + 1);
    return true;
}

void VeskDialogue::offerResponses()
{
    buttons.emplace();
    bool conditionPassed = false;
    int continuation = -1;
    int lastOther = -1;
    for (int i = 1; i < static_cast<int>(textData.size()); ++i) {
        if (tabData[i] == baseIndent)
            break;
        // Lines at other depths are the content of responses; the last one is remembered for the
        // fallback below.
        if (tabData[i] != baseIndent + 1) {
            lastOther = i;
            continue;
        }
        // Plain text one level deeper continues the scene. It ends the scan, so responses after it
        // are not offered.
        if (!textData[i].starts_with("-> ")) {
            continuation = i;
            break;
        }
        atLine(i, [&] { offerResponse(i, conditionPassed); });
    }

    if (buttons->empty()) {
        buttons->push_back("Okay.");
        onClick.emplace_back();
        buttonLineReference.push_back(continuation >= 0 ? continuation - 1 : lastOther >= 0 ? lastOther - 1 : -1);
        --baseIndent;
    }
}

void VeskDialogue::offerResponse(int index, bool& conditionPassed)
{
    std::string text = textData[index].substr(3);
    if (const auto condition = conditionOf(text)) {
        const std::string check(*condition);
        // An Else is offered only if no earlier conditional response in this node passed. One that
        // passed but is then hidden as used still counts.
        if (!creature().checkAttribs(check) || (check == "Else" && conditionPassed))
            return;
        conditionPassed = true;
        text = pim::TextLines::trim(std::string_view(text).substr(check.size() + 2));
    }
    std::optional<std::string> keys;
    if (const auto bracket = findBracket(text)) {
        keys = bracket->content(text);
        // The number compared is the stored line, the same one a press records, so a used response
        // stays hidden in nodes built later.
        if (isOnceResponse(*keys) && pim::Utils::inSet(totalLineOffset + index, Vesk::usedOnces))
            return;
        // The blank before the bracket stays.
        text.erase(bracket->open, bracket->close - bracket->open + 1);
    }
    buttons->push_back(fillInStats(std::move(text)));
    onClick.push_back(std::move(keys));
    buttonLineReference.push_back(index);
}

std::shared_ptr<VeskDialogue> VeskDialogue::pressButton(int index)
{
    // Also stops a press on a node that ended the game, which has no button list.
    pim::Assert::isTrue(buttons && index >= 0 && index < static_cast<int>(buttons->size()));
    const int line = buttonLineReference[index];
    const auto& keys = onClick[index];
    // The keys are handed over as a copy, so the original still has its Goto or Back for the
    // routing below.
    if (keys && !atLine(line, [&] { return runResponseKeys(*keys, line); }))
        return nullptr;

    const int first = line + 1;
    int end = first;
    while (end < static_cast<int>(tabData.size()) && tabData[end] > baseIndent + 1)
        ++end;
    // Nested lines win over the keys' destination, and this node becomes the parent of the new
    // one.
    if (end > first && tabData[first] == baseIndent + 2)
        return create(std::span(textData).subspan(first, end - first), std::span(tabData).subspan(first, end - first),
                      shared_from_this(), totalLineOffset + first);

    // A response with keys never falls back on the text's, even if its own lead nowhere.
    if (keys)
        return route(*keys, line);
    // Without keys of its own a response follows the text's.
    std::string_view text = textData[0];
    // The condition is itself in brackets and would otherwise be found as the text's keys.
    if (const auto condition = conditionOf(text))
        text.remove_prefix(condition->size() + 2);
    if (const auto bracket = findBracket(text))
        return route(bracket->content(text), 0);
    return nullptr;
}

bool VeskDialogue::runResponseKeys(std::string keys, int index)
{
    takeWord(keys, "Back");
    takeKey(keys, "Goto");
    runSceneKeys(takeSceneKeys(keys));
    // Recorded before the game can end, and after the scene keys are gone, so their values cannot
    // contain the word.
    if (holds(keys, "Once"))
        Vesk::usedOnces.push_back(totalLineOffset + index);
    if (returnsOrEnds(keys))
        return false;
    takeWord(keys, "Once");
    if (const auto effects = pim::TextLines::trim(keys); !effects.empty())
        creature().applyEffects(std::string(effects));
    return true;
}

// Goto comes before Location, and Location before Back; with none of them the conversation ends.
std::shared_ptr<VeskDialogue> VeskDialogue::route(const std::optional<std::string>& keys, int index)
{
    if (!keys)
        return nullptr;
    // The nearest label serves as scope for short names. The node found has no parent, so Back
    // cannot go past a Goto.
    if (const auto target = findKey(*keys, "Goto"))
        return atLine(index, [&] { return scripts().getFromLabel(target->value, nearestParentLabel); });
    if (const auto venue = findKey(*keys, "Location")) {
        Game::pendingVenue = venue->value;
        return nullptr;
    }
    if (!holds(*keys, "Back"))
        return nullptr;
    atLine(index, [&] { pim::Assert::isTrue(parentDialogue != nullptr); });
    // Going back builds a new node from the parent's lines, so its responses are filtered afresh.
    // The node being left becomes its parent.
    return create(parentDialogue->textData, parentDialogue->tabData, shared_from_this(),
                  parentDialogue->totalLineOffset);
}

// Each node keeps its parent alive, so a long conversation holds a chain; this lets go of it.
void VeskDialogue::kill() { parentDialogue.reset(); }
