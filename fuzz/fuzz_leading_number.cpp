// The lenient threshold reading never fails and agrees with a plain,
// slow reading of the same text done with strtod.
#include "core/selection/LeadingNumber.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the text the straightforward way: drop blanks, tabs and line feeds,
// then take the longest leading number and hand it to strtod.
double referenceReading(const std::string& raw)
{
    std::string text;
    for (char c : raw) {
        if (c != ' ' && c != '\t' && c != '\n')
            text += c;
    }
    if (text.size() >= 2 && text[0] == '&') {
        const char radix = text[1];
        const int base = (radix == 'H' || radix == 'h') ? 16 : (radix == 'O' || radix == 'o') ? 8 : 0;
        if (base == 0)
            return 0;
        unsigned long long value = 0;
        for (std::size_t i = 2; i < text.size(); ++i) {
            const char c = text[i];
            int digit = isDigit(c)               ? c - '0'
                        : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                        : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                 : 99;
            if (digit >= base)
                break;
            value = value > (UINT64_MAX - static_cast<unsigned>(digit)) / static_cast<unsigned>(base)
                        ? UINT64_MAX
                        : value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        }
        return static_cast<double>(value);
    }
    if (!text.empty() && text[0] == '&')
        return 0;
    std::size_t i = 0;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number += text[i++];
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i]))
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
        number += text[i];
    }
    if (!digits)
        return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                exponent += text[j++];
            number += exponent;
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double fast = vitrana::readLeadingNumber(text);
    // A NUL byte ends the reading, as it ends the reference's C string.
    const double reference = referenceReading(text.substr(0, std::strlen(text.c_str())));
    if (!(fast == reference || (std::isnan(fast) && std::isnan(reference))))
        std::abort();
    return 0;
}
