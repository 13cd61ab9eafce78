#include "support/GameTest.h"

#include "platform/Assets.h"
#include "platform/Storage.h"
#include "platform/TextLoader.h"

#include <cstdlib>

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
