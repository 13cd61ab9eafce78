/*
 * Checks how font ids are resolved through the alias table and what happens when that fails. A
 * broken or missing table leaves the game without fonts, which is logged once and recorded as the
 * application's failure, while text fields keep working without throwing. When at least one face
 * opens, it stands in for ids whose own face is missing, is not a font or is not in the table.
 */
#include "support/GameTest.h"

#include "platform/Application.h"
#include "platform/Diagnostics.h"
#include "platform/FontLibrary.h"
#include "platform/TextField.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

class FontLibraryTest : public GameTest {};

TEST_F(FontLibraryTest, ABrokenAliasTableIsReportedOnceAndNotReadAgain)
{
    writeAsset(FontLibrary::aliasTable, "{broken");
    auto field = std::make_shared<TextField>();
    field->setText("words");
    // Nothing has read the table explicitly, so the field's own need for a font brings the problem
    // to light. It must be reported, not thrown into the caller.
    EXPECT_NO_THROW(field->numLines());
    // With no usable face at all the answer is null, so callers have to allow for it.
    EXPECT_EQ(FontLibrary::face("", false, 12), nullptr);
    // Read again, this table would add a report of its own.
    writeAsset(FontLibrary::aliasTable, R"({"regular": "fonts/missing.ttf"})");
    // New text makes the field measure again, giving the library a reason to look at the changed
    // table if it had not kept the first result.
    field->setText("more words");
    EXPECT_NO_THROW(field->numLines());
    ASSERT_EQ(Diagnostics::lines().size(), 1u) << Diagnostics::lines().back();
    // A match at position 0 tests the beginning only, because the rest is the JSON parser's own
    // wording.
    EXPECT_EQ(Diagnostics::lines()[0].rfind("fonts/fonts.json is not valid JSON: ", 0), 0u) << Diagnostics::lines()[0];
    // Without its fonts the game shows no text: it cannot go on.
    EXPECT_EQ(Application::instance().failure(), Diagnostics::lines()[0]);
}

TEST_F(FontLibraryTest, AMissingAliasTableEndsTheProgramNamingTableAndTree)
{
    auto field = std::make_shared<TextField>();
    field->setText("words");
    EXPECT_NO_THROW(field->numLines());
    const std::string reason = "No font alias table fonts/fonts.json in " + assets.string();
    EXPECT_EQ(Application::instance().failure(), reason);
    EXPECT_TRUE(Application::instance().exitRequested());
    // The same sentence is both the failure and the single log line, so the reason is not reported
    // twice.
    EXPECT_EQ(Diagnostics::lines(), std::vector<std::string>{reason});
}

// One face that opens serves the ids whose own face does not; an id the
// table does not map is still reported.
TEST_F(FontLibraryTest, OneUsableFaceServesTheIdsWhoseFaceIsUnusable)
{
    const std::filesystem::path bundled = HATCHLING_BUNDLED_ASSETS;
    std::filesystem::create_directories(assets / "fonts");
    // The test's own tree starts without fonts, so one real face is copied in from the bundled
    // assets.
    std::filesystem::copy_file(bundled / "fonts/RobotoSlab-Regular.otf", assets / "fonts/Regular.otf");
    // This file exists but cannot be opened as a font, a different fault from the missing one and
    // reported in different words.
    writeAsset("fonts/NotAFont.otf", "words, not glyphs");
    writeAsset(FontLibrary::aliasTable,
               R"({"plain": "fonts/Regular.otf", "bold": "fonts/Gone.otf", "italic": "fonts/NotAFont.otf"})");
    FontLibrary::readTable();
    // One face that opens is enough to go on, so the two bad entries must not count as a failure.
    EXPECT_FALSE(Application::instance().failure());
    TTF_Font* plain = FontLibrary::face("plain", false, 12);
    ASSERT_NE(plain, nullptr);
    for (const char* id : {"bold", "italic", "unmapped"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(FontLibrary::face(id, false, 12), plain);
        EXPECT_EQ(FontLibrary::face(id, true, 12), plain);
    }
    const auto& lines = Diagnostics::lines();
    // Six lookups for three ids give three lines, so asking again for an id adds no second report.
    ASSERT_EQ(lines.size(), 3u) << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("'bold'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("is missing"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("'italic'"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("not a font"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("Unknown font id 'unmapped'"), std::string::npos) << lines[2];
}
