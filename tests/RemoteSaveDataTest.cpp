/*
 * Checks how RemoteSaveData moves the player's record between its static fields and one JSON file
 * in the storage folder. Tests write a file by hand or save the fields, load through a fresh
 * instance, then compare the fields, the bytes on disk and the reported diagnostics. The central
 * rule is that bytes which could not be taken over whole are copied to a numbered .corrupt file
 * before the record replaces them. Because the fields are static, a test must construct a new
 * instance to get back to the initial values.
 */
#include "support/GameTest.h"

#include "Config.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "inventory/Item.h"
#include "pim/Utils.h"
#include "platform/Diagnostics.h"
#include "support/BrokenStorage.h"

#include <cmath>
#include <memory>
#include <random>

using platform::Json;

namespace {

const std::string fileName = "tavCloudSave.txt";
// The expected text is compared byte for byte, so both the order of the keys and the absence of
// blanks are part of the file format that these tests fix.
const std::string initialRecord =
    R"({"message":"Hello!","achievements":[],"scene":"Intro","monsterStats":{},"adventureBoardList":[],)"
    R"("numberOfGamesPlayed":0,"numberOfGamesFinished":0,"currentPlayList":""})";

using Texts = std::vector<std::string>;

} // namespace

// Holds the one live instance. Its constructor sets the static fields to their initial values, so
// each test starts from a fresh record, and replacing the instance stands for a restart of the
// game.
class RemoteSaveDataTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        record = std::make_unique<RemoteSaveData>();
    }

    // Loads through the one instance and returns what the completion said.
    bool load()
    {
        int calls = 0;
        // Starts as true so that a reported failure is visible as a change. The callback captures
        // these locals by reference, so it has to run before load returns; the count of exactly
        // one call checks that it did.
        bool result = true;
        RemoteSaveData::loadData([&](bool r) {
            ++calls;
            result = r;
        });
        EXPECT_EQ(calls, 1);
        // The callback must be let go after use, since it refers to locals of this function.
        EXPECT_FALSE(record->onComplete);
        return result;
    }

    // A record made afresh, as at the next start.
    bool reload()
    {
        // The old instance is destroyed before the new one is constructed. Assigning directly
        // would construct the new one first and destroy the old one after it.
        record.reset();
        record = std::make_unique<RemoteSaveData>();
        return load();
    }

    // Tells whether an entry of that name is in the storage folder; a folder counts as well as a
    // file.
    bool stored(const std::string& name) const { return std::filesystem::exists(storage / name); }

    std::unique_ptr<RemoteSaveData> record;
};

TEST_F(RemoteSaveDataTest, AFreshRecordWritesExactlyTheEightKeysOnOneLine)
{
    EXPECT_EQ(RemoteSaveData::selfRef, record.get());
    RemoteSaveData::saveData();
    EXPECT_EQ(readStored(fileName), initialRecord);
    // The text written is also left in jsonString, so both must match the same constant.
    EXPECT_EQ(RemoteSaveData::jsonString, initialRecord);

    Texts keys;
    const auto written = Json::parse(readStored(fileName));
    for (const auto& [key, value] : written.items())
        keys.push_back(key);
    // The keys come back in the order of writing, not sorted: in alphabetical order "achievements"
    // would stand before "message".
    EXPECT_EQ(keys, (Texts{"message", "achievements", "scene", "monsterStats", "adventureBoardList",
                           "numberOfGamesPlayed", "numberOfGamesFinished", "currentPlayList"}));

    // The venue is the starting venue at the moment of creation.
    Config::PublicStartingVenue = "Cave";
    // A second instance takes over selfRef while the first still exists, and its constructor sets
    // the scene anew from the changed Config value.
    RemoteSaveData other;
    EXPECT_EQ(RemoteSaveData::selfRef, &other);
    EXPECT_EQ(RemoteSaveData::scene, "Cave");
}

TEST_F(RemoteSaveDataTest, NoFileKeepsTheInitialValuesAndCreatesNothing)
{
    EXPECT_FALSE(load());
    EXPECT_FALSE(stored(fileName));
    // With no file the load reports false, yet that is no fault: no diagnostic is given, and the
    // fields still produce the initial record.
    RemoteSaveData::generateJson();
    EXPECT_EQ(RemoteSaveData::jsonString, initialRecord);
    EXPECT_TRUE(platform::Diagnostics::lines().empty());
}

