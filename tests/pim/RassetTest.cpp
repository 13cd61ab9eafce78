/*
 * Checks how a manifest of asset ids fills the picture and sound repositories, and how lookups
 * fall back from these to the packaged assets. A test writes small files, calls newRepo or
 * appendRepo and then flushes the event loop, because the fill finishes on a later turn. The files
 * are marked so that a result tells its source: a picture by its side, a sound by the number
 * written in it. The repositories are static and outlive a single Rasset, while the completion
 * callback is handed to newRepo.
 */
#include "support/GameTest.h"

#include "pim/Manifest.h"
#include "pim/Rasset.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/BitmapData.h"
#include "platform/Diagnostics.h"
#include "platform/EventLoop.h"
#include "platform/FakeAudio.h"
#include "platform/Sound.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

namespace {

using Ids = std::vector<std::string>;

class RassetTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // With the fake installed a sound's length is the number its file contains, so a file
        // holding 700 gives a length of 700.
        audio = &platform::FakeAudio::install();
    }

    // A picture of side `size`, so a test can tell which file answered.
    static void writePicture(const std::filesystem::path& file, int size)
    {
        std::filesystem::create_directories(file.parent_path());
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(platform::BitmapData(size, size).savePNG(file));
    }

    static void writeText(const std::filesystem::path& file, const std::string& text)
    {
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps CR LF as written on every platform. The stream is a temporary, so the
        // file is flushed and closed by the end of the statement and can be read at once.
        std::ofstream(file, std::ios::binary) << text;
    }

    // Works for either repository whatever its values are, and the sorted set makes comparisons
    // independent of the container's order.
    static std::set<std::string> keys(const auto& repo)
    {
        std::set<std::string> found;
        for (const auto& [id, value] : repo)
            found.insert(id);
        return found;
    }

    void flush() { platform::EventLoop::instance().flush(); }

    platform::FakeAudio* audio = nullptr;
    pim::Rasset rasset;
    int completions = 0;
    // The callback captures the fixture, so it must not run after the test has ended.
    std::function<void()> counted = [this] { ++completions; };
};

} // namespace

