// Draws the shipped ballpark picture: a park seen from behind home plate, in
// flat colours, with the same camera the field diagram projects the
// fielders' names with, so that each name lands on its position. Writes a
// JPEG of 1024 x 512 pixels.
//
//   ballpark_picture OUT.jpg [night]
//
// The camera is the one of the picture's line in STADIUM.TXT: 70 feet behind
// the plate, 90 feet up, tilted 28 degrees down; the picture spans the rows
// of a 44 x 102 console below its top five (the graphics window's area).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

// After <cstdio>: libjpeg's header needs FILE and size_t declared first.
#include <jpeglib.h>

namespace {

constexpr int kWidth = 1024, kHeight = 512;
constexpr double kViewX = -70, kViewDistance = 90, kTiltDeg = -28;
constexpr int kRows = 44, kCols = 102;  // the console the camera is set for
constexpr double kAreaTop = 6, kAreaRows = kRows - 6;
constexpr double kPi = 3.14159265358979;

struct Rgb {
    uint8_t r, g, b;
};

struct Palette {
    Rgb sky, stands[3], wall, track, grassA, grassB, foulGrass, dirt, chalk, roof;
};
constexpr Palette kDay = {{120, 176, 228}, {{70, 86, 140}, {150, 60, 56}, {96, 104, 120}},
                          {22, 74, 48},    {170, 120, 80},
                          {58, 138, 62},   {70, 156, 72},
                          {52, 120, 56},   {184, 130, 86},
                          {245, 245, 240}, {60, 64, 72}};
constexpr Palette kNight = {{16, 20, 48},    {{40, 48, 84}, {92, 40, 40}, {56, 60, 72}},
                            {14, 48, 32},    {120, 86, 60},
                            {36, 100, 44},   {44, 114, 52},
                            {32, 86, 40},    {140, 100, 66},
                            {235, 235, 230}, {30, 32, 40}};

// The field diagram's projection, followed backwards: a console position
// (row, column, fractional) to the direction of the ray through it.
// Returns the ray's angle below the horizon (e) and the sideways slope
// (y per foot of horizontal distance).
void RayOf(double row, double col, double& e, double& slope) {
    const double k = 0.8, h = kRows, w = 0.85 * kCols, base = 5 + (kRows - 6) / 2, centre = kCols / 2;
    e = std::atan((row - base) / (k * h)) - kTiltDeg * 0.01745;
    const double a = -std::atan((col - centre) / (k * w));
    slope = -std::tan(a);
}

double FenceDistance(double angle) {
    // 330 feet down the lines, 400 to centre field.
    const double t = std::min(1.0, std::fabs(angle) / (kPi / 4));
    return 400 - 70 * t * t;
}

// Inside the playing field and its foul ground (the stands begin outside).
bool OnField(double x, double y) {
    if (x < -45) return false;
    const double r = std::hypot(x, y), angle = std::atan2(y, x);
    if (std::fabs(angle) <= kPi / 4) return r <= FenceDistance(angle);
    // Foul ground: 45 feet beside the line, along it up to the corner.
    const double along = (x + std::fabs(y)) / std::sqrt(2.0), beside = (std::fabs(y) - x) / std::sqrt(2.0);
    return beside <= 45 && along <= 330 && (x >= -45);
}

Rgb GroundAt(double x, double y, const Palette& p) {
    const double r = std::hypot(x, y), angle = std::atan2(y, x);
    const bool fair = std::fabs(angle) <= kPi / 4 + 1e-9 && x >= 0;
    const double beside = std::fabs(std::fabs(y) - x) / std::sqrt(2.0);
    if (x >= 0 && beside < 0.8 && r <= 330) return p.chalk;  // foul lines
    auto near = [&](double bx, double by, double half) { return std::fabs(x - bx) < half && std::fabs(y - by) < half; };
    if (near(63.6, 63.6, 1.6) || near(127.3, 0, 1.6) || near(63.6, -63.6, 1.6) || near(0.5, 0, 1.4)) return p.chalk;
    if (std::hypot(x - 60.5, y) < 1.2) return p.chalk;          // the rubber
    if (std::hypot(x - 60.5, y) < 9 || r < 13) return p.dirt;   // mound and the plate's circle
    if (fair && r > FenceDistance(angle) - 15) return p.track;  // warning track
    const bool infieldGrass = std::fabs(x - 63.6) + std::fabs(y) < 63.6 - 4.5;
    if (fair && std::hypot(x - 60.5, y) < 95 && !infieldGrass) return p.dirt;  // the infield
    if (!fair) return p.foulGrass;
    return (static_cast<int>(std::floor(r / 18)) % 2 == 0) ? p.grassA : p.grassB;  // mowed rings
}

Rgb PixelAt(int px, int py, const Palette& p) {
    const double row = kAreaTop - 0.5 + (py + 0.5) * kAreaRows / kHeight;
    const double col = 0.5 + (px + 0.5) * kCols / kWidth;
    double e = 0, slope = 0;
    RayOf(row, col, e, slope);
    const double across = std::sqrt(1 + slope * slope);
    // March out along the ray until it meets the ground or leaves the field
    // (the camera itself stands behind the backstop).
    bool entered = false;
    for (double d = 1; d < 2000; d += 0.5) {
        const double x = kViewX + d / across, y = d * slope / across;
        const double z = kViewDistance - d * std::tan(e);
        if (z <= 0) return GroundAt(x, y, p);
        if (OnField(x, y)) entered = true;
        if (OnField(x, y) || !entered) continue;
        // The wall, ten feet high, then the stands rising behind it.
        if (z < 10) return p.wall;
        for (double s = 0; s < 130; s += 0.5) {
            const double zs = kViewDistance - (d + s) * std::tan(e);
            const double seats = 10 + s * 0.35;
            if (zs <= seats) {
                if (s > 118) return p.roof;
                const int tier = static_cast<int>((seats - 10) / 14) % 3;
                return p.stands[tier];
            }
        }
        return p.sky;
    }
    return p.sky;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ballpark_picture OUT.jpg [night]\n");
        return 2;
    }
    const Palette& p = (argc > 2 && std::strcmp(argv[2], "night") == 0) ? kNight : kDay;
    std::vector<uint8_t> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = PixelAt(x, y, p);
            uint8_t* o = &rgb[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 3];
            o[0] = c.r;
            o[1] = c.g;
            o[2] = c.b;
        }

    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 88, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = &rgb[static_cast<size_t>(info.next_scanline) * kWidth * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(out) == 0 ? 0 : 1;
}