TEST_F(RemoteSaveDataTest, EveryFieldReadsBackAsWritten)
{
    // Holds the characters that test escaping and encoding: umlauts, quotes, a line break, a
    // backslash and a character outside Latin-1.
    RemoteSaveData::message = "Grüß \"dich\"\n\\ ✓";
    RemoteSaveData::achievements = {"Hero", "Coward"};
    RemoteSaveData::scene = "Hovel";
    RemoteSaveData::monsterStats = Json::parse(R"({"properties":{"Fun":42.0,"Time":0.1,"Big":1e21,"Neg":-5e-7},
                                                   "items":["Bed"],"creatureArt":["legs/a.png"]})");
    RemoteSaveData::adventureBoardList = {"#Sea", "#Land"};
    RemoteSaveData::numberOfGamesPlayed = 2147483647;
    RemoteSaveData::numberOfGamesFinished = -4;
    RemoteSaveData::currentPlayList = "Night";
    RemoteSaveData::saveData();
    const auto text = readStored(fileName);
    // Numbers are written in their short form: 42.0 becomes 42 and 1e21 becomes 1e+21. The value
    // read back from 42 must still compare equal to the 42.0 held before.
    EXPECT_NE(text.find(R"("properties":{"Fun":42,"Time":0.1,"Big":1e+21,"Neg":-5e-7})"), std::string::npos) << text;
    // This is a copy, because the reload below overwrites the static field it is compared with.
    const auto monster = RemoteSaveData::monsterStats;

    EXPECT_TRUE(reload());
    EXPECT_EQ(RemoteSaveData::message, "Grüß \"dich\"\n\\ ✓");
    EXPECT_EQ(RemoteSaveData::achievements, (Texts{"Hero", "Coward"}));
    EXPECT_EQ(RemoteSaveData::scene, "Hovel");
    EXPECT_EQ(RemoteSaveData::monsterStats, monster);
    EXPECT_EQ(RemoteSaveData::adventureBoardList, (Texts{"#Sea", "#Land"}));
    EXPECT_EQ(RemoteSaveData::numberOfGamesPlayed, 2147483647);
    EXPECT_EQ(RemoteSaveData::numberOfGamesFinished, -4);
    EXPECT_EQ(RemoteSaveData::currentPlayList, "Night");
    RemoteSaveData::saveData();
    // Saving what was just loaded must give the same bytes, otherwise the file would drift with
    // each start.
    EXPECT_EQ(readStored(fileName), text);
    EXPECT_TRUE(platform::Diagnostics::lines().empty());
}

TEST_F(RemoteSaveDataTest, AMedalListedTwiceStaysTwiceAndAGrantAddsAThird)
{
    writeStored(fileName, R"({"achievements":["Hero","Hero"]})");
    EXPECT_TRUE(load());
    EXPECT_TRUE(pim::Utils::inSet("Hero", RemoteSaveData::achievements));
    // Granting appends without looking for the medal, so two entries become three. A caller that
    // wants it listed once has to test with inSet first.
    RemoteSaveData::gainAchievement("Hero");
    EXPECT_EQ(RemoteSaveData::achievements, (Texts{"Hero", "Hero", "Hero"}));
    EXPECT_EQ(readStored(fileName), R"({"achievements":["Hero","Hero"]})"); // granting writes nothing
    RemoteSaveData::saveData();
    EXPECT_NE(readStored(fileName).find(R"("achievements":["Hero","Hero","Hero"])"), std::string::npos);
    RemoteSaveData::resetAchievements();
    EXPECT_TRUE(RemoteSaveData::achievements.empty());
}

TEST_F(RemoteSaveDataTest, UnknownAndMissingKeys)
{
    // An unknown key is dropped without a diagnostic or a copy and is gone after the next save,
    // while a key that is missing leaves its field at the initial value.
    writeStored(fileName, R"({"extra":{"deep":[1,2]},"scene":"Cave","numberOfGamesPlayed":3})");
    EXPECT_TRUE(load());
    EXPECT_EQ(RemoteSaveData::scene, "Cave");
    EXPECT_EQ(RemoteSaveData::numberOfGamesPlayed, 3);
    // No saved creature: the title screen offers play, not resume.
    EXPECT_EQ(RemoteSaveData::monsterStats, Json::object());
    EXPECT_FALSE(RemoteSaveData::monsterStats.contains("properties"));
    RemoteSaveData::saveData();
    EXPECT_EQ(readStored(fileName).find("extra"), std::string::npos);
    EXPECT_TRUE(platform::Diagnostics::lines().empty());
    EXPECT_FALSE(stored(fileName + ".corrupt-1"));
}

