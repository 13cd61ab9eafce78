/*
 * Exercises the packaged JSON reader and the save file against real files in the test's folders,
 * then two outside services that have nothing behind them. The reader works in two steps: asking
 * for the file starts a delay of one millisecond, and the parse happens when the test moves time
 * forward. The save file answers at once, so its callback has run by the time load returns.
 * Problems reach the player's side as return values and the maintainer's side as diagnostic lines,
 * and the tests compare both with what is left on disk.
 */
#include "support/GameTest.h"

#include "platform/Diagnostics.h"

#include "pim/GViral.h"
#include "pim/JSONLoader.h"
#include "pim/SaveFile.h"
#include "pim/SteamWorks.h"
#include "support/BrokenStorage.h"

namespace {

class Reader : public pim::JSONLoader {
public:
    explicit Reader(const std::string& id)
    {
        // The id has to be in place before loadJSON, which takes no argument and learns from this
        // field which file to read.
        localOverrideFileName = id;
        loadJSON();
    }
    void processJSON() override { ++processed; }
    int processed = 0;
};

} // namespace

class StoredFilesTest : public GameTest {};

TEST_F(StoredFilesTest, AReaderParsesOneMillisecondLater)
{
    writeAsset("config/a.json", R"({"b":1,"a":2})");
    Reader reader("config/a.json");
    EXPECT_EQ(reader.processed, 0);
    EXPECT_TRUE(reader.json.is_null());
    advance(1);
    EXPECT_EQ(reader.processed, 1);
    // The text names "b" before "a"; a container sorted by key would begin with "a".
    EXPECT_EQ(reader.json.begin().key(), "b"); // file order is kept
}

TEST_F(StoredFilesTest, ABrokenOrMissingFileStopsTheChainWithItsName)
{
    platform::Diagnostics::setStrict(false);
    writeAsset("config/bad.json", R"({"b":)");
    Reader bad("config/bad.json");
    Reader missing("config/none.json");
    advance(1);
    // The counters start at 0 and can only grow, so a sum of 0 means neither reader got as far as
    // processJSON.
    EXPECT_EQ(bad.processed + missing.processed, 0);
    const auto& lines = platform::Diagnostics::lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("config/bad.json is not valid JSON"), std::string::npos);
    EXPECT_EQ(lines[1], "Missing packaged file: config/none.json");
}

TEST_F(StoredFilesTest, AReaderGoneBeforeItsDelayDoesNothing)
{
    writeAsset("config/a.json", "{}");
    auto reader = std::make_unique<Reader>("config/a.json");
    // The reader is destroyed while its delayed parse is still due, so when the time comes the
    // pending step must not touch the object.
    reader.reset();
    EXPECT_NO_THROW(advance(5));
}

TEST_F(StoredFilesTest, SaveThenLoadRoundTrips)
{
    pim::SaveFile("f.txt").save("ünïcødé ✓\nline");
    // A second object starts without the text in memory, so what it loads must have come from the
    // disk, accents and line break included.
    pim::SaveFile second("f.txt");
    bool found = false;
    second.load([&](bool f) { found = f; });
    EXPECT_TRUE(found);
    EXPECT_EQ(second.data, "ünïcødé ✓\nline");

    second.save("x");
    EXPECT_EQ(readStored("f.txt"), "x");
    // An empty string is real data and differs from no data: the file exists with no bytes, and
    // loading it reports found with "" as the text.
    second.save("");
    EXPECT_EQ(readStored("f.txt"), "");
    pim::SaveFile third("f.txt");
    third.load([&](bool f) { found = f; });
    EXPECT_TRUE(found);
    EXPECT_EQ(third.data, "");
}

TEST_F(StoredFilesTest, MissingFilesAndNullSaves)
{
    pim::SaveFile file("none.txt");
    // Starting from true shows that the callback really ran, since otherwise the value would not
    // change.
    bool found = true;
    file.load([&](bool f) { found = f; });
    EXPECT_FALSE(found);
    EXPECT_EQ(file.data, std::nullopt);
    try {
        file.save(std::nullopt);
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "No data to save, delete instead");
    }
    // The refused save must throw before it creates anything on disk.
    EXPECT_FALSE(std::filesystem::exists(storage / "none.txt"));
}

TEST_F(StoredFilesTest, KeptCopiesNeverOverwriteEachOther)
{
    pim::SaveFile file("p.txt");
    file.save("first");
    EXPECT_EQ(file.keepCopy()->filename(), "p.txt.corrupt-1");
    // Number 2 is taken by hand here, so the next copy has to skip it and become number 3 instead
    // of overwriting it.
    writeStored("p.txt.corrupt-2", "another copy of the game's");
    file.save("second");
    EXPECT_EQ(file.keepCopy()->filename(), "p.txt.corrupt-3");
    EXPECT_EQ(readStored("p.txt.corrupt-1"), "first");
    EXPECT_EQ(readStored("p.txt.corrupt-2"), "another copy of the game's");
    EXPECT_EQ(readStored("p.txt.corrupt-3"), "second");
}

