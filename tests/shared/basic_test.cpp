/*
 * Pins down the helpers that reproduce BASIC's arithmetic, text and random functions, along with
 * the bounds-checked tables. Most tests run small tables of inputs and expected results, chosen at
 * the points where BASIC differs from C++: rounding halves, positions counted from 1, and errors
 * in place of silent overflow. The random generator is shared state, so a test seeds or scripts it
 * before relying on a draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "shared/basic.h"
#include "shared/table.h"

using namespace bb;

TEST(Basic, RoundHalfToEven) {
    struct {
        double x;
        int32_t r;
    } cases[] = {{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {-0.5, 0},
                 {-1.5, -2},
                 {2.4999, 2},
                 {2.5001, 3},
                 {1.98, 2},
                 {-2.6, -3},
                 {-0.3, 0},
                 {1e9 + 0.5, 1000000000},
                 {2147483646.5, 2147483646},
                 {2147483647.4, 2147483647},
                 {-2147483648.4, -2147483647 - 1}};
    for (auto c : cases) EXPECT_EQ(Round(c.x), c.r) << c.x;
    // Beyond a whole number of 32 bits, and no number at all: an overflow.
    for (double x : {2147483647.5, -2147483648.6, 1e300, std::nan("")}) EXPECT_THROW(Round(x), RunTimeError) << x;
}

TEST(Basic, IntIsFloorAndIntDivTruncates) {
    EXPECT_EQ(Int(2.9), 2);
    EXPECT_EQ(Int(-2.1), -3);
    EXPECT_EQ(Int(-3.0), -3);
    EXPECT_EQ(IntDiv(7, 2), 3);
    EXPECT_EQ(IntDiv(-7, 2), -3);
    EXPECT_EQ(IntDiv(7.5, 2), 4);  // 7.5 rounds to 8 first
    EXPECT_EQ(IntDiv(6.5, 2), 3);  // 6.5 rounds to 6
    // The divisor is rounded before use, so 0.4 becomes 0 and this is a division by zero.
    EXPECT_THROW(IntDiv(1, 0.4), RunTimeError);
    // The remainder takes the sign of the dividend: -7 = -2 x 3 - 1.
    EXPECT_EQ(Mod(-7, 3), -1);
}

// Sums stop at the end of the range instead of wrapping. The last case has operands at both ends,
// yet its exact sum of -1 fits and must not be clamped.
TEST(Basic, CountsHoldAtTheEndsOfTheirRange) {
    constexpr int32_t top = std::numeric_limits<int32_t>::max(), bottom = std::numeric_limits<int32_t>::min();
    const struct {
        int32_t count, n, sum;
    } cases[] = {
        {1, 2, 3},        {top, 1, top}, {top - 1, 5, top}, {2000000000, 2000000000, top}, {bottom, -1, bottom},
        {top, bottom, -1}};
    for (const auto& c : cases) EXPECT_EQ(AddCount(c.count, c.n), c.sum) << c.count << " + " << c.n;
}

// Reading stops at the first character that cannot continue the number. A blank after the sign
// leaves no digits, and an exponent is not read, so "3E2" is 3.
TEST(Basic, Val) {
    struct {
        const char* s;
        double v;
    } cases[] = {{"  12", 12},   {"-3.5x", -3.5}, {"+7", 7},    {"", 0},       {"abc", 0},
                 {"1.2.3", 1.2}, {".25", 0.25},   {"  - 4", 0}, {"12 34", 12}, {"3E2", 3}};
    for (auto c : cases) EXPECT_DOUBLE_EQ(Val(c.s), c.v) << c.s;
    EXPECT_EQ(ValInt("2.5"), 2);
    // Out of range gives 0 here, not the error that Round raises.
    EXPECT_EQ(ValInt("99999999999"), 0);
}

// A blank stands in for the plus sign, the zero before the point is dropped, and a single shows at
// most seven digits, so 1e7 with its eight digits switches to an exponent.
TEST(Basic, Str) {
    EXPECT_EQ(Str(int32_t{5}), " 5");
    EXPECT_EQ(Str(int32_t{-5}), "-5");
    EXPECT_EQ(Str(int32_t{0}), " 0");
    EXPECT_EQ(Str(0.5f), " .5");
    EXPECT_EQ(Str(-0.25f), "-.25");
    EXPECT_EQ(Str(1.0f / 3.0f), " .3333333");
    EXPECT_EQ(Str(123.5f), " 123.5");
    EXPECT_EQ(Str(2.0f), " 2");
    EXPECT_EQ(Str(1e7f), " 1E+07");
}

TEST(Basic, TextHelpersAreSafePastTheEnd) {
    EXPECT_EQ(Mid("ABCDEF", 3, 2), "CD");
    EXPECT_EQ(Mid("ABC", 3, 10), "C");
    EXPECT_EQ(Mid("ABC", 5, 1), "");
    EXPECT_EQ(Mid("ABC", 2), "BC");
    EXPECT_EQ(Left("AB", 5), "AB");
    EXPECT_EQ(Right("AB", 5), "AB");
    EXPECT_EQ(Right("ABCD", 2), "CD");
    EXPECT_EQ(FixLen("AB", 4), "AB  ");
    EXPECT_EQ(FixLen("ABCDEF", 3), "ABC");
    EXPECT_EQ(UCase("abc\xe9z"), "ABC\xe9Z");
    EXPECT_EQ(InStr("HELLO", "L"), 3);
    EXPECT_EQ(InStr("HELLO", "L", 4), 4);
    EXPECT_EQ(InStr("HELLO", "Z"), 0);
    EXPECT_EQ(Trim("  a b  "), "a b");
}

// The cases fit a comparison with "!" by unsigned bytes: a text is set when it sorts after it. A
// leading blank therefore makes " X" unset.
TEST(Basic, IsSet) {
    EXPECT_FALSE(IsSet(""));
    EXPECT_FALSE(IsSet(" "));
    EXPECT_FALSE(IsSet("!"));
    EXPECT_FALSE(IsSet(" X"));
    EXPECT_TRUE(IsSet("!A"));
    EXPECT_TRUE(IsSet("A"));
    EXPECT_TRUE(IsSet("\xe9"));
}

TEST(Basic, RandomIsSeededAndScriptable) {
    rng::Seed(7);
    float a = Rnd();
    rng::Seed(7);
    EXPECT_EQ(Rnd(), a);
    // Scripted draws come first, then the generator takes over. 1 + INT(0.999 x 6) = 1 +
    // INT(5.994) = 6, and 1 + INT(0.5 x 4) = 3.
    rng::Script({0.0f, 0.999f, 0.5f});
    EXPECT_EQ(RandomInt(6), 1);
    EXPECT_EQ(RandomInt(6), 6);
    EXPECT_EQ(RandomInt(4), 3);
    for (int i = 0; i < 1000; ++i) {
        float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

// Seeded runs must play the same games whatever the generator's own code:
// the draws are those of std::mt19937, 24 bits of each, across several
// refills of its state, and RandomInt is 1 + INT(RND x n) for every n.
TEST(Basic, DrawsAreThoseOfTheStandardMersenneTwister) {
    for (uint32_t seed : {0u, 1u, 20240601u, 0xffffffffu}) {
        rng::Seed(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 2000; ++i) {
            // Dropping 8 of 32 bits leaves 24, which a float holds exactly, so the largest draw is
            // 16777215 / 16777216 and never rounds up to 1.
            const float expected = static_cast<float>(reference() >> 8) / 16777216.0f;
            ASSERT_EQ(Rnd(), expected) << "seed " << seed << ", draw " << i;
        }
    }
    rng::Seed(99);
    std::mt19937 reference(99);
    // Zero and negative ranges still use up one draw each, or the two generators would fall out of
    // step. For n = 0 the result is 1.
    for (int32_t n : {1, 2, 10, 1000, 2147483647, 0, -1, -7}) {
        for (int i = 0; i < 200; ++i) {
            const float d = static_cast<float>(reference() >> 8) / 16777216.0f;
            ASSERT_EQ(RandomInt(n), 1 + static_cast<int32_t>(std::floor(static_cast<double>(d) * n))) << n;
        }
    }
}

TEST(Table, ChecksItsBounds) {
    Table<int, 1, 3> t;
    t[1] = 5;
    EXPECT_EQ(t[1], 5);
    EXPECT_THROW(t[0], RunTimeError);
    EXPECT_THROW(t[4], RunTimeError);
    // The bounds come in pairs: rows 0 to 2, columns 1 to 9. So (3, 1) fails on its row and (0, 0)
    // on its column.
    Table2<int, 0, 2, 1, 9> m;
    m(2, 9) = 1;
    EXPECT_THROW(m(3, 1), RunTimeError);
    EXPECT_THROW(m(0, 0), RunTimeError);
    t.Clear();
    EXPECT_EQ(t[1], 0);
}
