/*
 * Checks how creature art comes about, from the JSON list of body types to the finished picture.
 * load() writes a monsters file, builds a CreatureArtBank and lets its delayed read run; the bank
 * then hands out part lists, which are paths below img/monsters. writePart() paints small part
 * pictures at such paths, and CreatureArt lays them over each other, crops the result and stands
 * it on its origin. The bank's tests need no pictures and the art's tests take hand-written lists,
 * so the two halves share just the path format.
 */
#include "support/ErrorOf.h"
#include "support/GameTest.h"

#include "creature/CreatureArt.h"
#include "creature/CreatureArtBank.h"
#include "pim/Rndm.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Sprite.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using Parts = std::vector<std::string>;

namespace {

// A filled rectangle in frame pixels, measured from the top left corner. The top byte of argb is
// the alpha, so 0xFF802000 is fully opaque.
struct Box {
    int x, y, width, height;
    std::uint32_t argb;
};

} // namespace

class CreatureArtTest : public GameTest {
protected:
    // A bank loaded from the given file text; the error of the load, if any.
    std::string load(const std::string& monsters)
    {
        writeAsset("config/monsters.json", monsters);
        // Reset here so that a test calling load() in a loop counts the completions of the latest
        // bank alone.
        completions = 0;
        bank = std::make_shared<CreatureArtBank>([this] { ++completions; });
        // The constructor does not read the file; the read runs inside advance(1), so a load error
        // surfaces there. An empty string means that nothing was thrown.
        return errorOf([this] { advance(1); });
    }

    // A part picture of the given frame size holding filled boxes.
    void writePart(const std::string& path, int width, int height, const std::vector<Box>& boxes)
    {
        // The frame starts out transparent, so the boxes alone decide what the art can crop to.
        platform::BitmapData picture(width, height, true, 0);
        for (const auto& box : boxes)
            picture.fillRect({double(box.x), double(box.y), double(box.width), double(box.height)}, box.argb);
        const auto file = assets / "img/monsters" / path;
        std::filesystem::create_directories(file.parent_path());
        // A fatal assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(picture.savePNG(file)) << path;
    }

    // The art must hold exactly one child, its bitmap. A child of another type makes the reference
    // cast throw std::bad_cast instead of yielding a null pointer.
    static const platform::Bitmap& picture(const CreatureArt& art)
    {
        EXPECT_EQ(art.numChildren(), 1u);
        return dynamic_cast<const platform::Bitmap&>(*art.getChildAt(0));
    }

    std::shared_ptr<CreatureArtBank> bank;
    int completions = 0;
};

TEST_F(CreatureArtTest, TheBankReadsBodyTypesInFileOrderOnceTheDelayHasPassed)
{
    // Blob lists its arms first and its legs last, the reverse of the drawing order checked below,
    // and two types have no parts at all.
    writeAsset("config/monsters.json", R"({
        "Baby": {"Bodies": {"baby/egg body.png": {"note": ""}}},
        "Blob": {"Arms": {"blob/fins.png": {}, "blob/claws.png": {}}, "Eyes": {"blob/one eye.png": {}},
                 "Bodies": {"blob/body.png": {}}, "Legs": {"blob/stumps.png": {}}},
        "Empty groups": {"Arms": {}, "Legs": {}},
        "No groups": {}
    })");
    bank = std::make_shared<CreatureArtBank>([this] { ++completions; });
    EXPECT_TRUE(bank->allBodies.empty());
    advance(0);
    EXPECT_EQ(completions, 0) << "the file is read 1 ms after the request";
    advance(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(bank->whenComplete) << "the completion is dropped after its call";
    ASSERT_EQ(bank->allBodies.size(), 4u);
    const BodyType& blob = bank->allBodies[1];
    EXPECT_EQ(blob.name, "Blob");
    // Fins before claws is the order of the file; sorted keys would put claws first.
    EXPECT_THAT(blob.arms, ElementsAre("blob/fins.png", "blob/claws.png"));
    EXPECT_THAT(blob.eyes, ElementsAre("blob/one eye.png"));
    EXPECT_THAT(blob.bodies, ElementsAre("blob/body.png"));
    EXPECT_THAT(blob.legs, ElementsAre("blob/stumps.png"));

    // Baby has one group with one picture, so the random draw has a single possible result.
    EXPECT_THAT(bank->randomMonsterling(), ElementsAre("baby/egg body.png"));
    EXPECT_THAT(bank->allBodies[1].generateMonster().front(), "blob/stumps.png")
        << "legs come first and arms last, whatever the order in the file";
    // This is a second, independent draw. Blob has two arm pictures, so either may come last.
    EXPECT_THAT(bank->allBodies[1].generateMonster().back(), ::testing::AnyOf("blob/fins.png", "blob/claws.png"));
    EXPECT_TRUE(bank->allBodies[2].generateMonster().empty());
    EXPECT_TRUE(bank->allBodies[3].generateMonster().empty());

    bank->kill();
    EXPECT_TRUE(bank->allBodies.empty());
    // A killed bank answers a request with the same message as one that has loaded no body types.
    EXPECT_EQ(errorOf([&] { bank->randomMonster(); }), "Monster file not initialized");
}

