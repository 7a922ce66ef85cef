/*
 * Turns a JPEG, PNG or BMP file into rows of RGBA pixels. LoadPictureFile checks the length, reads
 * the file and hands the bytes to DecodePicture, which picks a decoder by the leading bytes. Each
 * decoder learns the dimensions first and asks SizeAllowed before it fills the output. libjpeg and
 * libpng report errors by jumping back to a setjmp in their decoder, while stb_image returns a
 * failure.
 */
#include "platform/picture_decode.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// libjpeg's header needs FILE and size_t declared first.
#include <jpeglib.h>
#include <png.h>
#include <stb_image.h>

#include "platform/files.h"

namespace plat {

namespace {

enum class Kind { Unknown, Jpeg, Png, Bmp };

// Each length test comes before the bytes are looked at, so a short or empty buffer falls through
// to Unknown without being read past its end.
Kind KindOf(const uint8_t* d, size_t n) {
    if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return Kind::Jpeg;
    if (n >= 8 && std::memcmp(d, "\x89PNG\r\n\x1a\n", 8) == 0) return Kind::Png;
    if (n >= 2 && d[0] == 'B' && d[1] == 'M') return Kind::Bmp;
    return Kind::Unknown;
}

// The sides are 64-bit so that their product cannot wrap before it is compared. 8000 x 5000 is
// exactly 40,000,000 and passes; 8000 x 5001 is refused.
bool SizeAllowed(int64_t w, int64_t h, std::string& error) {
    if (w <= 0 || h <= 0) {
        error = "the picture has no pixels";
        return false;
    }
    if (w * h > kMaxPicturePixels) {
        error = "the picture is larger than 40 megapixels";
        return false;
    }
    return true;
}

// ---- JPEG --------------------------------------------------------------------

struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to mgr, and JpegFail casts it to
    // the whole JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return, so this keeps the message and jumps to the
// setjmp in DecodeJpeg, which cleans up.
void JpegFail(j_common_ptr info) {
    auto* e = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

void JpegQuiet(j_common_ptr, int) {}  // warnings of a damaged file are not printed over the screen

// Only plain data lives across the jump: the rows are written into out,
// which the caller owns.
bool DecodeJpeg(const uint8_t* data, size_t size, DecodedPicture& out, std::string& error) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    err.mgr.emit_message = JpegQuiet;
    err.message[0] = '\0';
    // Armed before the decompressor is created, because that call and the later ones can already
    // fail through JpegFail. A jump arrives here with a nonzero value.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        error = std::string("the JPEG picture is damaged (") + err.message + ")";
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = 256L * 1024 * 1024;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!SizeAllowed(info.image_width, info.image_height, error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Set after jpeg_read_header, which chooses a default of its own, and before
    // jpeg_start_decompress, which fixes the layout. It gives the four bytes a pixel that the row
    // arithmetic below counts on.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgba.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
    // libjpeg advances output_scanline itself, so it is both the loop counter and the index of the
    // next row. In a picture 100 pixels wide, row 3 starts at byte 3 * 100 * 4 = 1200.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgba.data() + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(out.width) * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// ---- PNG ---------------------------------------------------------------------

struct PngSource {
    // One object serves both PngRead and PngFail. at counts the bytes already handed out and stays
    // at or below size.
    const uint8_t* data;
    size_t size, at;
    char message[128];
};

void PngRead(png_structp png, png_bytep to, png_size_t n) {
    auto* s = static_cast<PngSource*>(png_get_io_ptr(png));
    // n is compared with what remains, so no sum can overflow. png_error does not return, and the
    // copy is never reached with too few bytes.
    if (n > s->size - s->at) png_error(png, "the file ends early");
    std::memcpy(to, s->data + s->at, n);
    s->at += n;
}

// libpng, too, needs a handler that does not return. A message longer than 127 characters is cut
// to fit.
void PngFail(png_structp png, png_const_charp message) {
    auto* s = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(s->message, sizeof s->message, "%s", message);
    png_longjmp(png, 1);
}

void PngQuiet(png_structp, png_const_charp) {}

bool DecodePng(const uint8_t* data, size_t size, DecodedPicture& out, std::string& error) {
    PngSource src{data, size, 0, ""};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, PngFail, PngQuiet);
    if (!png) {
        error = "no memory to read the PNG picture";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Declared before the setjmp, so it is still in scope after a jump and is freed on the error
    // return.
    std::vector<png_bytep> rows;
    // Reached when the info struct could not be made, with the message still empty, or when a
    // later libpng call fails and jumps back.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        error = std::string("the PNG picture is damaged (") + src.message + ")";
        return false;
    }
    png_set_read_fn(png, &src, PngRead);
    // This limits each side on its own; 1,000,000 x 1,000,000 would pass, so SizeAllowed still has
    // to check the product.
    png_set_user_limits(png, 1000000, 1000000);
    png_set_chunk_malloc_max(png, 8 * 1024 * 1024);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (!SizeAllowed(w, h, error)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // These steps bring the different PNG colour types to four bytes a pixel: palettes and small
    // gray samples are expanded, 16-bit samples cut to 8, gray turned into RGB, and an opaque
    // alpha byte added where the picture has none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below lie w * 4 bytes apart. A longer row would run into the next one, and
    // past the buffer at the last, so any other layout ends in the error branch above.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "an unexpected pixel layout");
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    rows.resize(h);
    // libpng takes all row pointers at once because an interlaced picture is filled in several
    // passes. They point into out.rgba, which must not be resized until the reading is done.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = out.rgba.data() + static_cast<size_t>(y) * w * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// ---- BMP ---------------------------------------------------------------------

bool DecodeBmp(const uint8_t* data, size_t size, DecodedPicture& out, std::string& error) {
    // stb_image takes the length as an int, and this limit keeps the cast below in range even when
    // DecodePicture is called directly.
    if (size > static_cast<size_t>(kMaxPictureFileBytes)) {
        error = "the picture file is larger than 20 MB";
        return false;
    }
    const int len = static_cast<int>(size);
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, len, &w, &h, &channels)) {
        error = std::string("the BMP picture is damaged (") + stbi_failure_reason() + ")";
        return false;
    }
    // A picture stored top row first gives a negative height here; the
    // decoder below reads it either way.
    if (!SizeAllowed(w, std::abs(int64_t{h}), error)) return false;
    // The last argument asks for four channels whatever the file holds; channels receives the
    // file's own count.
    stbi_uc* pixels = stbi_load_from_memory(data, len, &w, &h, &channels, 4);
    if (!pixels) {
        error = std::string("the BMP picture is damaged (") + stbi_failure_reason() + ")";
        return false;
    }
    out.width = w;
    out.height = h;
    // The pixels are copied because stb_image allocated them and must free them itself.
    out.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace

bool DecodePicture(const uint8_t* data, size_t size, DecodedPicture& out, std::string& error) {
    out = DecodedPicture{};
    bool ok = false;
    switch (KindOf(data, size)) {
        case Kind::Jpeg: ok = DecodeJpeg(data, size, out, error); break;
        case Kind::Png: ok = DecodePng(data, size, out, error); break;
        case Kind::Bmp: ok = DecodeBmp(data, size, out, error); break;
        case Kind::Unknown: error = "the file is not a JPEG, PNG or BMP picture"; break;
    }
    // A decoder that fails midway may have set the size and some rows already; the caller gets an
    // empty picture instead.
    if (!ok) out = DecodedPicture{};
    return ok;
}

bool LoadPictureFile(std::string_view path, DecodedPicture& out, std::string& error) {
    out = DecodedPicture{};
    const int64_t length = FileLength(path);
    if (length < 0) {
        error = "the file was not found";
        return false;
    }
    // A file of exactly 20,971,520 bytes still passes.
    if (length > kMaxPictureFileBytes) {
        error = "the picture file is larger than 20 MB";
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes)) {
        error = "the file cannot be read";
        return false;
    }
    // An empty buffer matches no signature and is reported as an unknown kind.
    return DecodePicture(bytes.data(), bytes.size(), out, error);
}

}  // namespace plat
