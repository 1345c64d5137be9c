// The HUD's weight text, FormatSignificant with 4 digits into its 50-character
// buffer, over every float the input's bytes spell, checked against the
// documented form rather than against a second formatter.
#include "tests/fuzz/fuzz_support.h"

#include "hud/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int DIGITS = 4;
constexpr size_t BUFFER_SIZE = 50;

// E of |value| = m x 10^E with 1 <= m < 10, taken on the unrounded value:
// 120 digits hold a float's whole decimal expansion, so printf rounds nothing.
int DecimalExponent(double value) {
    char text[160];
    std::snprintf(text, sizeof text, "%.120e", std::fabs(value));
    return std::atoi(std::strchr(text, 'e') + 1);
}

// Formats into a heap buffer of exactly `size` bytes, so that a write past
// its end is caught.
std::string Format(double value, size_t size) {
    std::unique_ptr<char[]> buffer(new char[size]);
    FormatSignificant(value, DIGITS, buffer.get(), size);
    FUZZ_CHECK(std::memchr(buffer.get(), '\0', size) != nullptr);
    return buffer.get();
}

// The digits from `at` on, at most `most` of them; moves `at` past them.
size_t Digits(const std::string& text, size_t& at, size_t most) {
    size_t count = 0;
    while (at < text.size() && count < most && text[at] >= '0' && text[at] <= '9')
        ++at, ++count;
    return count;
}

// A fraction after its point: empty, or digits whose last is not 0.
bool TrimmedFraction(const std::string& digits) {
    for (char c : digits)
        if (c < '0' || c > '9')
            return false;
    return digits.empty() || digits.back() != '0';
}

// One digit 1 to 9, the point, at most three more without a trailing zero,
// and a signed three-digit exponent.
bool IsExponentialForm(const std::string& body) {
    const size_t e = body.find('e');
    if (e == std::string::npos || e < 2 || body[0] < '1' || body[0] > '9' || body[1] != '.')
        return false;
    const std::string fraction = body.substr(2, e - 2);
    size_t at = e + 1;
    if (fraction.size() > 3 || !TrimmedFraction(fraction) || at >= body.size() ||
        (body[at] != '+' && body[at] != '-'))
        return false;
    ++at;
    return Digits(body, at, 3) == 3 && at == body.size();
}

// 0, or up to five digits without a leading zero; then, when there is a
// point, a fraction without a trailing zero.
bool IsFixedForm(const std::string& body) {
    size_t at = 0;
    const size_t whole = Digits(body, at, 5);
    if (whole == 0 || (whole > 1 && body[0] == '0'))
        return false;
    if (at == body.size())
        return true;
    return body[at] == '.' && TrimmedFraction(body.substr(at + 1));
}

void CheckForm(double value, const std::string& text) {
    if (std::isnan(value)) {
        FUZZ_CHECK(text == "nan");
        return;
    }
    if (std::isinf(value)) {
        FUZZ_CHECK(text == (value < 0 ? "-inf" : "inf"));
        return;
    }
    if (value == 0.0) {
        FUZZ_CHECK(text == "0.");
        return;
    }
    const bool negative = value < 0;
    FUZZ_CHECK((text[0] == '-') == negative);
    const std::string body = text.substr(negative ? 1 : 0);
    const int exponent = DecimalExponent(value);

    if (exponent < -1 || exponent > DIGITS - 1) {
        FUZZ_CHECK(IsExponentialForm(body));
    } else {
        // Fixed: the point stays unless no fraction digit is left to write.
        FUZZ_CHECK(IsFixedForm(body));
        FUZZ_CHECK((body.find('.') != std::string::npos) == (exponent < DIGITS - 1));
        std::string significant;
        for (char c : body)
            if (c != '.' && (c != '0' || !significant.empty()))
                significant += c;
        while (!significant.empty() && significant.back() == '0')
            significant.pop_back();
        FUZZ_CHECK(significant.size() <= static_cast<size_t>(DIGITS));
    }

    // The text is the value rounded on its fourth significant digit.
    const double written = std::strtod(text.c_str(), nullptr);
    const double halfUnit = 0.5 * std::pow(10.0, exponent - (DIGITS - 1));
    FUZZ_CHECK(std::fabs(written - value) <= halfUnit * (1.0 + 1e-9));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (size_t at = 0; at + sizeof(float) <= size; at += sizeof(float)) {
        float weight;
        std::memcpy(&weight, data + at, sizeof weight);
        const double value = static_cast<double>(weight);
        const std::string text = Format(value, BUFFER_SIZE);
        FUZZ_CHECK(text.size() < BUFFER_SIZE);
        CheckForm(value, text);
        // A smaller buffer holds the same text, cut to fit.
        for (size_t small : {size_t{1}, text.size(), text.size() + 1})
            FUZZ_CHECK(Format(value, small) == text.substr(0, small - 1));
    }
    return 0;
}
