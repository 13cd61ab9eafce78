/*
 * Checks how sound volume, music volume, window bounds and the full-screen flag pass between the
 * static fields of LocalSaveData and tavSettings.txt. Most tests write the file through saveData
 * or writeStored, run the fixture's load and compare the fields. The format is seven lines without
 * a final line feed: two volumes, x, y, width, height and 1 or 0. The fields are static, so a
 * value set in one step stays until a load, an assignment or a new instance changes it. The last
 * tests make writing or reading fail and check which bytes survive.
 */
#include "support/GameTest.h"

#include "LocalSaveData.h"
#include "platform/Diagnostics.h"
#include "support/BrokenStorage.h"

#include <cmath>
#include <memory>
#include <random>

namespace {

// NaN never equals itself, so a plain EXPECT_EQ would fail on the case whose x line is empty.
bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace

class LocalSaveDataTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        settings = std::make_unique<LocalSaveData>();
    }

    // Loads through the one instance and returns what the completion said.
    bool load()
    {
        // The lambda writes to these locals by reference, so the completion has to run before
        // loadData returns. Because result starts as true, only the call count shows that it was
        // really set.
        int calls = 0;
        bool result = true;
        LocalSaveData::loadData([&](bool r) {
            ++calls;
            result = r;
        });
        EXPECT_EQ(calls, 1);
        // A callback kept after the load would hold references to locals that are gone once this
        // method returns.
        EXPECT_FALSE(settings->onComplete);
        return result;
    }

    void expectDefaults()
    {
        // 0.75 has an exact binary form, so comparing with == is sound here.
        EXPECT_EQ(LocalSaveData::soundVol, 0.75);
        EXPECT_EQ(LocalSaveData::musicVol, 0.75);
        EXPECT_EQ(LocalSaveData::bounds, platform::Rectangle{});
        EXPECT_TRUE(LocalSaveData::fullScreen);
    }

    std::unique_ptr<LocalSaveData> settings;
};

TEST_F(LocalSaveDataTest, NoFileKeepsTheDefaultsAndTheFirstWriteIsNineteenCharacters)
{
    EXPECT_EQ(LocalSaveData::selfRef, settings.get());
    EXPECT_FALSE(load());
    expectDefaults();
    // A load that finds no file must not create one either.
    EXPECT_FALSE(std::filesystem::exists(storage / "tavSettings.txt"));

    LocalSaveData::saveData();
    EXPECT_EQ(readStored("tavSettings.txt"), "0.75\n0.75\n0\n0\n0\n0\n1");
    // Two volumes of 5 characters with their line feeds, four zeros of 2 and a last 1 without a
    // line feed: 10 + 8 + 1 = 19.
    EXPECT_EQ(readStored("tavSettings.txt").size(), 19u);
}

TEST_F(LocalSaveDataTest, AWrittenFileReadsBackIntoANewInstance)
{
    LocalSaveData::soundVol = 0.1;
    // The exponent is written as e-7, without the padding zero that printf would add.
    LocalSaveData::musicVol = 1e-7;
    LocalSaveData::bounds = {-12.5, 40, 1306, 768};
    LocalSaveData::fullScreen = false;
    LocalSaveData::saveData();
    EXPECT_EQ(readStored("tavSettings.txt"), "0.1\n1e-7\n-12.5\n40\n1306\n768\n0");

    // The old instance goes first. Assigning the new one directly would construct it while the old
    // one still existed and only then destroy the old one.
    settings.reset();
    EXPECT_EQ(LocalSaveData::selfRef, nullptr);
    settings = std::make_unique<LocalSaveData>();
    // A new instance puts the static fields back to their defaults, so the values checked after
    // load can only come from the file.
    expectDefaults();
    EXPECT_TRUE(load());
    EXPECT_EQ(LocalSaveData::soundVol, 0.1);
    EXPECT_EQ(LocalSaveData::musicVol, 1e-7);
    EXPECT_EQ(LocalSaveData::bounds, (platform::Rectangle{-12.5, 40, 1306, 768}));
    EXPECT_FALSE(LocalSaveData::fullScreen);
}

