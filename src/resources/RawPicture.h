#pragma once

#include <cstdint>

namespace vitrana::pictures {

// An opaque picture as its pixels, stored as a resource that is not
// compressed: a header of its width and height, then its rows of 32-bit
// pixels (0xffRRGGBB in the machine's byte order, QImage::Format_RGB32)
// with no padding. The program shows it straight from the resource's
// bytes, so starting needs no image decoder and makes no copy of it.
struct RawPictureHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The suffix of such a picture's file and resource.
inline constexpr char RawPictureSuffix[] = ".rgb32";

}  // namespace vitrana::pictures
