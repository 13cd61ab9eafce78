/*
 * Checks how the static settings of Config take their values from config/config.json: absent keys,
 * unknown keys, fractions, values of the wrong kind and the bundled file itself. read() writes a
 * small JSON file, builds a Config and moves the clock on; the tests then look at the static
 * members and at the lines in platform::Diagnostics.
 */
#include "support/GameTest.h"

#include "Config.h"
#include "platform/Assets.h"
#include "platform/Diagnostics.h"
#include "platform/Json.h"

class ConfigTest : public GameTest {
protected:
    int loads = 0;

    // The callback must not fire inside the constructor, only once the clock has moved. loads is
    // not set back here, so a second call in one test would fail at the check for 0.
    void read(const std::string& json)
    {
        writeAsset("config/config.json", json);
        config = std::make_unique<Config>([this] { ++loads; });
        EXPECT_EQ(loads, 0);
        advance(1);
        EXPECT_EQ(loads, 1);
    }

    std::unique_ptr<Config> config;
};

TEST_F(ConfigTest, BuiltInDefaultsHoldUntilTheFileIsRead)
{
    EXPECT_TRUE(Config::publicBuild);
    EXPECT_TRUE(Config::AllowDebugKeys);
    EXPECT_EQ(Config::NonPublicStartingVenue, "Hovel");
    EXPECT_EQ(Config::ElderLifeStage, 6);
    EXPECT_EQ(Config::CoinLabels, (Config::Strings{"Bravery", "Cleverness", "Ferocity", "Kindness", "Honesty"}));
    EXPECT_EQ(Config::SnipeableAttributes.size(), 16u);
    EXPECT_EQ(Config::SnipeableAttributes.back(), "Bones");
}

TEST_F(ConfigTest, AFileNamingOneSettingLeavesTheOthersAtTheirDefaults)
{
    read(R"({"publicBuild": false})");
    EXPECT_FALSE(Config::publicBuild);
    EXPECT_EQ(Config::NonPublicStartingVenue, "Hovel");
    EXPECT_TRUE(Config::AllowDebugKeys);
    EXPECT_EQ(Config::SnipeDelay, 1.8);
}

TEST_F(ConfigTest, KeysMustMatchExactlyAndIntegersAreCut)
{
    // "elderlifestage" differs from the real key in case alone, so ElderLifeStage stays 6.
    // Fractions are cut toward zero: 28.9 gives 28, and -3.7 gives -3 where rounding down would
    // give -4. An empty list is a valid value and replaces the default.
    read(R"({"elderlifestage": 2, "SmallScreenFontSize": 28.9, "SnipeOnscreenTime": -3.7,
             "UIStatBottleSpacing": 30, "CoinLabels": [], "Show404s": false, "Unknown": 1})");
    EXPECT_EQ(Config::ElderLifeStage, 6);
    EXPECT_EQ(Config::SmallScreenFontSize, 28);
    EXPECT_EQ(Config::SnipeOnscreenTime, -3);
    EXPECT_EQ(Config::UIStatBottleSpacing, 30);
    EXPECT_TRUE(Config::CoinLabels.empty());
    EXPECT_FALSE(Config::Show404s);
    EXPECT_TRUE(platform::Diagnostics::lines().empty());
}

TEST_F(ConfigTest, AValueOfTheWrongKindKeepsTheSettingAndNamesTheKey)
{
    read(R"({"publicBuild": "no", "CoinLabels": ["Bravery", 3], "PublicStartingVenue": 7, "DefaultFontSize": 25})");
    EXPECT_TRUE(Config::publicBuild);
    // The list is refused as a whole: the 3 in it leaves the five default labels, not "Bravery"
    // alone.
    EXPECT_EQ(Config::CoinLabels.size(), 5u);
    EXPECT_EQ(Config::PublicStartingVenue, "Intro");
    EXPECT_EQ(Config::DefaultFontSize, 25);
    const auto& lines = platform::Diagnostics::lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "config/config.json: the setting \"publicBuild\" should be true or false; it keeps its value");
    EXPECT_EQ(lines[1], "config/config.json: the setting \"CoinLabels\" should be a list of texts; it keeps its value");
    EXPECT_EQ(lines[2], "config/config.json: the setting \"PublicStartingVenue\" should be a text; it keeps its value");
}

TEST_F(ConfigTest, RestoringDefaultsUndoesAFile)
{
    read(R"({"publicBuild": false, "CoinLabels": ["A"], "SnipeDelay": 0.5})");
    Config::restoreDefaults();
    EXPECT_TRUE(Config::publicBuild);
    EXPECT_EQ(Config::CoinLabels.size(), 5u);
    EXPECT_EQ(Config::SnipeDelay, 1.8);
}

TEST_F(ConfigTest, TheBundledFileHoldsThePackagedValues)
{
    // The root must change before anything is read. read() would write its own file, so the Config
    // is built by hand here.
    platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
    const auto text = platform::Assets::readText("config/config.json");
    ASSERT_TRUE(text);
    // The count notices a key added or dropped. A misspelt key would not show in the diagnostics,
    // as unknown keys are passed over silently.
    EXPECT_EQ(platform::parseJson(*text, "config/config.json").size(), 42u);
    config = std::make_unique<Config>([this] { ++loads; });
    advance(1);
    ASSERT_EQ(loads, 1);
    EXPECT_TRUE(platform::Diagnostics::lines().empty());
    // The settings where the bundled game differs from the built-in defaults.
    EXPECT_FALSE(Config::AllowDebugKeys);
    EXPECT_EQ(Config::UIStatBottleSpacing, 30);
    EXPECT_TRUE(Config::AdditionalStatBoardItems.empty());
    // The same five labels as the defaults with the last two swapped, so the order matters in this
    // check.
    EXPECT_EQ(Config::CoinLabels, (Config::Strings{"Bravery", "Cleverness", "Ferocity", "Honesty", "Kindness"}));
    EXPECT_EQ(Config::NonPublicStartingVenue, "Intro");
    EXPECT_TRUE(Config::ShowHudOnIntro);
    EXPECT_EQ(Config::SnipeDelay, 0.5);
    EXPECT_EQ(Config::DiceOnScreenTime, 0.8);
    EXPECT_EQ(Config::CoinDelay, 0.5);
    EXPECT_EQ(Config::SmallScreenFontSize, 28);
    EXPECT_EQ(Config::ElderLifeStage, 4);
    // Items, script sounds and music are part of the bundled game.
    EXPECT_FALSE(Config::HideInventory);
    EXPECT_TRUE(Config::VeskSoundEnabled);
    EXPECT_TRUE(Config::VeskMusicEnabled);
    // The values read before the file must be the same in it.
    EXPECT_EQ(Config::BackdropZoomFactor, 0.046);
    EXPECT_EQ(Config::PublicStartingVenue, "Intro");
}
