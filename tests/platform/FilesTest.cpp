/*
 * Covers the ways the game reaches files: text loaded on a later turn, assets found by id under
 * one root, and saves written to the storage folder. Ids that would leave the tree or hold a NUL
 * byte are put through the picture, sound, text and loader calls, and must yield nothing and be
 * reported once. The storage tests make writes fail, collide or race, then check that the old
 * content survives and that no temporary file stays behind.
 */
#include "support/GameTest.h"

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/BitmapData.h"
#include "platform/Diagnostics.h"
#include "platform/PictureCache.h"
#include "platform/Storage.h"
#include "platform/TextLoader.h"
#include "support/BrokenStorage.h"
#include "support/ErrorOf.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

using namespace platform;

namespace {

// Everything in the folder but the given file.
std::vector<std::string> othersIn(const std::filesystem::path& folder, const std::string& file)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != file)
            names.push_back(entry.path().filename().string());
    return names;
}

} // namespace

class FilesTest : public GameTest {};

TEST_F(FilesTest, TextLoaderAnswersOnALaterTurn)
{
    writeBesideApp("content/a.txt", "hello\r\n");
    std::string text, error;
    TextLoader::load("content/a.txt", [&](const std::string& t) { text = t; }, [&](const std::string& e) { error = e; });
    // Still empty right after the call: the answer comes on a turn of the loop, so a caller can
    // finish its own setup first.
    EXPECT_EQ(text, "");
    advance(0);
    EXPECT_EQ(text, "hello\r\n");
    TextLoader::load("content/missing.txt", [&](const std::string& t) { text = t; }, [&](const std::string& e) { error = e; });
    advance(0);
    // The error text holds the address as the caller gave it.
    EXPECT_NE(error.find("content/missing.txt"), std::string::npos);
}

TEST_F(FilesTest, ACancelledLoadNeverAnswers)
{
    writeBesideApp("a.txt", "x");
    bool answered = false;
    // The load returns a loop task id, so cancelling that task silences both the success and the
    // failure callback.
    const auto task = TextLoader::load("a.txt", [&](const std::string&) { answered = true; }, [&](const std::string&) { answered = true; });
    EventLoop::instance().cancel(task);
    advance(10);
    EXPECT_FALSE(answered);
}

TEST_F(FilesTest, AssetsAreFoundByIdUnderTheRoot)
{
    writeAsset("config/x.json", "{}");
    EXPECT_TRUE(Assets::exists("config/x.json"));
    EXPECT_FALSE(Assets::exists("config/y.json"));
    // A folder is not an asset, even though the path is there.
    EXPECT_FALSE(Assets::exists("config"));
    EXPECT_EQ(Assets::readText("config/x.json"), "{}");
    EXPECT_EQ(Assets::readText("config/y.json"), std::nullopt);
}

TEST_F(FilesTest, IdsThatLeadOutOfTheTreeLoadNothingAndAreReportedOnceByName)
{
    // A picture, a sound and a text beside the asset tree and the application.
    ASSERT_TRUE(BitmapData(2, 2).savePNG(root / "x.png"));
    std::ofstream(root / "x.mp3", std::ios::binary) << "300";
    std::ofstream(root / "x.json", std::ios::binary) << "{}";
    std::ofstream(root / "x.txt", std::ios::binary) << "beside the application";
    // Counts log lines that hold the id in quotes. The quotes keep an id from matching inside a
    // longer one, as ../x.png would inside ./../x.png.
    const auto reports = [](const std::string& id) {
        return std::count_if(Diagnostics::lines().begin(), Diagnostics::lines().end(), [&](const std::string& line) {
            return line.find("\"" + id + "\"") != std::string::npos;
        });
    };
    // Four routes to the same files: straight up, down and up again, up after a dot, and an
    // absolute path.
    for (const std::string& stem : {std::string("../x"), std::string("img/../../x"), std::string("./../x"), (root / "x").string()}) {
        Diagnostics::clear();
        const std::string picture = stem + ".png", sound = stem + ".mp3", text = stem + ".json", address = stem + ".txt";
        // The second round repeats the same calls, so a report made for each attempt would push
        // the count above 1.
        for (int time = 0; time < 2; ++time) {
            PictureCache::decodeAhead({picture});
            EXPECT_FALSE(PictureCache::get(picture)) << picture;
            EXPECT_FALSE(PictureCache::has(picture)) << picture;
            EXPECT_FALSE(Assets::exists(picture)) << picture;
            EXPECT_FALSE(Audio::sound(sound)) << sound;
            EXPECT_EQ(Assets::readText(text), std::nullopt) << text;
            // Optional values tell a callback that never ran from one that ran with an empty text.
            std::optional<std::string> read, failed;
            TextLoader::load(address, [&](const std::string& t) { read = t; }, [&](const std::string& e) { failed = e; });
            advance(0);
            EXPECT_EQ(read, std::nullopt) << address;
            EXPECT_TRUE(failed) << address;
        }
        for (const std::string& id : {picture, sound, text, address})
            EXPECT_EQ(reports(id), 1) << id;
    }
    // A climb that stays inside is an ordinary id.
    writeAsset("inside.json", "[]");
    writeAsset("config/x.json", "{}");
    // The step up cancels the folder before it, so the id resolves to a file at the top of the
    // tree and needs no report.
    EXPECT_EQ(Assets::readText("config/../inside.json"), "[]");
    EXPECT_EQ(reports("config/../inside.json"), 0);
}