TEST_F(RemoteSaveDataTest, ATextOrCounterOfAnotherKindKeepsItsValueAndNamesTheKey)
{
    // Three fields hold the wrong kind: a number for a text, a text for a number and null for a
    // text. They are skipped one by one and the load still succeeds, so "Night" and the counter
    // -3.9, cut to -3, are taken over.
    const std::string text = R"({"message":5,"numberOfGamesPlayed":"7","scene":null,"currentPlayList":"Night",)"
                             R"("numberOfGamesFinished":-3.9})";
    writeStored(fileName, text);
    EXPECT_TRUE(load());
    EXPECT_EQ(RemoteSaveData::message, "Hello!");
    EXPECT_EQ(RemoteSaveData::numberOfGamesPlayed, 0);
    EXPECT_EQ(RemoteSaveData::scene, "Intro");
    EXPECT_EQ(RemoteSaveData::currentPlayList, "Night");
    EXPECT_EQ(RemoteSaveData::numberOfGamesFinished, -3);
    // The lines follow the order of the keys in the file, and a single line at the end reports the
    // copy for all dropped fields together.
    EXPECT_EQ(platform::Diagnostics::lines(),
              (Texts{"tavCloudSave.txt: the field \"message\" should be a text; it keeps its value",
                     "tavCloudSave.txt: the field \"numberOfGamesPlayed\" should be a number; it keeps its value",
                     "tavCloudSave.txt: the field \"scene\" should be a text; it keeps its value",
                     // The next write stores the values held: the file's own go aside first.
                     "tavCloudSave.txt: a field was dropped; its bytes are kept in " +
                         (storage / (fileName + ".corrupt-1")).string()}));
    EXPECT_EQ(readStored(fileName + ".corrupt-1"), text);
    EXPECT_EQ(readStored(fileName), text) << "not rewritten at once";
    RemoteSaveData::saveData();
    EXPECT_NE(readStored(fileName).find(R"("numberOfGamesPlayed":0)"), std::string::npos);
    // The save overwrites the odd values but makes no further copy, because the load has already
    // kept those bytes.
    EXPECT_FALSE(stored(fileName + ".corrupt-2"));

    // A later load that drops a field again keeps a second copy.
    writeStored(fileName, R"({"numberOfGamesFinished":"2"})");
    EXPECT_TRUE(reload());
    EXPECT_EQ(readStored(fileName + ".corrupt-1"), text);
    EXPECT_EQ(readStored(fileName + ".corrupt-2"), R"({"numberOfGamesFinished":"2"})");
}

TEST_F(RemoteSaveDataTest, CountersAreCutTowardZeroToThirtyTwoBits)
{
    // Whole parts beyond 32 bits wrap around modulo 4294967296: 2147483648 is 2^31 and turns into
    // -2147483648, 4294967297 is 2^32 + 1 and leaves 1, and 1e300 as a double is a multiple of
    // 2^32 and leaves 0.
    const std::pair<std::string, std::int32_t> cases[] = {
        {"7.9", 7}, {"-7.9", -7}, {"0.5", 0}, {"2147483648", -2147483648}, {"4294967297", 1}, {"1e300", 0},
    };
    for (const auto& [number, counter] : cases) {
        SCOPED_TRACE(number);
        writeStored(fileName, R"({"numberOfGamesPlayed":)" + number + "}");
        // The fields are not reset between cases. A skipped counter would keep the previous
        // result, so the 0 after -7 proves that 0.5 was really read.
        EXPECT_TRUE(load());
        EXPECT_EQ(RemoteSaveData::numberOfGamesPlayed, counter);
    }
}

