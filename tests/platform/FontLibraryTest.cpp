#include "support/GameTest.h"

#include "platform/Application.h"
#include "platform/Diagnostics.h"
#include "platform/FontLibrary.h"
#include "platform/TextField.h"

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
    EXPECT_NO_THROW(field->numLines());
    EXPECT_EQ(FontLibrary::face("", false, 12), nullptr);
    // Read again, this table would add a report of its own.
    writeAsset(FontLibrary::aliasTable, R"({"regular": "fonts/missing.ttf"})");
    field->setText("more words");
    EXPECT_NO_THROW(field->numLines());
    ASSERT_EQ(Diagnostics::lines().size(), 1u) << Diagnostics::lines().back();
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
    EXPECT_EQ(Diagnostics::lines(), std::vector<std::string>{reason});
}