TEST_F(CreatureArtTest, BrokenOrIncompleteFilesFailWithTheirMessage)
{
    // The three error fields hold the message expected from the load, from randomMonsterling() and
    // from randomMonster(). An empty string stands for no error.
    struct Case {
        const char* what;
        const char* file;
        const char* loadError;
        const char* monsterlingError;
        const char* adultError;
    };
    // A type without groups still counts as present: {"Baby": {}} serves monsterlings with an
    // empty list and fails just for adults. Where the load itself fails, both requests report an
    // uninitialized bank, even if a valid type stands earlier in the file, as Blob does in the
    // list-of-paths case.
    const Case cases[] = {
        {"a group key in lower case", R"({"Baby": {"bodies": {"b.png": {}}}})",
         "Unknown tag in monsters file: bodies (in body type Baby)", "Monster file not initialized",
         "Monster file not initialized"},
        {"no body type", "{}", "", "Monster file not initialized", "Monster file not initialized"},
        {"only adults", R"({"Blob": {"Bodies": {"b.png": {}}}})", "", "Couldn't find Monsterling body files", ""},
        {"only monsterlings", R"({"Baby": {}})", "", "", "No adult body type in config/monsters.json"},
        // Shapes that would load as a creature without parts.
        {"a group as a list of paths", R"({"Blob": {"Bodies": {"b.png": {}}}, "Baby": {"Bodies": ["baby.png"]}})",
         "config/monsters.json: body type Baby: \"Bodies\" is not an object of part paths",
         "Monster file not initialized", "Monster file not initialized"},
        {"a group as one path", R"({"Baby": {"Bodies": {"baby.png": {}}, "Eyes": "eye.png"}})",
         "config/monsters.json: body type Baby: \"Eyes\" is not an object of part paths",
         "Monster file not initialized", "Monster file not initialized"},
        {"a body type as a list", R"({"Baby": {}, "Blob": [{"Bodies": {"b.png": {}}}]})",
         "config/monsters.json: body type Blob is not an object", "Monster file not initialized",
         "Monster file not initialized"},
        {"the top level as a list", R"([{"Baby": {"Bodies": {"baby.png": {}}}}])",
         "config/monsters.json: expected one JSON object of body types", "Monster file not initialized",
         "Monster file not initialized"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(load(c.file), c.loadError);
        // The first character of an empty loadError is the terminating zero, which selects 1
        // completion. The file {} therefore completes although it leaves the bank without types.
        EXPECT_EQ(completions, c.loadError[0] ? 0 : 1) << "a failed load never completes";
        EXPECT_EQ(errorOf([&] { bank->randomMonsterling(); }), c.monsterlingError);
        EXPECT_EQ(errorOf([&] { bank->randomMonster(); }), c.adultError);
    }
}

TEST_F(CreatureArtTest, TheFirstBabyServesEveryMonsterlingAndNoBabyIsEverAnAdult)
{
    // A JSON object keeps one of two equal keys, so the bank is filled by
    // hand, as from a reader that yields both.
    load(R"({"Baby": {}})");
    // The names differ on purpose: two are exactly "Baby", and one has a trailing blank, which
    // tells an exact comparison from a trimmed one.
    bank->allBodies = {BodyType("Horn", {{"Bodies", {{"horn.png", {}}}}}),
                       BodyType("Baby", {{"Bodies", {{"first baby.png", {}}}}}),
                       BodyType("Baby ", {{"Bodies", {{"fluff.png", {}}}}}),
                       BodyType("Baby", {{"Bodies", {{"second baby.png", {}}}}})};
    std::map<std::string, int> adults;
    // With an even choice between two adult types, 400 draws give about 200 each with a standard
    // deviation of 10, so the bound of 150 lies five deviations below the mean.
    for (int i = 0; i < 400; ++i) {
        EXPECT_THAT(bank->randomMonsterling(), ElementsAre("first baby.png"));
        ++adults[bank->randomMonster().at(0)];
    }
    // A baby picture among the adults would add a third key. The size is checked before the
    // lookups below, because operator[] inserts a missing key.
    EXPECT_EQ(adults.size(), 2u);
    EXPECT_GT(adults["horn.png"], 150);
    EXPECT_GT(adults["fluff.png"], 150) << "a name with a blank is an adult type";
}

// One random number per non-empty group, in drawing order; an empty group
// draws none.
TEST_F(CreatureArtTest, APartListDrawsOneNumberPerNonEmptyGroupInDrawingOrder)
{
    // The non-empty groups have different sizes (3, 2 and 4), so a number drawn for the wrong
    // group would use the wrong range.
    const BodyType type("Spiky", {{"Arms", {{"a0", {}}, {"a1", {}}, {"a2", {}}}},
                                  {"Eyes", platform::Json::object()},
                                  {"Bodies", {{"b0", {}}, {"b1", {}}}},
                                  {"Legs", {{"l0", {}}, {"l1", {}}, {"l2", {}}, {"l3", {}}}}});
    for (double seed : {1.0, 7.0, 12345.0}) {
        pim::Rndm::set_seed(seed);
        const Parts drawn = type.generateMonster();
        // Setting the same seed again replays the sequence that generateMonster() has just used.
        pim::Rndm::set_seed(seed);
        // The upper bound is the size of the group, one past its last index: four legs give 0 to
        // 3. A number spent on the empty eye group, which is drawn between body and arms, would
        // shift the arms' result.
        const auto legs = pim::Rndm::integer(0, 4);
        const auto body = pim::Rndm::integer(0, 2);
        const auto arms = pim::Rndm::integer(0, 3);
        EXPECT_THAT(drawn, ElementsAre("l" + std::to_string(legs), "b" + std::to_string(body),
                                       "a" + std::to_string(arms)));
    }
}

TEST_F(CreatureArtTest, PartsAreLaidOverEachOtherCroppedAndStandOnTheOrigin)
{
    // A 200 x 200 frame: legs at the bottom, a body above them, arms over the
    // body's sides, and a pale green mark that must not widen the crop.
    writePart("t/legs.png", 200, 200, {{70, 150, 61, 30, 0xFF802000}});
    writePart("t/body.png", 200, 200, {{60, 60, 81, 100, 0xFF2040A0}, {0, 0, 10, 10, 0xFFFFFFFF}});
    writePart("t/arms.png", 200, 200, {{50, 100, 101, 10, 0xFF000000}});
    // No file exists for t/missing.png. It adds no pixels and raises no error, yet it stays in the
    // stored list.
    const auto art = std::make_shared<CreatureArt>(Parts{"t/legs.png", "t/body.png", "t/missing.png", "t/arms.png"});
    const auto& shown = picture(*art);
    ASSERT_TRUE(shown.bitmapData);
    const auto& pixels = *shown.bitmapData;
    EXPECT_EQ(pixels.width(), 101);
    EXPECT_EQ(pixels.height(), 120) << "from the body's top (60) to the legs' bottom (180)";
    EXPECT_EQ(shown.x, -50.5) << "an odd width gives a half-unit x";
    EXPECT_EQ(shown.y, -120);
    EXPECT_TRUE(shown.smoothing);
    // Crop coordinates are frame coordinates less (50, 60). Pixel (50, 40) is frame (100, 100),
    // where arms and body overlap; (50, 20) is frame (100, 80), where there is body alone.
    EXPECT_EQ(pixels.getPixel32(50, 40), 0xFF000000u) << "arms are drawn over the body";
    EXPECT_EQ(pixels.getPixel32(50, 20), 0xFF2040A0u);
    EXPECT_EQ(pixels.getPixel32(50, 110), 0xFF802000u) << "the body is drawn over the legs";
    // Frame (50, 60) lies left of the body and above the arms, so the corner of the crop stays
    // transparent.
    EXPECT_EQ(pixels.getPixel32(0, 0) >> 24, 0u);

    const auto bounds = art->getBounds(art.get());
    EXPECT_EQ(bounds.x + bounds.width / 2, 0) << "the feet stand on the origin";
    EXPECT_EQ(bounds.y + bounds.height, 0);
    const auto venue = std::make_shared<platform::Sprite>();
    venue->addChild(art);
    art->set_scale(2);
    art->x = 300;
    art->y = 400;
    // Scaling works around the origin, which is where the feet are: 101 x 120 becomes 202 x 240,
    // and the bottom remains at y 400.
    const auto scaled = art->boundsInParent();
    EXPECT_EQ(scaled.y + scaled.height, 400) << "a change of scale keeps the feet in place";
    EXPECT_EQ(scaled.width, 202);

    EXPECT_THAT(art->originalPartList, ElementsAre("t/legs.png", "t/body.png", "t/missing.png", "t/arms.png"));
    art->generateNew({"t/legs.png"});
    // picture() also checks that there is still one child, so the old bitmap was replaced and not
    // merely covered.
    EXPECT_EQ(picture(*art).bitmapData->width(), 61) << "new pixels in place of the old picture";
    EXPECT_EQ(art->originalPartList.size(), 4u) << "only the constructor's list is kept";
}

TEST_F(CreatureArtTest, ArtWithoutPixelsIsTheWholeTransparentCanvasStandingOnTheOrigin)
{
    // An empty list and a list whose only file is absent must end in the same state.
    for (const Parts& parts : {Parts{}, Parts{"nowhere/missing.png"}}) {
        const CreatureArt art(parts);
        const auto& shown = picture(art);
        ASSERT_TRUE(shown.bitmapData);
        EXPECT_EQ(shown.bitmapData->width(), 3000);
        EXPECT_EQ(shown.bitmapData->height(), 3000);
        // Half the canvas width to the left and its full height up, the same placing rule as for a
        // cropped picture.
        EXPECT_EQ(shown.x, -1500);
        EXPECT_EQ(shown.y, -3000);
        // This looks for pixels whose alpha differs from 0; a width of 0 means there are none.
        EXPECT_EQ(shown.bitmapData->getColorBoundsRect(0xFF000000, 0, false).width, 0) << "fully transparent";
    }
}
