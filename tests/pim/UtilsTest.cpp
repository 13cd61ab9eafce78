/*
 * Checks small helpers for angles, lists, text and sorting, each with direct calls and no game
 * fixture, since they need neither files nor a clock. Most cases compare a returned value, and
 * some also confirm that the argument was left alone. Sorting is different: it reorders the list
 * it is given, so those tests read the keys back afterwards.
 */
#include "pim/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using pim::Utils;
using platform::Json;

TEST(UtilsTest, Angles)
{
    // Whole turns are taken off or added: 540 - 360 = 180, -190 + 360 = 170 and 725 - 720 = 5.
    // Both -180 and 180 stay as they are.
    EXPECT_EQ(Utils::oneEighty(540), 180);
    EXPECT_EQ(Utils::oneEighty(-190), 170);
    EXPECT_EQ(Utils::oneEighty(-180), -180);
    EXPECT_EQ(Utils::oneEighty(180), 180);
    EXPECT_EQ(Utils::oneEighty(725), 5);
    EXPECT_DOUBLE_EQ(Utils::toRad(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(Utils::toDeg(std::numbers::pi / 2), 90);
    const platform::Point start{0, -1};
    const auto turned = Utils::rotate(start, std::numbers::pi / 2);
    // A quarter turn takes (0, -1) to (1, 0). The cosine of pi / 2 is not exactly 0 in floating
    // point, hence the tolerance.
    EXPECT_NEAR(turned.x, 1, 1e-12);
    EXPECT_NEAR(turned.y, 0, 1e-12);
    EXPECT_EQ(start, (platform::Point{0, -1}));
}

TEST(UtilsTest, Sets)
{
    const std::vector<std::string> names{"a", "b", "a", "c"};
    // Every match goes, not just the first, and the result is a new list, so the four names
    // remain.
    EXPECT_EQ(Utils::removeFromSet(std::string("a"), names), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(names.size(), 4u);
    EXPECT_TRUE(Utils::inSet(std::string("c"), names));
    EXPECT_FALSE(Utils::inSet(std::string("d"), names));
    EXPECT_FALSE(Utils::inSet(3, std::vector<int>{}));
    EXPECT_TRUE(Utils::inSet(3, std::vector<int>{1, 3}));
}

TEST(UtilsTest, Implode)
{
    EXPECT_EQ(Utils::implode(".", {}), "");
    EXPECT_EQ(Utils::implode(".", {"a", "b", "c"}), "a.b.c");
    EXPECT_EQ(Utils::implode("", {"a", "b", "c"}), "abc");
}

TEST(UtilsTest, AddCommasToNumber)
{
    // Groups are counted from the decimal point to the left; the minus sign takes no place in a
    // group and the fraction gets no commas.
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {0, "0"}, {100, "100"}, {999, "999"}, {1000, "1,000"}, {123456, "123,456"}, {1234567, "1,234,567"},
        {1000000, "1,000,000"}, {-5, "-5"}, {-1234, "-1,234"}, {1234.5, "1,234.5"}, {12345.25, "12,345.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::addCommasToNumber(c.number), c.text) << c.text;
}

namespace {

using Records = std::vector<std::shared_ptr<pim::GenericProperties>>;

// Makes one record per key, stored under "Cost". Keys are Json values, so a list can mix numbers
// and text.
Records records(std::initializer_list<Json> keys)
{
    Records out;
    for (const auto& key : keys) {
        out.push_back(std::make_shared<pim::GenericProperties>());
        out.back()->set("Cost", key);
    }
    return out;
}

// Reads the keys back in list order, so a test can compare the whole order at once; a record
// without the key gives null.
std::vector<Json> costs(const Records& sorted)
{
    std::vector<Json> out;
    for (const auto& r : sorted)
        out.push_back(r->fetch("Cost"));
    return out;
}

} // namespace

TEST(UtilsTest, SortArrayByAKey)
{
    auto items = records({30, 10, 20});
    Utils::sortArray(items, "Cost");
    EXPECT_EQ(costs(items), (std::vector<Json>{10, 20, 30}));
    Utils::sortArray(items, "Cost", false);
    EXPECT_EQ(costs(items), (std::vector<Json>{30, 20, 10}));

    auto texts = records({"b", "a", "c"});
    Utils::sortArray(texts, "Cost");
    EXPECT_EQ(costs(texts), (std::vector<Json>{"a", "b", "c"}));

    // A record without the key sorts as 0 against numbers.
    auto mixed = records({5, -1});
    mixed.push_back(std::make_shared<pim::GenericProperties>());
    Utils::sortArray(mixed, "Cost");
    // The null stands between -1 and 5, the place of a 0.
    EXPECT_EQ(costs(mixed), (std::vector<Json>{-1, nullptr, 5}));
}

TEST(UtilsTest, SortArrayRaisesOnKeysThatDoNotCompare)
{
    auto items = records({10, "cheap", 20});
    try {
        Utils::sortArray(items, "Cost");
        // Reached only if sorting text among numbers raised nothing.
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Couldn't sort because WHAAAA");
    }
}