TEST(ManifestTest, ListsTheIdsOfItsCrLfLinesInFileOrder)
{
    // Blanks around an entry are trimmed and blanks inside it stay. Empty lines are dropped, and
    // so are lines starting with #, even when indented.
    const struct {
        const char* text;
        Ids ids;
    } cases[] = {
        {"img/a.png\r\n\r\n# a note\r\n  audio/b.mp3  ", {"img/a.png", "audio/b.mp3"}},
        {"\t# indented note\r\nimg/c.jpg\r\n\r\n", {"img/c.jpg"}},
        // Only CR LF separates lines: LF alone leaves one entry.
        {"img/a.png\naudio/b.mp3\nreadme\n", {"img/a.png\naudio/b.mp3\nreadme"}},
        {"img/a b.png \t\r\n", {"img/a b.png"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pim::Manifest::parse(c.text), c.ids) << c.text;
}

TEST_F(RassetTest, AManifestAnswersOnceOnALaterTurnAndWithNoneWhenItCannotBeRead)
{
    writeBesideApp("assets.txt", "img/a.png\r\naudio/b.mp3");
    std::vector<std::optional<Ids>> answers;
    auto record = [&](std::optional<Ids> ids) { answers.push_back(std::move(ids)); };
    pim::Manifest::read("assets.txt", record);
    pim::Manifest::read("missing.txt", record);
    // Neither answer may come from inside the call, not even the one for the missing file, so a
    // caller can finish its own set-up first.
    EXPECT_TRUE(answers.empty());
    flush();
    ASSERT_EQ(answers.size(), 2u);
    // The answers arrive in the order of the calls. A file that cannot be read gives no list at
    // all, which differs from the empty list of an empty manifest.
    EXPECT_EQ(answers[0], (Ids{"img/a.png", "audio/b.mp3"}));
    EXPECT_EQ(answers[1], std::nullopt);
    // More time passes to show that neither callback comes a second time.
    advance(1000);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(RassetTest, GetSoundPrefersTheRepositoryThenThePackage)
{
    writeAsset("audio/Click.mp3", "300");
    // No repository holds the id yet, so the packaged sound answers, and it is the very object
    // that Audio gives out.
    EXPECT_EQ(pim::Rasset::getSound("audio/Click.mp3"), platform::Audio::sound("audio/Click.mp3"));
    EXPECT_EQ(pim::Rasset::getSound("audio/Missing.mp3"), nullptr);

    writeBesideApp("audio/Click.mp3", "700");
    writeBesideApp("assets.txt", "audio/Click.mp3");
    rasset.newRepo("assets.txt", counted);
    flush();
    const auto fromRepo = pim::Rasset::getSound("audio/Click.mp3");
    ASSERT_NE(fromRepo, nullptr);
    // The id now exists in both places, and 700 instead of 300 shows that the repository is asked
    // first.
    EXPECT_EQ(fromRepo->length(), 700);
    EXPECT_EQ(pim::Rasset::getSound("audio/Missing.mp3"), nullptr);
}

TEST_F(RassetTest, GetBitmapDataFallsBackToJpegThenTo404)
{
    // The size tells which file answered: 1 is the png, 2 the jpg and 9 the 404 picture. An id
    // ending in png or PNG is tried with .jpg next, so img/X.PNG finds img/X.jpg. Without a 404
    // picture the result is null, counted here as 0.
    const struct {
        std::vector<std::pair<std::string, int>> packaged;
        const char* id;
        int size; // 0: none
    } cases[] = {
        {{{"img/x.png", 1}, {"img/x.jpg", 2}, {"img/404.png", 9}}, "img/x.png", 1},
        {{{"img/x.jpg", 2}, {"img/404.png", 9}}, "img/x.png", 2},
        {{{"img/X.jpg", 2}, {"img/404.png", 9}}, "img/X.PNG", 2},
        {{{"img/x.jpg", 2}, {"img/404.png", 9}}, "img/x.jpg", 2},
        {{{"img/404.png", 9}}, "img/x.png", 9},
        {{{"img/x.jpg", 2}, {"img/404.png", 9}}, "img/x.gif", 9}, // no other name for other endings
        {{}, "img/x.png", 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets a tree of its own, so a picture written for an earlier one cannot answer.
        const auto tree = root / ("tree" + std::to_string(n++));
        platform::Assets::setRoot(tree);
        for (const auto& [id, size] : c.packaged)
            writePicture(tree / id, size);
        const auto picture = pim::Rasset::getBitmapData(c.id);
        EXPECT_EQ(picture ? picture->width() : 0, c.size) << c.id << " in " << tree;
    }
}

TEST_F(RassetTest, AnUnreadableManifestFillsFromTheInstallationsFolders)
{
    // An installation below a folder named "audio" still gives ids from its own folders.
    const auto install = root / "audio" / "game";
    platform::Assets::setApplicationFolder(install);
    writePicture(install / "img/a.png", 3);
    writePicture(install / "img/deep/b c.jpg", 4);
    writeText(install / "audio/Song.mp3", "1000");
    // This file is in a scanned folder but has the wrong ending, and the picture under "other" has
    // a right ending in a folder that is not scanned. Neither may turn up in the repositories.
    writeText(install / "audio/notes.txt", "not an asset");
    writePicture(install / "other/d.png", 5);
    // The packaged picture shares its id with one in the installation. Its side of 1 against 3
    // shows below which of them was taken.
    writePicture(assets / "img/a.png", 1);

    rasset.newRepo("missing.txt", counted);
    EXPECT_EQ(completions, 0);
    flush();
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(pim::Rasset::artRepo && pim::Rasset::soundRepo);
    EXPECT_EQ(keys(*pim::Rasset::artRepo), (std::set<std::string>{"img/a.png", "img/deep/b c.jpg"}));
    EXPECT_EQ(keys(*pim::Rasset::soundRepo), (std::set<std::string>{"audio/Song.mp3"}));
    EXPECT_EQ(pim::Rasset::getBitmapData("img/a.png")->width(), 3);
    EXPECT_EQ(pim::Rasset::getSound("audio/Song.mp3")->length(), 1000);
    EXPECT_FALSE(rasset.manifestList);
}

TEST_F(RassetTest, ANewRepoOfOnlyOtherFilesEndsAtOnceWithEmptyRepositories)
{
    writePicture(application / "img/a.png", 2);
    writeBesideApp("first.txt", "img/a.png");
    writeBesideApp("texts.txt", "a.txt\r\nnotes/b.txt\r\n");
    rasset.newRepo("first.txt", counted);
    flush();
    // The first fill has to leave something behind, or the emptying by the second one would prove
    // nothing.
    ASSERT_EQ(pim::Rasset::artRepo->size(), 1u);

    rasset.newRepo("texts.txt", counted);
    EXPECT_TRUE(pim::Rasset::artRepo->empty()); // dropped at once
    flush();
    // The second manifest names no picture and no sound, yet its callback must still come, since a
    // caller may be waiting for it.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(pim::Rasset::artRepo->empty());
    EXPECT_TRUE(pim::Rasset::soundRepo->empty());
}

TEST_F(RassetTest, AppendRepoKeepsWhatIsHeldAndHasNoCallbackOfItsOwn)
{
    writePicture(application / "img/a.png", 2);
    writeBesideApp("audio/b.mp3", "500");
    writeBesideApp("pictures.txt", "img/a.png");
    writeBesideApp("sounds.txt", "audio/b.mp3");
    rasset.newRepo("pictures.txt", counted);
    flush();
    rasset.appendRepo("sounds.txt");
    flush();
    // Still 1: the append does not call again the callback that the earlier newRepo was given.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(keys(*pim::Rasset::artRepo), (std::set<std::string>{"img/a.png"}));
    EXPECT_EQ(keys(*pim::Rasset::soundRepo), (std::set<std::string>{"audio/b.mp3"}));

    // Before any newRepo, an append fills repositories of its own.
    pim::Rasset::artRepo.reset();
    pim::Rasset::soundRepo.reset();
    pim::Rasset other;
    other.appendRepo("sounds.txt");
    flush();
    EXPECT_EQ(keys(*pim::Rasset::soundRepo), (std::set<std::string>{"audio/b.mp3"}));
}

TEST_F(RassetTest, APictureThatFailsStopsTheFillForGood)
{
    // Strict handling is switched off for a test that causes an error on purpose and then reads it
    // from the recorded lines.
    platform::Diagnostics::setStrict(false);
    writeBesideApp("img/bad.png", "no picture");
    writePicture(application / "img/good.png", 2);
    // The bad picture is listed first, so the good one missing from the repository shows that the
    // fill stopped there.
    writeBesideApp("assets.txt", "img/bad.png\r\nimg/good.png");
    rasset.newRepo("assets.txt", counted);
    flush();
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(pim::Rasset::artRepo->empty());
    ASSERT_EQ(platform::Diagnostics::lines().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the wording of the error after it is left open.
    EXPECT_EQ(platform::Diagnostics::lines()[0].rfind(
                  "IO Error: Failed to load supplied manifest filename: img/bad.png Error Was: ", 0),
              0u)
        << platform::Diagnostics::lines()[0];

    // The failed fill still counts as running, so the same object turns away a second newRepo, and
    // neither callback ever comes.
    rasset.newRepo("assets.txt", counted);
    flush();
    ASSERT_EQ(platform::Diagnostics::lines().size(), 2u);
    EXPECT_EQ(platform::Diagnostics::lines()[1], "File currently in use");
    EXPECT_EQ(completions, 0);
}

TEST_F(RassetTest, AManifestIdThatLeadsOutOfTheInstallationLoadsNothingAndIsReported)
{
    // Real files lie at the outside targets, so an empty result means the ids were refused and not
    // merely that nothing was found.
    writePicture(root / "out.png", 3);
    writeText(root / "out.mp3", "400");
    writePicture(application / "img/a.png", 2);
    const std::string absolute = (root / "out.png").string();
    // The ids lead out in three ways: by a leading "..", by climbing back past the start from
    // inside img, and by an absolute path. The good id comes last to show that the fill gets
    // beyond them.
    writeBesideApp("assets.txt", "../out.png\r\nimg/../../out.mp3\r\n" + absolute + "\r\nimg/a.png");
    rasset.newRepo("assets.txt", counted);
    flush();
    EXPECT_EQ(completions, 1) << "the fill goes on past them";
    EXPECT_EQ(keys(*pim::Rasset::artRepo), (std::set<std::string>{"img/a.png"}));
    EXPECT_TRUE(pim::Rasset::soundRepo->empty());
    const auto& lines = platform::Diagnostics::lines();
    ASSERT_EQ(lines.size(), 3u);
    // Each refused id must stand in quotes in some line; the order of the lines and the rest of
    // their wording are left open.
    for (const std::string& id : {std::string("../out.png"), std::string("img/../../out.mp3"), absolute})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.find("\"" + id + "\"") != std::string::npos; }))
            << id;
}

TEST_F(RassetTest, AFillWhileAnotherRunsIsRefused)
{
    platform::Diagnostics::setStrict(false);
    writePicture(application / "img/a.png", 2);
    writeBesideApp("assets.txt", "img/a.png");
    rasset.newRepo("assets.txt", counted);
    rasset.appendRepo("assets.txt"); // answers while the first fill loads its picture
    flush();
    ASSERT_EQ(platform::Diagnostics::lines().size(), 1u);
    EXPECT_EQ(platform::Diagnostics::lines()[0], "File currently in use");
    // The refused append leaves its one line, and the fill already running still ends with its
    // picture and a single callback.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(keys(*pim::Rasset::artRepo), (std::set<std::string>{"img/a.png"}));
}
