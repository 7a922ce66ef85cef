// Pictures named by the user's files (team logos, ballpark photographs):
// JPEG, PNG and BMP decoded into 8-bit RGBA pixels. Every decoder reads from
// a bounded buffer, and a picture that is too large is refused before its
// pixels are allocated, so a damaged or hostile file gives an error, never a
// crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr int64_t kMaxPictureFileBytes = 20LL * 1024 * 1024;
inline constexpr int64_t kMaxPicturePixels = 40LL * 1000 * 1000;

struct DecodedPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width x height pixels, rows top to bottom
};

// Decodes the picture in data; its kind is told by its first bytes. False,
// with the reason in error, for a picture that is damaged, of another kind
// or larger than kMaxPicturePixels.
bool DecodePicture(const uint8_t* data, size_t size, DecodedPicture& out, std::string& error);

// Reads and decodes a picture file; a file larger than kMaxPictureFileBytes
// is refused unread.
bool LoadPictureFile(std::string_view path, DecodedPicture& out, std::string& error);

}  // namespace plat