// The system ends a file name at its first NUL: "..\0/x" is judged as a
// name inside the tree but opens the folder above it.
TEST_F(FilesTest, IdsHoldingANulByteLoadNothingAndAreReportedEscaped)
{
    ASSERT_TRUE(BitmapData(2, 2).savePNG(root / "x.png"));
    std::ofstream(root / "x.json", std::ios::binary) << "{}";
    writeAsset("img/a.png", "");
    using namespace std::string_literals;
    const struct {
        std::string id, shown;
    } cases[] = {
        {"../../..\0"s, R"("../../..\u0000")"},
        {"..\0"s, R"("..\u0000")"},
        {"..\0/x.png"s, R"("..\u0000/x.png")"},
        {"img/a.png\0.mp3"s, R"("img/a.png\u0000.mp3")"},
    };
    for (const auto& c : cases) {
        Diagnostics::clear();
        for (int time = 0; time < 2; ++time) {
            EXPECT_EQ(Assets::pathOf(c.id), std::nullopt) << c.shown;
            EXPECT_TRUE(PictureCache::picturesIn(c.id).empty()) << c.shown;
            EXPECT_FALSE(PictureCache::get(c.id)) << c.shown;
            EXPECT_FALSE(Assets::exists(c.id)) << c.shown;
            EXPECT_FALSE(Audio::sound(c.id)) << c.shown;
            EXPECT_EQ(Assets::readText(c.id), std::nullopt) << c.shown;
            std::optional<std::string> read, failed;
            TextLoader::load(c.id, [&](const std::string& t) { read = t; }, [&](const std::string& e) { failed = e; });
            advance(0);
            EXPECT_EQ(read, std::nullopt) << c.shown;
        }
        // Once for the tree, once for the folder of the application.
        const auto& lines = Diagnostics::lines();
        // The id is tried under both folders, so it gets one line naming each, and two rounds of
        // calls must not add to that.
        for (const auto& folder : {assets, application})
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [&](const std::string& line) {
                                        return line.find(c.shown) != std::string::npos &&
                                               line.find(folder.string()) != std::string::npos;
                                    }),
                      1)
                << c.shown << " in " << folder;
        // The escaped form must replace the raw byte, which could cut the line short wherever it
        // is handled as a C string.
        for (const auto& line : lines)
            EXPECT_EQ(line.find('\0'), std::string::npos) << c.shown;
    }
}

TEST_F(FilesTest, WritesReplaceTheWholeFileAndLeaveNoTemporary)
{
    const auto file = Storage::folder() / "f.txt";
    Storage::writeAtomically(file, "a longer text");
    // Shorter than the first text, so writing over the old file without cutting it would leave a
    // tail behind.
    Storage::writeAtomically(file, "short");
    EXPECT_EQ(Storage::read(file), "short");
    // One entry in the folder means that no temporary file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Storage::folder()), {}), 1);
    // A missing file is an empty optional, not an error and not an empty text.
    EXPECT_EQ(Storage::read(Storage::folder() / "none.txt"), std::nullopt);
}


