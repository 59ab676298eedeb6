#pragma once

#include <QString>

#include <string_view>

namespace vitrana {

// The core's texts (UTF-8 views) as the windows and documents show them.
inline QString utf8Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace vitrana
