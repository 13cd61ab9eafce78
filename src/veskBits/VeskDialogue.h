#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One step of a conversation: the text to show and the responses offered.
class VeskDialogue : public std::enable_shared_from_this<VeskDialogue> {
public:
    // Builds the node completely: picks the branch, runs the text's keys and
    // effects, fills in "$" names and filters the responses.
    // The node keeps copies of only the lines of its chosen branch.
    static std::shared_ptr<VeskDialogue> create(std::span<const std::string> lines, std::span<const int> indents,
                                                std::shared_ptr<VeskDialogue> parent, int offset);

    // The next node, or none when the conversation ends.
    std::shared_ptr<VeskDialogue> pressButton(int index);
    void kill();

    // The content of the bracket a line opens with (its condition), if any.
    static std::optional<std::string_view> conditionOf(std::string_view text);

    std::vector<std::string> textData;
    std::vector<int> tabData;
    int baseIndent = 0;
    int totalLineOffset = 0;
    std::shared_ptr<VeskDialogue> parentDialogue;
    std::string nearestParentLabel;
    std::string sceneText;
    // Absent only on a node that ended the game.
    std::optional<std::vector<std::string>> buttons;
    std::vector<std::optional<std::string>> onClick;
    std::vector<int> buttonLineReference;

private:
    VeskDialogue() = default;
    void build(std::span<const std::string> lines, std::span<const int> indents, int offset);
    // False when the text ended the game.
    bool runTextKeys(std::string& text);
    void offerResponse(int index, bool& conditionPassed);
    void offerResponses();
    // False when the response ended the game.
    bool runResponseKeys(std::string keys, int index);
    std::shared_ptr<VeskDialogue> route(const std::optional<std::string>& keys, int index);
    template <class F>
    decltype(auto) atLine(int index, F&& f) const;
};
