// The weight text: four significant digits in the runtime's short form.

#include "shell/main.h"

#include "hud/NumberFormat.h"

#include "ball/CPelegesoMgr.h"
#include "ball/pelegeso.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Formats through a 50-byte buffer, which the buffer test shows holds the widest text, and returns
// a string. Digits defaults to four, the count the weight text uses.
std::string Format(double value, int digits = 4) {
    char buffer[50];
    FormatSignificant(value, digits, buffer, sizeof buffer);
    return buffer;
}

// One expected rendering: the input value and the exact text FormatSignificant must produce for
// it.
struct Case {
    double value;
    const char* text;
};

// Lets gtest name a failing case by its expected text and its value at 17 significant digits,
// which tells apart inputs such as 9999.4 and 9999.5.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.text << " from " << std::setprecision(17) << c.value;
}

class FourDigits : public ::testing::TestWithParam<Case> {};

TEST_P(FourDigits, WritesTheShortForm) {
    EXPECT_EQ(Format(GetParam().value), GetParam().text);
}

// Whole numbers of three digits or fewer keep a trailing point (100.), but 1000 prints without
// one. Scientific form uses a three-digit exponent (2.e+004).
INSTANTIATE_TEST_SUITE_P(
    Weights, FourDigits,
    ::testing::Values(Case{0.0, "0."}, Case{-0.0, "0."}, Case{0.5, "0.5"}, Case{12.5, "12.5"},
                      Case{100.0, "100."}, Case{1000.0, "1000"}, Case{9999.0, "9999"},
                      // The exponent is taken before rounding: a carry stays in fixed form.
                      Case{9999.5, "10000"}, Case{9999.4, "9999"}, Case{99.994, "99.99"},
                      Case{99.9951, "100."}, Case{0.99995, "1."}, Case{20000.0, "2.e+004"},
                      Case{12345.0, "1.235e+004"}, Case{99995.0, "1.e+005"}, Case{0.05, "5.e-002"},
                      Case{0.1, "0.1"}, Case{0.123456, "0.1235"}, Case{0.09999, "9.999e-002"},
                      Case{3.14159, "3.142"}, Case{26.6, "26.6"}, Case{1000.5, "1001"},
                      Case{-1.0, "-1."}, Case{-12.5, "-12.5"}, Case{-0.05, "-5.e-002"},
                      Case{-20000.0, "-2.e+004"}, Case{1e100, "1.e+100"},
                      Case{1.5e-7, "1.5e-007"}));

TEST(NumberFormat, WeightAfterTakingABushAFenceAndGarbage) {
    // The weight starts at zero so that only the three added types are compared.
    ThePelegeso.Weight = 0.0f;
    for (int type : {14, 16, 17})
        PelegesoMgr->AddWeight(type);
    EXPECT_EQ(Format(static_cast<double>(ThePelegeso.Weight)), "3.7");
}

TEST(NumberFormat, ExtremesFitTheBufferAndReadSanely) {
    const Case extremes[] = {
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {DBL_MAX, "1.798e+308"},
        {-DBL_MAX, "-1.798e+308"},
        {std::numeric_limits<double>::denorm_min(), "4.941e-324"},
        {static_cast<double>(FLT_MAX), "3.403e+038"},
    };
    // The streamed value labels which extreme failed.
    for (const Case& c : extremes)
        EXPECT_EQ(Format(c.value), c.text) << c.value;
}

TEST(NumberFormat, NeverWritesPastTheBuffer) {
    // A guard byte after a short buffer stays untouched; the text is cut and terminated.
    char buffer[6];
    std::memset(buffer, '#', sizeof buffer);
    // A size of 5 leaves room for four characters and the terminator, so the text is cut to
    // "-1.7". buffer[5] lies past the stated size and must keep its '#'.
    FormatSignificant(-DBL_MAX, 4, buffer, 5);
    EXPECT_STREQ(buffer, "-1.7");
    EXPECT_EQ(buffer[5], '#');
    // With size 1 only the terminator fits, so the result is empty.
    FormatSignificant(1.0, 4, buffer, 1);
    EXPECT_STREQ(buffer, "");
    // The widest text at the largest digit count still fits 50 bytes.
    char wide[50];
    // A digit count of 99 still yields 17 significant digits here, which is 24 characters.
    FormatSignificant(-DBL_MAX, 99, wide, sizeof wide);
    EXPECT_EQ(std::string(wide), "-1.7976931348623157e+308");
}

TEST(NumberFormat, OtherDigitCounts) {
    // At one digit, 12.5 rounds to 1.e+001 and 5.5 rounds to 6. A count of 0 prints 0.5, the same
    // as one digit would.
    EXPECT_EQ(Format(12.5, 1), "1.e+001");
    EXPECT_EQ(Format(5.5, 1), "6");
    EXPECT_EQ(Format(0.5, 0), "0.5");
    EXPECT_EQ(Format(123456.0, 6), "123456");
}

} // namespace
