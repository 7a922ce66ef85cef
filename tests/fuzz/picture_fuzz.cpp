// A fuzzed picture (a team logo or a ballpark photograph): decoded as a JPEG,
// PNG or BMP by its first bytes. A picture either decodes into exactly its
// pixels or is refused with a reason and no pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/picture_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::DecodedPicture picture;
    std::string error;
    if (plat::DecodePicture(data, size, picture, error)) {
        const bool sound = picture.width > 0 && picture.height > 0 &&
                           int64_t{picture.width} * picture.height <= plat::kMaxPicturePixels &&
                           picture.rgba.size() == static_cast<size_t>(picture.width) * picture.height * 4;
        if (!sound) std::abort();
    } else if (error.empty() || !picture.rgba.empty()) {
        std::abort();
    }
    return 0;
}