// A file that cannot be read whole is kept aside, then rewritten at once from
// the values held: fields read before the fault keep their new values.
TEST_F(RemoteSaveDataTest, AFailedLoadKeepsTheBytesAsideAndRewritesTheFile)
{
    // Describes one broken file: its text, the start of the diagnostic it must cause and the
    // message held afterwards, which stays at the initial one unless the case names another.
    struct Case {
        std::string text;
        std::string why;
        std::string message = "Hello!";
    };
    // The first four do not parse: empty, cut off, an invalid UTF-8 sequence after a byte order
    // mark, and a number too large for a double. No field is taken from them, so "Hi" in the
    // second is not seen. The next two parse but are no object. The last three stop at a list or
    // object field of the wrong kind: keys before it count, keys after it do not, so "Hi" arrives
    // in the seventh case but "Cave" does not.
    const Case cases[] = {
        {"", "tavCloudSave.txt is not valid JSON"},
        {R"({"message":"Hi","achievements":["Hero")", "tavCloudSave.txt is not valid JSON"},
        {"\xEF\xBB\xBF{\"message\":\"\xC3\x28\"}", "tavCloudSave.txt is not valid JSON"},
        {R"({"numberOfGamesPlayed":1e999})", "tavCloudSave.txt is not valid JSON"},
        {"null", "tavCloudSave.txt: expected one JSON object"},
        {R"(["message","Hi"])", "tavCloudSave.txt: expected one JSON object"},
        {R"({"message":"Hi","achievements":"Hero","scene":"Cave"})",
         "tavCloudSave.txt: the field \"achievements\" should be a list of texts", "Hi"},
        {R"({"adventureBoardList":["#Sea",1]})",
         "tavCloudSave.txt: the field \"adventureBoardList\" should be a list of texts"},
        {R"({"currentPlayList":"Night","monsterStats":[],"message":"Hi"})",
         "tavCloudSave.txt: the field \"monsterStats\" should be an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        // Emptying the folder makes the numbering of copies start at 1 again. The reload that
        // follows finds no file and serves only to put the fields back to their initial values.
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        platform::Diagnostics::clear();
        reload();
        writeStored(fileName, c.text);

        EXPECT_FALSE(load());
        EXPECT_EQ(readStored(fileName + ".corrupt-1"), c.text);
        EXPECT_EQ(RemoteSaveData::message, c.message);
        EXPECT_EQ(RemoteSaveData::scene, "Intro");
        // Replacing the value of an existing key keeps its place, so the text built here has the
        // same key order as the file.
        auto expected = Json::parse(initialRecord);
        expected["message"] = c.message;
        if (c.text.find(R"("currentPlayList":"Night")") != std::string::npos)
            expected["currentPlayList"] = "Night";
        EXPECT_EQ(readStored(fileName), platform::jsonToText(expected));

        const auto& lines = platform::Diagnostics::lines();
        ASSERT_EQ(lines.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // line begins with the expected reason.
        EXPECT_EQ(lines[0].rfind(c.why, 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("; its bytes are kept in " + (storage / (fileName + ".corrupt-1")).string() +
                                " and the file is rewritten from the values held"),
                  std::string::npos)
            << lines[0];
    }
}

TEST_F(RemoteSaveDataTest, ASecondFailureKeepsASecondCopy)
{
    writeStored(fileName, "{broken");
    EXPECT_FALSE(load());
    writeStored(fileName, R"({"achievements":{}})");
    EXPECT_FALSE(reload());
    EXPECT_EQ(readStored(fileName + ".corrupt-1"), "{broken");
    EXPECT_EQ(readStored(fileName + ".corrupt-2"), R"({"achievements":{}})");
    // Neither broken text left anything in the fields, so the rewritten file is the initial
    // record.
    EXPECT_EQ(readStored(fileName), initialRecord);
    // The rewritten file loads cleanly and makes no further copy.
    EXPECT_TRUE(reload());
    EXPECT_FALSE(stored(fileName + ".corrupt-3"));
}

TEST_F(RemoteSaveDataTest, AFailedWriteLeavesTheOldFile)
{
    RemoteSaveData::gainAchievement("Hero");
    RemoteSaveData::saveData();
    const auto old = readStored(fileName);
    RemoteSaveData::resetAchievements();
    {
        // Writes fail for as long as this object lives; the save after the block works again.
        FullDisk disk;
        RemoteSaveData::saveData();
    }
    EXPECT_EQ(readStored(fileName), old);
    // After the failed save, data still holds the text that is in the file, not the newer one that
    // could not be written.
    EXPECT_EQ(record->data, old);
    EXPECT_EQ(platform::Diagnostics::lines(),
              Texts{"Could not write " + (storage / fileName).string() + ": File too large; the file stays as it was"});
    // The failure loses nothing: the fields still hold the new state, and a later save brings it
    // to disk.
    RemoteSaveData::saveData();
    EXPECT_EQ(readStored(fileName).find("Hero"), std::string::npos);
}

// A file that cannot be read whole, in a folder that cannot be written: the
// file stays until its bytes can be kept, then it is rewritten.
TEST_F(RemoteSaveDataTest, AFailedLoadOnAFullDiskLeavesTheFileUntilItsBytesAreKept)
{
    writeStored(fileName, "garbage{");
    {
        FullDisk disk;
        EXPECT_FALSE(load());
    }
    EXPECT_EQ(readStored(fileName), "garbage{");
    EXPECT_FALSE(stored(fileName + ".corrupt-1"));
    const auto& lines = platform::Diagnostics::lines();
    // The failed copy is reported first and the failed load second. Both must leave the original
    // in place, since it is now the sole holder of those bytes.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Could not write " + (storage / (fileName + ".corrupt-1")).string() +
                            ": File too large; the file stays as it is until its bytes are kept");
    EXPECT_EQ(lines[1].rfind("tavCloudSave.txt is not valid JSON", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("; its bytes could not be kept, so it is not replaced"), std::string::npos) << lines[1];

    // The next save first makes up for the missing copy and then replaces the file. In the reverse
    // order a failure between the two steps would lose the player's bytes.
    RemoteSaveData::saveData();
    EXPECT_EQ(readStored(fileName + ".corrupt-1"), "garbage{");
    EXPECT_EQ(readStored(fileName), initialRecord);
}

// A file that is there but cannot be read may hold all the player's progress:
// the fresh record that the game plays on with never replaces it until it reads
// again and its bytes are kept, and a restart before then finds it whole.
TEST_F(RemoteSaveDataTest, AFileThatCannotBeReadIsNotReplacedUntilItReadsAgainAndItsBytesAreKept)
{
    const std::string saved = R"({"message":"Hi","monsterStats":{"properties":{"LifeStage":3}},"numberOfGamesPlayed":5})";
    const auto path = (storage / fileName).string();
    const std::string unread = "Could not read " + path +
                               ": Permission denied; the file stays as it is until it can be read and its bytes are kept";
    writeStored(fileName, saved);
    {
        UnreadableFile refused(storage / fileName);
        EXPECT_FALSE(load());
        // Two saves are tried while the file is unreadable. Neither may touch it, and together
        // with the load they give one diagnostic, not three.
        RemoteSaveData::saveData();
        RemoteSaveData::saveData();
    }
    EXPECT_EQ(RemoteSaveData::numberOfGamesPlayed, 0) << "the game plays on with a fresh record";
    EXPECT_EQ(readStored(fileName), saved);
    EXPECT_EQ(platform::Diagnostics::lines(), Texts{unread});
    EXPECT_TRUE(reload());
    EXPECT_EQ(RemoteSaveData::numberOfGamesPlayed, 5);

    // Read again only by the next save: its bytes go aside first.
    platform::Diagnostics::clear();
    record.reset();
    // A new instance is needed because the reload above has set the counter to 5, while the save
    // below is expected to write the initial record.
    record = std::make_unique<RemoteSaveData>();
    {
        UnreadableFile refused(storage / fileName);
        EXPECT_FALSE(load());
    }
    // This save finds the file readable again. It does not merge the old progress: it puts those
    // bytes into the copy and writes the record the game has been playing on with.
    RemoteSaveData::saveData();
    EXPECT_EQ(readStored(fileName + ".corrupt-1"), saved);
    EXPECT_EQ(readStored(fileName), initialRecord);
    EXPECT_EQ(platform::Diagnostics::lines(),
              (Texts{unread, path + " can be read again; its bytes are kept in " + path + ".corrupt-1"}));
    RemoteSaveData::saveData();
    EXPECT_FALSE(stored(fileName + ".corrupt-2"));
    // Two entries are right here, the record and its one copy.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage), {}), 2) << "no temporary file is left";
}

// A folder where the file should be is no empty file: nothing is copied, and
// the writes that cannot replace it are reported once.
TEST_F(RemoteSaveDataTest, AFolderInPlaceOfTheFileIsReportedAndNeverCopied)
{
    // The inner folder keeps the outer one from being empty, so it could not simply be deleted
    // either.
    std::filesystem::create_directories(storage / fileName / "inside");
    EXPECT_FALSE(load());
    RemoteSaveData::saveData();
    RemoteSaveData::saveData();
    const auto path = (storage / fileName).string();
    EXPECT_EQ(platform::Diagnostics::lines(),
              (Texts{path + " is a folder, not a file; the game goes on without it",
                     "Could not replace " + path + ": Is a directory; the file stays as it was"}));
    EXPECT_FALSE(stored(fileName + ".corrupt-1"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage), {}), 1) << "no temporary file is left";
}

TEST_F(RemoteSaveDataTest, ANanStatIsWrittenAsNull)
{
    // JSON has no form for NaN or infinity. Both are written as null, so the file still parses at
    // the next start.
    RemoteSaveData::monsterStats["properties"]["Fun"] = std::nan("");
    RemoteSaveData::monsterStats["properties"]["Rest"] = INFINITY;
    RemoteSaveData::saveData();
    EXPECT_NE(readStored(fileName).find(R"("properties":{"Fun":null,"Rest":null})"), std::string::npos);
    EXPECT_TRUE(reload());
    EXPECT_TRUE(RemoteSaveData::monsterStats["properties"]["Fun"].is_null());
}

TEST_F(RemoteSaveDataTest, ClearingTheCreatureKeepsMedalsCountersMessageAndPlaylist)
{
    writeStored(fileName, R"({"message":"Hey","achievements":["Hero"],"scene":"Cave","monsterStats":{"properties":{}},)"
                          R"("adventureBoardList":["#Sea"],"numberOfGamesPlayed":4,"numberOfGamesFinished":2,)"
                          R"("currentPlayList":"Night"})");
    EXPECT_TRUE(load());
    Config::PublicStartingVenue = "Nest"; // the venue of the moment, not of creation
    RemoteSaveData::clearMonsterData();
    RemoteSaveData::saveData();
    // Clearing resets three fields, the scene, the creature and the board list; the other five
    // must come through unchanged.
    EXPECT_EQ(readStored(fileName),
              R"({"message":"Hey","achievements":["Hero"],"scene":"Nest","monsterStats":{},"adventureBoardList":[],)"
              R"("numberOfGamesPlayed":4,"numberOfGamesFinished":2,"currentPlayList":"Night"})");
}

TEST_F(RemoteSaveDataTest, GarbageNeverThrowsAndEveryFailedFileIsKept)
{
    // Random bytes, and valid records cut or with a byte changed.
    const std::string valid = R"({"message":"Hi","achievements":["Hero"],"scene":"Cave","monsterStats":)"
                              R"({"properties":{"Fun":1},"items":["Bed"]},"adventureBoardList":["#Sea"],)"
                              R"("numberOfGamesPlayed":1,"numberOfGamesFinished":0,"currentPlayList":""})";
    // The fixed seed makes the engine's numbers repeat, but the standard leaves the distribution's
    // results to each library, so a failing text is best taken from the trace.
    std::mt19937 random(5);
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    int copies = 0;
    for (int i = 0; i < 200; ++i) {
        std::string text;
        if (i % 3 == 0) {
            // The lengths run from 0 to 39, so the empty file can occur among the random ones.
            text.resize(pick(40));
            for (auto& c : text)
                c = static_cast<char>(pick(256));
        } else if (i % 3 == 1) {
            // The prefix may be as long as the whole record, in which case the load succeeds.
            text = valid.substr(0, pick(valid.size() + 1));
        } else {
            text = valid;
            text[pick(text.size())] = "{}[]\",:0-eE \xff"[pick(13)];
        }
        SCOPED_TRACE(testing::PrintToString(text));
        writeStored(fileName, text);
        bool loaded = true;
        ASSERT_NO_THROW(loaded = reload());
        if (!loaded) {
            ++copies;
            // The folder is not emptied between rounds, so the number of the newest copy equals
            // the count of failed loads so far. Checking the next number as well shows that a file
            // which loads adds none.
            EXPECT_EQ(readStored(fileName + ".corrupt-" + std::to_string(copies)), text);
        }
        EXPECT_FALSE(stored(fileName + ".corrupt-" + std::to_string(copies + 1)));
    }
    // Makes sure that the loop really exercised failures: over half of the 200 texts have to be
    // refused.
    EXPECT_GT(copies, 100);
}

TEST_F(RemoteSaveDataTest, AFileNestedTooDeepFailsTheLoadInsteadOfTheWrite)
{
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    writeStored(fileName, R"({"monsterStats":{"pet":)" + nested(200) + "}}");
    // A depth of 200 must still load and come back unchanged, so the limit lies somewhere between
    // that and the 100000 used below.
    EXPECT_TRUE(load());
    EXPECT_EQ(RemoteSaveData::monsterStats["pet"].dump(), nested(200));

    // Writing this back would exhaust the stack; it is kept aside unread.
    const std::string deep = R"({"monsterStats":{"pet":)" + nested(100000) + "}}";
    writeStored(fileName, deep);
    EXPECT_FALSE(load());
    EXPECT_EQ(readStored(fileName + ".corrupt-1"), deep);
    // This load runs on the same instance, so the creature from the first file is still held, and
    // it is what the rewritten file contains.
    EXPECT_NE(readStored(fileName).find(R"("monsterStats":{"pet":)" + nested(200) + "}"), std::string::npos);
}

TEST_F(RemoteSaveDataTest, TheCreatureIsCopiedOnlyOutOfTheIntroAndKeepsWhatItDoesNotOwn)
{
    writeStored(fileName, R"({"monsterStats":{"properties":{"Fun":5},"items":["Rug"],"pet":{"name":"Rex"},)"
                          R"("creatureArt":["legs/a.png"]}})");
    EXPECT_TRUE(load());
    // A copy, so it keeps the state as loaded while the static field changes below.
    const auto loaded = RemoteSaveData::monsterStats;

    Creature creature;
    creature.set("Fun", 60);
    creature.ownedItems.push_back(std::make_shared<Item>("Bed", "Beds"));
    RemoteSaveData::storeMonsterData(creature);
    EXPECT_EQ(RemoteSaveData::monsterStats, loaded); // still in the intro

    creature.ownedItems.push_back(std::make_shared<Item>("Hat", "Hats"));
    creature.set("LifeStage", 1);
    // Bound as a reference to the static field, so it shows each later store. Fun is already 60
    // here without another call to storeMonsterData: setting LifeStage to 1 has stored the
    // creature.
    const auto& saved = RemoteSaveData::monsterStats;
    EXPECT_EQ(saved["properties"]["Fun"], 60);
    EXPECT_EQ(saved["properties"]["LifeStage"], 1);
    EXPECT_EQ(saved["properties"].size(), creature.properties.size());
    EXPECT_EQ(saved["items"], loaded["items"]) << "the saved items stay until the creature is given its own";
    // Until this flag is set the creature's own list may be incomplete, and storing it would
    // replace the saved "Rug". Once it is set, "Bed" and "Hat" take its place.
    creature.itemsGiven = true;
    RemoteSaveData::storeMonsterData(creature);
    EXPECT_EQ(saved["items"], Json::parse(R"(["Bed","Hat"])"));
    EXPECT_EQ(saved["pet"], loaded["pet"]);
    EXPECT_EQ(saved["creatureArt"], loaded["creatureArt"]); // no art yet: the old parts stay

    creature.set("Weird", std::nan(""));
    RemoteSaveData::saveData();
    const auto text = readStored(fileName);
    EXPECT_NE(text.find(R"("Fun":60,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Weird":null)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("pet":{"name":"Rex"})"), std::string::npos) << text;

    EXPECT_TRUE(reload());
    // A creature takes its stats from the loaded record when it is constructed, so it has to be
    // made after the reload. The NaN that was saved as null comes back as 0.
    Creature restored;
    EXPECT_EQ(restored.fetch("Weird"), 0);
    EXPECT_EQ(restored.fetch("Fun"), 60);
    EXPECT_EQ(RemoteSaveData::monsterStats["pet"], loaded["pet"]);
}
