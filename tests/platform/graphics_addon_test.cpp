#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/addons.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/picture_decode.h"
#include "support/temp_dir.h"

namespace {

const std::string kPhoto = std::string(BASEBALL_SOURCE_DIR) + "/data/velmora1.jpg";

std::vector<uint8_t> FileBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(plat::ReadFileBytes(path, bytes)) << path;
    return bytes;
}

// A small picture in each format the decoders take: two colours side by side.
std::vector<uint8_t> SmallPng(int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
    for (int i = 0; i < w * h; ++i) {
        const bool left = (i % w) < w / 2;
        rgba[static_cast<size_t>(i * 4)] = left ? 200 : 20;
        rgba[static_cast<size_t>(i * 4 + 1)] = 40;
        rgba[static_cast<size_t>(i * 4 + 2)] = left ? 20 : 200;
        rgba[static_cast<size_t>(i * 4 + 3)] = 255;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr));
    out.resize(size);
    return out;
}

void PutLe(std::vector<uint8_t>& b, size_t at, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

void PutBe(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * (3 - i)));
}

std::vector<uint8_t> SmallBmp(int w, int h) {
    const int stride = (w * 3 + 3) & ~3;
    std::vector<uint8_t> b(static_cast<size_t>(54 + stride * h), 0);
    b[0] = 'B';
    b[1] = 'M';
    PutLe(b, 2, static_cast<uint32_t>(b.size()), 4);
    PutLe(b, 10, 54, 4);
    PutLe(b, 14, 40, 4);
    PutLe(b, 18, static_cast<uint32_t>(w), 4);
    PutLe(b, 22, static_cast<uint32_t>(h), 4);
    PutLe(b, 26, 1, 2);
    PutLe(b, 28, 24, 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b[static_cast<size_t>(54 + y * stride + x * 3 + 2)] = x < w / 2 ? 220 : 10;
    return b;
}

TEST(PictureDecode, EachFormatDecodesToRgba) {
    struct Case {
        const char* kind;
        std::vector<uint8_t> bytes;
        int w, h;
    };
    const Case cases[] = {
        {"jpeg", FileBytes(kPhoto), 1024, 512}, {"png", SmallPng(8, 4), 8, 4}, {"bmp", SmallBmp(6, 3), 6, 3}};
    for (const Case& c : cases) {
        plat::DecodedPicture pic;
        std::string error;
        ASSERT_TRUE(plat::DecodePicture(c.bytes.data(), c.bytes.size(), pic, error)) << c.kind << ": " << error;
        EXPECT_EQ(pic.width, c.w) << c.kind;
        EXPECT_EQ(pic.height, c.h) << c.kind;
        EXPECT_EQ(pic.rgba.size(), static_cast<size_t>(c.w * c.h * 4)) << c.kind;
        EXPECT_EQ(pic.rgba[3], 255) << c.kind;
    }
    // The small pictures keep their two halves apart: red on the left.
    plat::DecodedPicture pic;
    std::string error;
    const auto bmp = SmallBmp(6, 3);
    ASSERT_TRUE(plat::DecodePicture(bmp.data(), bmp.size(), pic, error));
    EXPECT_EQ(pic.rgba[0], 220);
    EXPECT_EQ(pic.rgba[5 * 4], 10);
}

// A BMP stored top row first (a negative height) is as sound a picture as
// one stored bottom row first.
TEST(PictureDecode, BmpStoredTopRowFirst) {
    std::vector<uint8_t> bmp = SmallBmp(2, 2);
    PutLe(bmp, 22, static_cast<uint32_t>(-2), 4);
    bmp[54] = 200;  // blue in the first pixel of the file: the top left one
    plat::DecodedPicture pic;
    std::string error;
    ASSERT_TRUE(plat::DecodePicture(bmp.data(), bmp.size(), pic, error)) << error;
    EXPECT_EQ(pic.width, 2);
    EXPECT_EQ(pic.height, 2);
    EXPECT_EQ(pic.rgba[2], 200);
    EXPECT_EQ(pic.rgba[2 * 4 + 2], 0);  // the bottom left one
}

// A picture of more than 40 megapixels is refused from its header, before
// its pixels are allocated; so is a file of more than 20 MB, unread.
TEST(PictureDecode, TooLargeIsRefusedWithAReason) {
    struct Case {
        const char* kind;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> jpeg = FileBytes(kPhoto);
    for (size_t i = 0; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // frame header: height and width, big-endian
            jpeg[i + 5] = 0x27, jpeg[i + 6] = 0x10;    // 10000 rows
            jpeg[i + 7] = 0x13, jpeg[i + 8] = 0x88;    // 5000 columns
            break;
        }
    std::vector<uint8_t> bmp = SmallBmp(6, 3);
    PutLe(bmp, 18, 9000, 4);
    PutLe(bmp, 22, 9000, 4);
    std::vector<uint8_t> png = SmallPng(8, 4);
    const uint8_t wide[8] = {0, 0, 0x27, 0x10, 0, 0, 0x27, 0x10};  // 10000 x 10000 in the IHDR chunk
    std::memcpy(&png[16], wide, 8);
    PutBe(png, 29, static_cast<uint32_t>(crc32(0, &png[12], 17)));  // a sound chunk, only too large
    const Case cases[] = {{"jpeg", jpeg}, {"bmp", bmp}, {"png", png}};
    for (const Case& c : cases) {
        plat::DecodedPicture pic;
        std::string error;
        EXPECT_FALSE(plat::DecodePicture(c.bytes.data(), c.bytes.size(), pic, error)) << c.kind;
        EXPECT_FALSE(error.empty()) << c.kind;
        EXPECT_TRUE(pic.rgba.empty()) << c.kind;
    }

    testsupport::TempDir dir;
    {
        std::ofstream big("BIG.JPG", std::ios::binary);
        big.write(reinterpret_cast<const char*>(jpeg.data()), 16);
        big.seekp(plat::kMaxPictureFileBytes + 1);
        big.put('\0');
    }
    plat::DecodedPicture pic;
    std::string error;
    EXPECT_FALSE(plat::LoadPictureFile("big.jpg", pic, error));
    EXPECT_EQ(error, "the picture file is larger than 20 MB");
    EXPECT_FALSE(plat::LoadPictureFile("none.jpg", pic, error));
    EXPECT_EQ(error, "the file was not found");
}

// Truncated and corrupted pictures of every format: each either decodes or
// is refused with a reason, and never crashes or reads out of bounds (the
// sanitizers watch). The seed is fixed, so a failure can be replayed.
TEST(PictureDecode, DamagedPicturesNeverCrash) {
    const std::vector<uint8_t> samples[] = {FileBytes(kPhoto), SmallPng(16, 9), SmallBmp(12, 7)};
    std::mt19937 rng(20261219);
    for (const auto& sample : samples) {
        for (int round = 0; round < 120; ++round) {
            std::vector<uint8_t> bytes = sample;
            if (round % 3 == 0) {
                bytes.resize(rng() % bytes.size());
            } else {
                const int flips = 1 + static_cast<int>(rng() % 8);
                // Headers are where decoders go wrong: the first bytes are hit more.
                for (int k = 0; k < flips; ++k) {
                    const size_t span = (k % 2 == 0) ? std::min<size_t>(bytes.size(), 700) : bytes.size();
                    bytes[rng() % span] = static_cast<uint8_t>(rng());
                }
            }
            plat::DecodedPicture pic;
            std::string error;
            if (plat::DecodePicture(bytes.data(), bytes.size(), pic, error)) {
                EXPECT_EQ(pic.rgba.size(), static_cast<size_t>(pic.width) * static_cast<size_t>(pic.height) * 4);
            } else {
                EXPECT_FALSE(error.empty());
                EXPECT_TRUE(pic.rgba.empty());
            }
        }
    }
    plat::DecodedPicture pic;
    std::string error;
    EXPECT_FALSE(plat::DecodePicture(nullptr, 0, pic, error));
    const uint8_t text[] = "not a picture";
    EXPECT_FALSE(plat::DecodePicture(text, sizeof text, pic, error));
    EXPECT_EQ(error, "the file is not a JPEG, PNG or BMP picture");
}

class PictureLayer : public ::testing::Test {
protected:
    void SetUp() override {
        headless = &plat::UseHeadless();
        headless->SetPictureColours(plat::kTrueColour);
        plat::Con().SetSize(44, 102);
        plat::ResetGraphicsWindow();
    }
    void TearDown() override {
        plat::ResetGraphicsWindow();
        plat::UseHeadless();
        plat::Con().SetSize(25, 80);
    }
    static bool Picture(int row, int col) {
        plat::PictureCell cell;
        return plat::PictureAt(row, col, cell);
    }
    plat::HeadlessBackend* headless = nullptr;
};

TEST_F(PictureLayer, HolesShowTextAndFillingOneShowsThePictureAgain) {
    plat::ConsoleGfx(1, 6, 102, 43);
    ASSERT_EQ(plat::ImageParam(kPhoto, 0), 0) << plat::GfxLastError();
    ASSERT_EQ(plat::StretchImage(kPhoto, 1024, 512), 0);
    EXPECT_TRUE(Picture(6, 1));
    EXPECT_TRUE(Picture(43, 102));
    EXPECT_FALSE(Picture(5, 50));   // the scoreboard's rows stay text
    EXPECT_FALSE(Picture(44, 50));  // so does the key bar

    // Sky at the top of the photograph, grass further down.
    plat::PictureCell sky, grass;
    ASSERT_TRUE(plat::PictureAt(6, 50, sky));
    ASSERT_TRUE(plat::PictureAt(16, 50, grass));
    EXPECT_GT(sky.bg & 0xFF, (sky.bg >> 16) & 0xFF);             // more blue than red
    EXPECT_GT((grass.bg >> 8) & 0xFF, (grass.bg >> 16) & 0xFF);  // more green than red
    EXPECT_FALSE(sky.indexed);

    ASSERT_EQ(plat::GfxTextHole(12, 2, 32, 18, 42), 0);
    EXPECT_FALSE(Picture(32, 2));
    EXPECT_FALSE(Picture(42, 18));
    EXPECT_TRUE(Picture(31, 2));
    EXPECT_TRUE(Picture(32, 19));
    // A hole number names one rectangle at a time.
    ASSERT_EQ(plat::GfxTextHole(12, 90, 10, 95, 12), 0);
    EXPECT_TRUE(Picture(32, 2));
    EXPECT_FALSE(Picture(11, 92));

    const uint64_t before = plat::PictureVersion();
    EXPECT_EQ(plat::FillHole(12), 0);
    EXPECT_TRUE(Picture(11, 92));
    EXPECT_GT(plat::PictureVersion(), before);
    EXPECT_EQ(plat::FillHole(12), 0);  // closing a closed hole is no failure

    plat::GfxWindow(0);
    EXPECT_FALSE(Picture(20, 50));
    plat::GfxWindow(-3);
    EXPECT_FALSE(Picture(20, 50));
    plat::GfxWindow(5);
    EXPECT_TRUE(Picture(20, 50));
}

TEST_F(PictureLayer, LogosAndTextRowsGoWhereThePointSays) {
    plat::ConsoleGfx(1, 6, 102, 43);
    // 96 x 64 units from the point (x 30, y 256): columns 4.. and rows 25..
    plat::DrawFrom(30, 256);
    ASSERT_EQ(plat::StretchImage(kPhoto, 96, 64), 0);
    EXPECT_FALSE(Picture(24, 5));
    EXPECT_TRUE(Picture(25, 4));
    EXPECT_TRUE(Picture(29, 13));
    EXPECT_FALSE(Picture(30, 13));
    EXPECT_FALSE(Picture(25, 14));

    // The point is used once: the next text row starts at the area's corner.
    plat::DrawFrom(0, 499);
    plat::DrawTextRow("Photo credit: A", 0);
    plat::PictureCell cell;
    ASSERT_TRUE(plat::PictureAt(43, 15, cell));
    EXPECT_EQ(cell.ch, U'A');
    plat::DrawTextRow("B", 0);
    ASSERT_TRUE(plat::PictureAt(6, 1, cell));
    EXPECT_EQ(cell.ch, U'B');
}

TEST_F(PictureLayer, ColoursFollowTheTerminal) {
    headless->SetPictureColours(256);
    plat::ConsoleGfx(1, 6, 102, 43);
    ASSERT_EQ(plat::StretchImage(kPhoto, 1024, 512), 0);
    plat::PictureCell cell;
    ASSERT_TRUE(plat::PictureAt(20, 50, cell));
    EXPECT_TRUE(cell.indexed);
    EXPECT_GE(cell.bg, 16u);  // the palette's fixed colours, never the 16 a user may have changed
    EXPECT_LE(cell.bg, 255u);
}

TEST_F(PictureLayer, FailuresAreReported) {
    plat::ConsoleGfx(1, 6, 102, 43);
    struct Hole {
        int hole, left, top, right, bottom;
    };
    for (const Hole& h : {Hole{0, 1, 6, 10, 10}, Hole{33, 1, 6, 10, 10}, Hole{5, 10, 6, 9, 10}, Hole{5, 1, 6, 103, 10},
                          Hole{5, 1, 0, 10, 10}})
        EXPECT_NE(plat::GfxTextHole(h.hole, h.left, h.top, h.right, h.bottom), 0) << h.hole << " " << h.right;
    EXPECT_NE(plat::FillHole(33), 0);

    EXPECT_NE(plat::ImageParam("missing.jpg", 0), 0);
    EXPECT_EQ(plat::GfxLastError(), "the file was not found");
    EXPECT_NE(plat::StretchImage("missing.jpg", 1024, 512), 0);
    EXPECT_FALSE(Picture(20, 50));

    // Where pictures cannot be shown, nothing reports success.
    headless->SetPictureColours(0);
    EXPECT_FALSE(plat::GfxAvailable());
    EXPECT_NE(plat::GfxTextHole(1, 1, 6, 10, 10), 0);
    EXPECT_NE(plat::FillHole(1), 0);
    EXPECT_NE(plat::ImageParam(kPhoto, 0), 0);
    EXPECT_NE(plat::StretchImage(kPhoto, 1024, 512), 0);
    EXPECT_FALSE(Picture(20, 50));
}

}  // namespace
