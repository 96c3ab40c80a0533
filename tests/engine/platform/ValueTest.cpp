/*
 * Checks a variant value that can hold nothing, a number, text, a vector or a map. A table drives
 * the scalar conversions, one row per input, and reads each value as bool, int, double and string.
 * The other tests nest containers, change or move one value, and look at the other to see who owns
 * the contents.
 */
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

#include "base/Value.h"

using fennel2d::Value;
using fennel2d::ValueMap;
using fennel2d::ValueVector;

namespace {

TEST(Value, ConversionsBetweenKinds) {
    struct Case {
        const char* what;
        Value v;
        bool b;
        int i;
        double d;
        std::string s;
    } cases[] = {
        {"nothing", Value(), false, 0, 0, ""},
        {"true", Value(true), true, 1, 1, "true"},
        {"int", Value(-7), true, -7, -7, "-7"},
        {"real", Value(2.75), true, 2, 2.75, "2.75"},
        {"negative real", Value(-2.75), true, -2, -2.75, "-2.75"},
        {"huge real", Value(1e300), true, INT_MAX, 1e300, "1e+300"},
        {"nan", Value(std::nan("")), true, 0, std::nan(""), "nan"},
        {"int text", Value("12"), true, 12, 12, "12"},
        {"real text", Value("1.5"), true, 1, 1.5, "1.5"},
        {"big int text", Value("99999999999"), true, INT_MAX, 99999999999.0, "99999999999"},
        {"true text", Value("true"), true, 1, 1, "true"},
        {"zero text", Value("0"), false, 0, 0, "0"},
        {"word", Value("abc"), false, 0, 0, "abc"},
        {"number then word", Value("3 apples"), false, 0, 0, "3 apples"},
        {"null char pointer", Value(static_cast<const char*>(nullptr)), false, 0, 0, ""},
        {"array", Value(ValueVector{Value(1)}), false, 0, 0, ""},
        {"map", Value(ValueMap{{"a", Value(1)}}), false, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.v.asBool(), c.b);
        EXPECT_EQ(c.v.asInt(), c.i);
        // NaN compares unequal even to itself, so EXPECT_EQ could not pass for that row.
        if (std::isnan(c.d))
            EXPECT_TRUE(std::isnan(c.v.asDouble()));
        else
            EXPECT_EQ(c.v.asDouble(), c.d);
        EXPECT_EQ(c.v.asString(), c.s);
    }
    // Reals print so that they read back to the same number.
    EXPECT_EQ(Value(Value(0.1).asString()).asDouble(), 0.1);
    // A third cut to six digits, 0.333333, would read back as a different double.
    EXPECT_EQ(Value(Value(1.0 / 3.0).asString()).asDouble(), 1.0 / 3.0);
}

TEST(Value, CopiesAreDeepAndContainersOfOtherKindsAreEmpty) {
    Value original(ValueMap{{"list", Value(ValueVector{Value(1), Value(2)})}});
    Value copy = original;
    // Grows the list two levels down: had the copy shared storage, the original's list would also
    // hold 3 items.
    copy.asValueMap()["list"].asValueVector().push_back(Value(3));
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 2u);
    EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 3u);

    const Value number(5);
    // Asking a number for a container yields an empty one instead of failing.
    EXPECT_TRUE(number.asValueVector().empty());
    EXPECT_TRUE(number.asValueMap().empty());

    Value moved = std::move(copy);
    EXPECT_EQ(moved.asValueMap().at("list").asValueVector().size(), 3u);
    EXPECT_TRUE(copy.isNull());
}

TEST(Value, AssigningAPartOfItselfIsSafe) {
    Value v(ValueVector{Value(ValueMap{{"k", Value("inner")}}), Value(2)});
    // The source sits inside the vector that the assignment replaces, so freeing the old contents
    // before taking the element would read freed memory.
    v = v.asValueVector()[0];
    EXPECT_EQ(v.asValueMap().at("k").asString(), "inner");

    Value w(ValueMap{{"child", Value(ValueVector{Value(9)})}});
    w = std::move(w.asValueMap()["child"]);
    // Stops here on a wrong kind, because indexing an empty vector below would be undefined.
    ASSERT_EQ(w.getType(), Value::Type::VECTOR);
    EXPECT_EQ(w.asValueVector()[0].asInt(), 9);

    Value self(7);
    Value& alias = self;
    self = alias;
    EXPECT_EQ(self.asInt(), 7);
}

} // namespace
