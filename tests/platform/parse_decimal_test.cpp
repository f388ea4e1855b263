// Amounts typed by the user: what reads as a number and what does not.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/text.h"

namespace {

// Each row pairs a text with the number parseDecimal must return, or with nullopt where the text
// must be refused.
struct Row {
    const char* text;
    std::optional<double> value;
};

TEST(ParseDecimal, Table)
{
    // Accepted: a point or a comma as the decimal mark, one leading sign, blanks only at the ends,
    // and up to 15 digits in all. Refused: exponents, words such as nan or inf, hex, inner blanks,
    // doubled signs or marks, a 16th digit (a whole or a fractional one) and any trailing symbol.
    const Row rows[] = {
        {"0", 0.0},
        {"12", 12.0},
        {"0100", 100.0},
        {"2.7", 2.7},
        {"2,5", 2.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"-5", -5.0},
        {"+7", 7.0},
        {"-0", 0.0},
        {"  42  ", 42.0},
        {"\t3\t", 3.0},
        {"999999999999999", 999999999999999.0},  // 15 digits
        {"99999999999999.9", 99999999999999.9},
        {"100000.5", 100000.5},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1 000", std::nullopt},
        {"- 5", std::nullopt},
        {"--5", std::nullopt},
        {"+-5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,2.3", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1e3", std::nullopt},
        {"1E3", std::nullopt},
        {"1e999", std::nullopt},
        {"nan", std::nullopt},
        {"NaN", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"0x10", std::nullopt},
        {"1000000000000000", std::nullopt},  // 16 digits
        {"0.0000000000000001", std::nullopt},
        {"5€", std::nullopt},
    };
    for (const auto& r : rows) {
        const auto got = platform::parseDecimal(r.text);
        // ASSERT ends the test on a mismatch, so neither optional is read below while it is empty.
        ASSERT_EQ(got.has_value(), r.value.has_value()) << '"' << r.text << '"';
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *r.value) << '"' << r.text << '"';
            // "-0" must come back as a positive zero; EXPECT_DOUBLE_EQ alone would accept -0.0,
            // since -0.0 == 0.0.
            EXPECT_FALSE(std::signbit(*got) && *got == 0) << '"' << r.text << '"';
        }
    }
}

// An amount typed in a box reads as above, and a whole number longer than
// that reads past any limit, so that the box tells it is too large.
TEST(ParseTypedAmount, Table)
{
    // An all-digit whole number too long for parseDecimal maps to this value, carrying the sign
    // that was typed, instead of being refused.
    constexpr double past = platform::kTypedPastAnyLimit;
    const Row rows[] = {
        {"12", 12.0},
        {" 2,5 ", 2.5},
        {"999999999999999", 999999999999999.0},
        {"1000000000000000", past},
        {"99999999999999999999", past},
        {" +99999999999999999999\t", past},
        {"-99999999999999999999", -past},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"diez", std::nullopt},
        {"1e999", std::nullopt},
        {"99999999999999999.5", std::nullopt},
        {"9999999999999999x", std::nullopt},
    };
    // Comparing the optionals checks presence and value at once. Only a whole number of digits
    // goes past: a long number with a fraction, or with trailing text, is still refused.
    for (const auto& r : rows) EXPECT_EQ(platform::parseTypedAmount(r.text), r.value) << '"' << r.text << '"';
}

}  // namespace
