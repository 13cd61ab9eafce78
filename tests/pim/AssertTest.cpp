/*
 * Checks that a failed assertion raises its given message or else a shared default, and that a
 * property bag holds a number and then a string under one key.
 */
#include "support/ErrorOf.h"

#include "pim/Assert.h"
#include "pim/GenericProperties.h"

#include <gtest/gtest.h>

using pim::Assert;

TEST(AssertTest, RaisesTheMessageOrTheDefault)
{
    const std::string fallback = "[Assertion failed] - this expression must be true";
    EXPECT_EQ(errorOf([] { Assert::isTrue(false); }), fallback);
    EXPECT_EQ(errorOf([] { Assert::isTrue(false, ""); }), fallback);
    EXPECT_EQ(errorOf([] { Assert::isTrue(false, "Label not found"); }), "Label not found");
    EXPECT_EQ(errorOf([] { Assert::noRun("never here"); }), "never here");
    EXPECT_EQ(errorOf([] { Assert::noRun(); }), fallback);
    EXPECT_NO_THROW(Assert::isTrue(true, "whatever"));
}

TEST(GenericPropertiesTest, FetchStoresNullForAnUnknownKey)
{
    pim::GenericProperties bag;
    EXPECT_FALSE(bag.properties.contains("Cost"));
    // The lookup itself inserts the key with a null value, so the check for its absence has to
    // come before it.
    EXPECT_TRUE(bag.fetch("Cost").is_null());
    EXPECT_TRUE(bag.properties.contains("Cost"));
    bag.set("Cost", 5);
    EXPECT_EQ(bag.fetch("Cost"), 5);
    bag.set("Cost", "text");
    EXPECT_EQ(bag.fetch("Cost"), "text");
}
