#include "core/dataset/Utf8Text.h"

#include <simdjson.h>

#include <cstring>

namespace vitrana {
namespace {

// The length of the character a lead byte starts, 0 when it starts none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// What is wrong with a lead byte that starts no character.
std::string_view badLead(unsigned char lead)
{
    if (lead == 0xC0 || lead == 0xC1)
        return "an overlong form";
    if (lead >= 0xF5)
        return "a code point above U+10FFFF";
    return "a byte that starts no character";
}

// The range the second byte of a sequence must lie in, which rules out the
// overlong forms, the surrogates and what lies past U+10FFFF.
std::string_view secondByteFault(unsigned char lead, unsigned char second)
{
    if (lead == 0xE0 && second < 0xA0)
        return "an overlong form";
    if (lead == 0xED && second > 0x9F)
        return "a surrogate (U+D800 to U+DFFF)";
    if (lead == 0xF0 && second < 0x90)
        return "an overlong form";
    if (lead == 0xF4 && second > 0x8F)
        return "a code point above U+10FFFF";
    return {};
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::optional<Utf8Fault> utf8Fault(std::string_view text)
{
    // Most texts are sound: a vectorised check says so at many bytes a
    // cycle, and only a faulty text is walked to place its fault.
    if (simdjson::validate_utf8(text.data(), text.size()) && std::memchr(text.data(), 0, text.size()) == nullptr)
        return std::nullopt;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead == 0)
            return Utf8Fault{i, "a NUL byte"};
        const std::size_t length = sequenceLength(lead);
        if (length == 0)
            return Utf8Fault{i, badLead(lead)};
        for (std::size_t k = 1; k < length; ++k) {
            if (i + k >= text.size() || !isContinuation(static_cast<unsigned char>(text[i + k])))
                return Utf8Fault{i, "a character cut short"};
        }
        if (length > 2) {
            if (const std::string_view fault = secondByteFault(lead, static_cast<unsigned char>(text[i + 1]));
                !fault.empty())
                return Utf8Fault{i, fault};
        }
        i += length;
    }
    return std::nullopt;
}

}  // namespace vitrana
