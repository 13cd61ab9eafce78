/*
 * Keeps the settings as static inline variables, one shared copy for the whole program, readable
 * without a Config object. An instance serves only to load the file and to report when that is
 * done. A new setting needs a variable here and a row in the table in Config.cpp, or the file
 * cannot change it.
 */
#pragma once

#include "pim/JSONLoader.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The global settings, with their built-in defaults until "config/config.json"
// has been read. Nothing writes them afterwards.
class Config : public pim::JSONLoader {
public:
    using Strings = std::vector<std::string>;

    // Starts the load itself, so the callback has to be passed in here.
    explicit Config(std::function<void()> onLoad);

    // Overwrites just the settings named in the JSON; the others keep their current values, which
    // need not be the defaults.
    void processJSON() override;
    // Puts every setting back to its built-in default.
    static void restoreDefaults();

    // Empty once it has been called.
    std::function<void()> onLoad;

    // Chooses where Game starts: the venue in the saved record when true, NonPublicStartingVenue
    // when false.
    static inline bool publicBuild = true;
    static inline bool AllowDebugKeys = true;
    static inline double AchievementOrbitDistance = 350;
    static inline double AchievementMouseOverDistance = 100;
    // A whole number, unlike SnipeBounceInTime: a fraction in the file goes through toInt32.
    static inline std::int32_t SnipeOnscreenTime = 5;
    static inline std::int32_t SnipeFadeOutTime = 3;
    static inline double SnipeBounceInTime = 0.5;
    static inline double AutoHotspotPlacementOffset = 15;
    static inline double UIDistanceFromScreenEdge = 30;
    static inline double UIStatBottleSpacing = 60;
    static inline Strings BroodlingJars = {};
    static inline Strings AdultJars = {};
    static inline Strings AdditionalStatBoardItems = {"Ferocity"};
    static inline Strings CoinLabels = {"Bravery", "Cleverness", "Ferocity", "Kindness", "Honesty"};
    // Also the fallback when the wanted venue is not found, in public and non-public builds alike.
    static inline std::string PublicStartingVenue = "Intro";
    static inline std::string NonPublicStartingVenue = "Hovel";
    // Added to the fitted scale of the preloader's artwork, not multiplied: 1 becomes 1.046 and
    // 0.5 becomes 0.546.
    static inline double BackdropZoomFactor = 0.046;
    static inline bool ShowStatBoardOnCreaturePress = false;
    static inline bool ShowStatBoardHUDPress = false;
    static inline bool AlwaysShowBasicHUD = true;
    static inline bool HideInventory = true;
    static inline bool ShowHudOnIntro = false;
    static inline bool VeskSoundEnabled = false;
    static inline bool KeyboardControlResponses = true;
    static inline double SnipeDelay = 1.8;
    static inline double DiceOnScreenTime = 1.8;
    static inline double CoinDelay = 1.8;
    static inline std::int32_t DefaultFontSize = 20;
    static inline std::int32_t SmallScreenFontSize = 30;
    static inline bool SmartScreenSizing = true;
    static inline bool VeskMusicEnabled = false;
    static inline bool VeskPlayListEnabled = true;
    static inline bool AutomaticSceneMusic = false;
    static inline bool IntroRemoveTopLeftBoard = true;
    static inline double CoinReHideDelay = 3;
    static inline double DialogueSlideSpeed = 0.5;
    static inline bool ShowMaxedSnipes = true;
    static inline bool Show404s = true;
    static inline bool ShowCoinsOnElder = true;
    // A list in the file replaces this one entirely; the two are not merged.
    static inline Strings SnipeableAttributes = {"Respect", "MonstersViewHumans", "HumansViewMonsters", "Bravery",
        "Cleverness", "Ferocity", "Honesty", "Kindness", "Strength", "Speed", "AdvancedNeurosurgery", "Cakes",
        "Apathy", "Paranoia", "Dirt", "Bones"};
    static inline std::int32_t IntroLifeStage = 0;
    static inline std::int32_t ElderLifeStage = 6;
};