TEST_F(FilesTest, AFailedWriteNamesTheFileAndTheReasonAndLeavesTheOldFileAndNoTemporary)
{
    const auto file = Storage::folder() / "f.txt";
    const auto folder = Storage::folder() / "folder.txt";
    Storage::writeAtomically(file, "old");
    // A folder that is not empty stands at the target path, so the final rename cannot succeed.
    std::filesystem::create_directories(folder / "inside");
    {
        // Writes fail while this object lives. The block ends it before the later steps, which
        // need a working disk.
        FullDisk full;
        EXPECT_EQ(errorOf([&] { Storage::writeAtomically(file, "new"); }),
                  "Could not write " + file.string() + ": File too large");
        EXPECT_EQ(errorOf([&] { Storage::writeNew(Storage::folder() / "g.txt", "new"); }),
                  "Could not write " + (Storage::folder() / "g.txt").string() + ": File too large");
    }
    EXPECT_EQ(Storage::read(file), "old");
    // The temporary file is written whole before the rename finds a folder.
    EXPECT_EQ(errorOf([&] { Storage::writeAtomically(folder, "new"); }),
              "Could not replace " + folder.string() + ": Is a directory");
    // With the blocking folder set aside, only the old file may remain: no g.txt from the failed
    // new file and no temporary from the failed replacement.
    EXPECT_EQ(othersIn(Storage::folder(), "folder.txt"), std::vector<std::string>{"f.txt"});
    {
        // For the length of this block the storage path is a file, so nothing can be opened
        // beneath it. The check after the block finds the old content in place again.
        FileInPlaceOfFolder blocked(Storage::folder());
        EXPECT_EQ(errorOf([&] { Storage::writeAtomically(file, "new"); }),
                  "Could not write " + file.string() + ": Not a directory");
        EXPECT_EQ(Storage::read(file), std::nullopt) << "nothing can stand there";
    }
    EXPECT_EQ(Storage::read(file), "old");
}

TEST_F(FilesTest, AFolderWhereAFileShouldBeIsNotReadAsAnEmptyFile)
{
    const auto folder = Storage::folder() / "f.txt";
    std::filesystem::create_directory(folder);
    // Unlike a missing file, this is an error. Read as empty, a folder could pass for a save
    // without content.
    EXPECT_EQ(errorOf([&] { Storage::read(folder); }), folder.string() + " is a folder, not a file");
}

TEST_F(FilesTest, ANewFileNeverReplacesOneThatIsThere)
{
    const auto file = Storage::folder() / "copy.txt";
    EXPECT_TRUE(Storage::writeNew(file, "first"));
    // The result tells the caller that the name is taken, without an exception and without
    // touching the content.
    EXPECT_FALSE(Storage::writeNew(file, "second"));
    EXPECT_EQ(Storage::read(file), "first");
    EXPECT_EQ(othersIn(Storage::folder(), "copy.txt"), std::vector<std::string>{});
}

// Two copies of the game saving into one folder at once: whoever renames last
// wins, and nobody ever finds a cut or mixed file.
TEST_F(FilesTest, TwoWritersAtOnceNeverLeaveACutFile)
{
    const auto file = Storage::folder() / "p.txt";
    // One text has 5002 characters and the other 4, so a cut or mixed file matches neither.
    const std::string texts[] = {"{" + std::string(5000, 'a') + "}", "{bb}"};
    // Written before the threads start, so the reader has no moment at which a missing file would
    // be right.
    Storage::writeAtomically(file, texts[1]);
    // Set to 2 before either thread exists, so the reading loop cannot end because a writer has
    // not started yet.
    std::atomic<int> running = 2;
    std::atomic<int> failures = 0;
    auto writer = [&](const std::string& text) {
        for (int i = 0; i < 1500; ++i) {
            // An exception that left the thread function would end the whole program, so failures
            // are counted and checked after the join.
            try {
                Storage::writeAtomically(file, text);
            } catch (const std::exception&) {
                ++failures;
            }
        }
        --running;
    };
    std::thread first(writer, texts[0]), second(writer, texts[1]);
    int checks = 0, cut = 0;
    // The second condition gives at least one read even if both writers finish before the loop is
    // reached.
    while (running > 0 || checks == 0) {
        const auto now = Storage::read(file);
        ++checks;
        // Adds 1 for a read that matches neither text. An empty optional matches neither, so a
        // file that vanishes for a moment counts as well.
        cut += now != texts[0] && now != texts[1];
    }
    first.join();
    second.join();
    EXPECT_EQ(cut, 0) << "of " << checks << " checks";
    EXPECT_EQ(failures, 0);
    const auto last = Storage::read(file);
    // Which writer comes last is a matter of timing, so either text is right.
    EXPECT_TRUE(last == texts[0] || last == texts[1]);
    EXPECT_EQ(othersIn(Storage::folder(), "p.txt"), std::vector<std::string>{});
}
