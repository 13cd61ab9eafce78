/*
 * Supplies a tiny but complete set of game data as text, handed file by file to a callback. The
 * script's labels match the venues' hotspots where a test clicks one, so "Bed" in the Hovel opens
 * the {Bed} node. Tests rely on exact values here, such as the 5 teeth from AUTORUN and the three
 * venue names, so a change to the pack can break them.
 */
#pragma once

#include <functional>
#include <string>

// The data a game loads, as small as it can be: three venues ("Intro",
// "Hovel", "Garden"), two body types, one free item per category, no
// adventure boards, and the script below.
inline constexpr const char* gameScript =
    "{AUTORUN}\r\n"
    "\t-> Begin. [Teeth=5]\r\n"
    "{Intro} Hello, egg.\r\n"
    "\t-> Hatch! [Location=Hovel]\r\n"
    "{Bed} A warm bed.\r\n"
    "\t-> Sleep. [Time+8]\r\n"
    "\t-> Nap, then the garden. [Return=Garden]\r\n"
    "\t\tYou nap.\r\n"
    "\t\t\t-> Up again.\r\n"
    "\t-> To the garden! [Location=Garden]\r\n"
    "\t-> Home first, then the garden. [Return=Garden]\r\n"
    "\t\tOff you go.\r\n"
    "\t\t\t-> The hovel after all. [Location=Hovel]\r\n"
    "{Quiet}\r\n"
    "\t-> Skip. [Fun+1]\r\n"
    "{End} And they lived happily ever after. [ENDTHEGAMENOW]\r\n"
    "{TransitionMenu} Where to?\r\n"
    "\t-> Nowhere.\r\n"
    "{Dice} Feeling lucky?\r\n"
    "\t-> %%Roll them.\r\n"
    "{Trip} Shall we go out? [Return=Hovel]\r\n"
    "\t-> Yes.\r\n"
    "\t\tThe garden smells of rain. [Location=Garden]\r\n"
    "\t\t\t-> Home again. [Fun+1]\r\n"
    "{Stay} Stay in. [Return=Hovel]\r\n"
    "\t-> Fine.\r\n"
    "{Notice} <#Board> Pick one. [Return=Garden]\r\n"
    "\t-> Not shown.\r\n"
    "{Sheep} You find the sheep.\r\n"
    "\t-> Done. [Fun+1]\r\n"
    "{Medal} <&Hero>\r\n"
    "\t-> Thanks. [Fun+1]\r\n";

// The callback decides what happens to each text: the fixture writes it to disk, while another
// caller can pick out a single file to alter. The ids are paths relative to the asset root.
inline void writeGamePack(const std::function<void(const std::string& id, const std::string& text)>& write)
{
    write("config/scenes.json", R"({
        "Intro": {"monsterLocation": {"x": 512, "y": 600}, "monsterSize": 1,
              "labelHotspots": {"Quiet": {"type": "down", "name": "Quiet", "x": 500, "y": 300}}},
        "Hovel": {"monsterLocation": {"x": 400, "y": 640}, "monsterSize": 0.5,
              "labelHotspots": {"Bed": {"type": "down", "name": "Bed", "x": 300, "y": 300}}},
        "Garden": {"monsterLocation": {"x": 600, "y": 640}, "monsterSize": 0.5}})");
    write("config/monsters.json",
           R"({"Baby": {"Bodies": {"baby/body.png": {}}}, "Adult": {"Bodies": {"adult/body.png": {}}}})");
    write("config/adventureBoards.json", "{}");
    std::string items = "{";
    // The text starts as a lone "{", so size() > 1 is false for the first item and true
    // afterwards: commas fall between items only.
    for (const char* category : {"Fun", "Food", "Exercise", "Bedding", "Hygiene"})
        items += std::string(items.size() > 1 ? "," : "") + "\"Free" + category + "\": {\"name\": \"Free " +
             category + "\", \"category\": \"" + category +
             "\", \"description\": \"\", \"location\": {\"name\": \"Hovel\", \"x\": 10, \"y\": 10}, "
             "\"modifiers\": {\"Cost\": 0, \"Time\": 1}}";
    write("config/inventory.json", items + "}");
    // The index names the script file, so the two ids must stay in step.
    write("content/index.vix", "main.vesk\r\n");
    write("content/main.vesk", gameScript);
}
