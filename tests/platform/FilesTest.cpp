#include "support/GameTest.h"

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/BitmapData.h"
#include "platform/Diagnostics.h"
#include "platform/PictureCache.h"
#include "platform/Storage.h"
#include "platform/TextLoader.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

using namespace platform;

class FilesTest : public GameTest {};

TEST_F(FilesTest, TextLoaderAnswersOnALaterTurn)
{
    writeBesideApp("content/a.txt", "hello\r\n");
    std::string text, error;
    TextLoader::load("content/a.txt", [&](const std::string& t) { text = t; }, [&](const std::string& e) { error = e; });
    EXPECT_EQ(text, "");
    advance(0);
    EXPECT_EQ(text, "hello\r\n");
    TextLoader::load("content/missing.txt", [&](const std::string& t) { text = t; }, [&](const std::string& e) { error = e; });
    advance(0);
    EXPECT_NE(error.find("content/missing.txt"), std::string::npos);
}

TEST_F(FilesTest, ACancelledLoadNeverAnswers)
{
    writeBesideApp("a.txt", "x");
    bool answered = false;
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
    const auto reports = [](const std::string& id) {
        return std::count_if(Diagnostics::lines().begin(), Diagnostics::lines().end(), [&](const std::string& line) {
            return line.find("\"" + id + "\"") != std::string::npos;
        });
    };
    for (const std::string& stem : {std::string("../x"), std::string("img/../../x"), std::string("./../x"), (root / "x").string()}) {
        Diagnostics::clear();
        const std::string picture = stem + ".png", sound = stem + ".mp3", text = stem + ".json", address = stem + ".txt";
        for (int time = 0; time < 2; ++time) {
            PictureCache::decodeAhead({picture});
            EXPECT_FALSE(PictureCache::get(picture)) << picture;
            EXPECT_FALSE(PictureCache::has(picture)) << picture;
            EXPECT_FALSE(Assets::exists(picture)) << picture;
            EXPECT_FALSE(Audio::sound(sound)) << sound;
            EXPECT_EQ(Assets::readText(text), std::nullopt) << text;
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
    EXPECT_EQ(Assets::readText("config/../inside.json"), "[]");
    EXPECT_EQ(reports("config/../inside.json"), 0);
}

TEST_F(FilesTest, WritesReplaceTheWholeFileAndLeaveNoTemporary)
{
    const auto file = Storage::folder() / "f.txt";
    Storage::writeAtomically(file, "a longer text");
    Storage::writeAtomically(file, "short");
    EXPECT_EQ(Storage::read(file), "short");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Storage::folder()), {}), 1);
    EXPECT_EQ(Storage::read(Storage::folder() / "none.txt"), std::nullopt);
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldFile)
{
    const auto file = Storage::folder() / "f.txt";
    Storage::writeAtomically(file, "old");
    // A folder where the temporary file must go makes the write fail, even for root.
    std::filesystem::create_directory(Storage::folder() / ".f.txt.tmp");
    EXPECT_THROW(Storage::writeAtomically(file, "new"), std::exception);
    EXPECT_EQ(Storage::read(file), "old");
}