// A failure is reported on one line while it lasts; the file and its data stay
// as they were, and each save tries again.
TEST_F(StoredFilesTest, AFailedSaveIsReportedOnceWhileItLastsAndTheNextSaveTriesAgain)
{
    const auto path = (storage / "f.txt").string();
    pim::SaveFile file("f.txt");
    EXPECT_TRUE(file.save("old"));
    const std::vector<std::string> full = {"Could not write " + path + ": File too large; the file stays as it was"};
    {
        // The simulated failure lasts as long as this object, so the save after the block can
        // succeed.
        FullDisk disk;
        EXPECT_FALSE(file.save("new"));
        EXPECT_FALSE(file.save("newer"));
    }
    EXPECT_EQ(platform::Diagnostics::lines(), full);
    EXPECT_EQ(readStored("f.txt"), "old");
    // The data in memory follows the last save that succeeded, so it still matches the file after
    // two refused ones.
    EXPECT_EQ(file.data, "old");

    EXPECT_TRUE(file.save("new"));
    EXPECT_EQ(readStored("f.txt"), "new");
    {
        FullDisk disk;
        EXPECT_FALSE(file.save("newer")) << "a failure after a success is a new one";
    }
    {
        FileInPlaceOfFolder blocked(storage);
        EXPECT_FALSE(file.save("newer")) << "and so is another reason";
        EXPECT_FALSE(file.save("newer"));
    }
    // Five failed saves give three lines: one for the first two, one for the failure after a
    // success, and one for the last two, which share a new reason.
    EXPECT_EQ(platform::Diagnostics::lines(),
              (std::vector<std::string>{full[0], full[0],
                                        "Could not write " + path + ": Not a directory; the file stays as it was"}));
    EXPECT_EQ(readStored("f.txt"), "new");
}

TEST_F(StoredFilesTest, AFolderInPlaceOfTheFileIsReportedAndCountsAsNoFile)
{
    std::filesystem::create_directories(storage / "f.txt");
    pim::SaveFile file("f.txt");
    bool found = true;
    file.load([&](bool f) { found = f; });
    EXPECT_FALSE(found);
    EXPECT_EQ(file.data, std::nullopt);
    EXPECT_EQ(platform::Diagnostics::lines(),
              std::vector<std::string>{(storage / "f.txt").string() +
                                       " is a folder, not a file; the game goes on without it"});
}

// Until the bytes to keep are kept, the file they came from is not replaced.
TEST_F(StoredFilesTest, ACopyThatCannotBeMadeYetHoldsBackEverySaveUntilItIsMade)
{
    writeStored("p.txt", "precious");
    pim::SaveFile file("p.txt");
    file.load([](bool) {});
    {
        FullDisk disk;
        // An empty result means the copy could not be made. The object remembers that it still
        // owes one, which is why the saves below are refused too.
        EXPECT_EQ(file.keepCopy(), std::nullopt);
        EXPECT_FALSE(file.save("fresh"));
        EXPECT_FALSE(file.save("fresh"));
    }
    EXPECT_EQ(readStored("p.txt"), "precious");
    EXPECT_FALSE(std::filesystem::exists(storage / "p.txt.corrupt-1")) << "no part of a copy is kept";
    // Three attempts failed for the same reason, the copy and two saves, and together they leave
    // one line.
    EXPECT_EQ(platform::Diagnostics::lines(),
              std::vector<std::string>{"Could not write " + (storage / "p.txt.corrupt-1").string() +
                                       ": File too large; the file stays as it is until its bytes are kept"});
    // With room again, this save first makes the owed copy and then replaces the file; the other
    // order would lose the old bytes.
    EXPECT_TRUE(file.save("fresh"));
    EXPECT_EQ(readStored("p.txt.corrupt-1"), "precious");
    EXPECT_EQ(readStored("p.txt"), "fresh");
    EXPECT_TRUE(file.save("fresher"));
    // The debt is paid once, so a later save makes no second copy.
    EXPECT_FALSE(std::filesystem::exists(storage / "p.txt.corrupt-2"));
}

TEST_F(StoredFilesTest, OutsideServicesDoNothing)
{
    EXPECT_FALSE(pim::SteamWorks::available);
    pim::SteamWorks::init([](int) {});
    EXPECT_FALSE(pim::SteamWorks::available);
    pim::SteamWorks::setAchievement("Hero");
    EXPECT_FALSE(pim::SteamWorks::getAchievement("Hero"));

    // Nothing is pending yet, and calling an empty std::function would throw, so this call must
    // notice that and return.
    pim::GViral::executePending();
    std::vector<std::string> calls;
    pim::GViral::pendingFunction = [&](const std::string& text) { calls.push_back(text); };
    pim::GViral::pendingArgument = "share me";
    pim::GViral::executePending();
    // The first run clears the pending function, so this second one adds no call.
    pim::GViral::executePending();
    EXPECT_EQ(calls, (std::vector<std::string>{"share me"}));
    EXPECT_FALSE(pim::GViral::pendingFunction);
}