// A file of any other line count is ignored as a whole.
TEST_F(LocalSaveDataTest, OnlySevenLinesAreRead)
{
    const std::string cases[] = {
        "",
        "0.5",
        "0.5\n0.5\n1\n2\n3\n4",
        "0.5\n0.5\n1\n2\n3\n4\n0\n",      // a final line feed makes eight parts
        "0.5\n0.5\n1\n2\n3\n4\n0\n0",
        "\n\n\n\n\n\n\n",
    };
    // The fields are not reset between cases. The 0.5 volumes differ from the default, so a file
    // applied only in part would fail here and in later rounds.
    for (const auto& text : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        writeStored("tavSettings.txt", text);
        EXPECT_FALSE(load());
        expectDefaults();
    }
}

TEST_F(LocalSaveDataTest, LinesAreReadAsLeadingNumbers)
{
    struct Case {
        std::string text;
        // Among the bounds only x takes odd text; y, width and height read as 4, 5 and 6 in each
        // case.
        double soundVol, musicVol, x;
        bool fullScreen;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        // CR LF: the CR is trailing text to a number, but line 7 is no longer "1".
        {"0.25\r\n0.5\r\n3\r\n4\r\n5\r\n6\r\n1\r", 0.25, 0.5, 3, false},
        {"0.25\r\n0.5\r\n3\r\n4\r\n5\r\n6\r\n1", 0.25, 0.5, 3, true},
        // A volume that is no number reads as the default, one out of range as the nearest end.
        {"0.5 loud\nquiet\n  7px\n4\n5\n6\n1", 0.5, 0.75, 7, true},
        {"1.5\n-0.25\n+2e3\n4\n5\n6\n0", 1, 0, 2000, false},
        {".5\n5.\n\t1e\n4\n5\n6\n 1", 0.5, 1, 1, false},
        {"Infinity\nNaN\n\n4\n5\n6\n1", 0.75, 0.75, nan, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        writeStored("tavSettings.txt", c.text);
        // Seven lines are enough for success, even when some of them hold no number.
        EXPECT_TRUE(load());
        EXPECT_PRED2(sameNumber, LocalSaveData::soundVol, c.soundVol);
        EXPECT_PRED2(sameNumber, LocalSaveData::musicVol, c.musicVol);
        EXPECT_PRED2(sameNumber, LocalSaveData::bounds.x, c.x);
        EXPECT_EQ(LocalSaveData::bounds.y, 4);
        EXPECT_EQ(LocalSaveData::bounds.width, 5);
        EXPECT_EQ(LocalSaveData::bounds.height, 6);
        EXPECT_EQ(LocalSaveData::fullScreen, c.fullScreen);
    }
}

TEST_F(LocalSaveDataTest, AVolumeThatIsNoNumberIsWrittenBackAsTheDefault)
{
    writeStored("tavSettings.txt", "loud\n0.5\n0\n0\n0\n0\n1");
    EXPECT_TRUE(load());
    EXPECT_EQ(LocalSaveData::soundVol, 0.75);
    LocalSaveData::saveData();
    EXPECT_EQ(readStored("tavSettings.txt"), "0.75\n0.5\n0\n0\n0\n0\n1");
}

TEST_F(LocalSaveDataTest, EveryKnobVolumeReadsBackExactly)
{
    // The options screen turns a knob's offset on its 402-unit track into a
    // volume: steps of a hundredth, whole units, and fractional pointer
    // positions of a scaled window.
    std::vector<double> volumes;
    // i / 100.0 and i * 0.01 may differ in the last bit, so both forms are tested. The range
    // includes both ends, 0 and 1.
    for (int i = 0; i <= 100; ++i) {
        volumes.push_back(i / 100.0);
        volumes.push_back(i * 0.01);
        // An untouched knob placed from the volume and read back on leaving.
        volumes.push_back((100 + i / 100.0 * 402 - 100) / 402);
    }
    // Stops at 401 because 402 / 402 is 1, which the loop above has already added.
    for (int unit = 0; unit <= 401; ++unit)
        volumes.push_back(unit / 402.0);
    // A fixed seed repeats the same volumes on each run of the same build.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> pointer(100, 501);
    for (int i = 0; i < 500; ++i)
        volumes.push_back((pointer(random) - 100) / 402);
    volumes.push_back(std::nextafter(401.0 / 402, 0.0));

    for (std::size_t i = 0; i < volumes.size(); ++i) {
        // Pairing the list with its own reverse gives the two fields mostly different values, so
        // swapped lines would show up.
        const double sound = volumes[i], music = volumes[volumes.size() - 1 - i];
        LocalSaveData::soundVol = sound;
        LocalSaveData::musicVol = music;
        LocalSaveData::saveData();
        // -1 lies outside the volume range, so a load that left a field alone could not pass.
        LocalSaveData::soundVol = LocalSaveData::musicVol = -1;
        ASSERT_TRUE(load());
        ASSERT_EQ(LocalSaveData::soundVol, sound) << readStored("tavSettings.txt");
        ASSERT_EQ(LocalSaveData::musicVol, music) << readStored("tavSettings.txt");
    }
}

TEST_F(LocalSaveDataTest, GarbageNeverThrowsAndIsReplacedByTheNextWrite)
{
    std::mt19937 random(11);
    // Length 0 is included, which writes an empty file.
    std::uniform_int_distribution<int> byte(0, 255), length(0, 64);
    for (int i = 0; i < 300; ++i) {
        std::string text(static_cast<std::size_t>(length(random)), '\0');
        // About a third of the characters become line feeds, so that some texts reach the seven
        // lines needed to be parsed at all.
        for (auto& c : text)
            c = static_cast<char>(byte(random) % 3 == 0 ? '\n' : byte(random));
        writeStored("tavSettings.txt", text);
        // The result is ignored, since random text may or may not have seven lines.
        EXPECT_NO_THROW(load());
    }
    // Other fields may still hold what accepted garbage left in them, so only the sound volume is
    // compared.
    LocalSaveData::soundVol = 0.5;
    LocalSaveData::saveData();
    EXPECT_TRUE(load());
    EXPECT_EQ(LocalSaveData::soundVol, 0.5);
}

TEST_F(LocalSaveDataTest, AFailedWriteLeavesTheOldFileAndIsReportedOnce)
{
    LocalSaveData::saveData();
    LocalSaveData::soundVol = 0.1;
    {
        // The disk counts as full until this block ends. Two writes fail in it, yet the list below
        // holds a single line.
        FullDisk disk;
        LocalSaveData::saveData();
        LocalSaveData::saveData();
    }
    EXPECT_EQ(readStored("tavSettings.txt"), "0.75\n0.75\n0\n0\n0\n0\n1");
    EXPECT_EQ(platform::Diagnostics::lines(),
              std::vector<std::string>{"Could not write " + (storage / "tavSettings.txt").string() +
                                       ": File too large; the file stays as it was"});
    // The failed writes did not touch the fields, so 0.1 is still there to be saved.
    LocalSaveData::saveData();
    EXPECT_EQ(readStored("tavSettings.txt"), "0.1\n0.75\n0\n0\n0\n0\n1");
}

TEST_F(LocalSaveDataTest, AFolderInPlaceOfTheFileKeepsTheDefaults)
{
    std::filesystem::create_directories(storage / "tavSettings.txt");
    EXPECT_FALSE(load());
    expectDefaults();
    EXPECT_EQ(platform::Diagnostics::lines(),
              std::vector<std::string>{(storage / "tavSettings.txt").string() +
                                       " is a folder, not a file; the game goes on without it"});
}

// The settings of a file that cannot be read stay the player's: the next write
// keeps its bytes before it replaces it.
TEST_F(LocalSaveDataTest, AFileThatCannotBeReadIsKeptBeforeTheNextWriteReplacesIt)
{
    // Both volumes and the flag differ from the defaults, so defaults after the load prove that
    // nothing was taken from the file.
    writeStored("tavSettings.txt", "0.2\n0.3\n0\n0\n0\n0\n0");
    {
        UnreadableFile refused(storage / "tavSettings.txt");
        EXPECT_FALSE(load());
        // This write happens while the file still refuses to be read, and must leave it as it is.
        LocalSaveData::saveData();
    }
    expectDefaults();
    EXPECT_EQ(readStored("tavSettings.txt"), "0.2\n0.3\n0\n0\n0\n0\n0");
    // The file is readable again, so this write first copies the old bytes to the corrupt-1 file
    // and then stores the defaults.
    LocalSaveData::saveData();
    EXPECT_EQ(readStored("tavSettings.txt.corrupt-1"), "0.2\n0.3\n0\n0\n0\n0\n0");
    EXPECT_EQ(readStored("tavSettings.txt"), "0.75\n0.75\n0\n0\n0\n0\n1");
    EXPECT_EQ(storageReports().size(), 2u) << testing::PrintToString(storageReports());
}
