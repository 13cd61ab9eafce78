#include "pim/Assert.h"
#include "pim/GenericProperties.h"

#include <gtest/gtest.h>

using pim::Assert;

namespace {

std::string messageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(nothing raised)";
}

} // namespace

TEST(AssertTest, RaisesTheMessageOrTheDefault)
{
    const std::string fallback = "[Assertion failed] - this expression must be true";
    EXPECT_EQ(messageOf([] { Assert::isTrue(false); }), fallback);
    EXPECT_EQ(messageOf([] { Assert::isTrue(false, ""); }), fallback);
    EXPECT_EQ(messageOf([] { Assert::isTrue(false, "Label not found"); }), "Label not found");
    EXPECT_EQ(messageOf([] { Assert::noRun("never here"); }), "never here");
    EXPECT_EQ(messageOf([] { Assert::noRun(); }), fallback);
    EXPECT_NO_THROW(Assert::isTrue(true, "whatever"));
}

TEST(GenericPropertiesTest, FetchStoresNullForAnUnknownKey)
{
    pim::GenericProperties bag;
    EXPECT_FALSE(bag.properties.contains("Cost"));
    EXPECT_TRUE(bag.fetch("Cost").is_null());
    EXPECT_TRUE(bag.properties.contains("Cost"));
    bag.set("Cost", 5);
    EXPECT_EQ(bag.fetch("Cost"), 5);
    bag.set("Cost", "text");
    EXPECT_EQ(bag.fetch("Cost"), "text");
}
