/*
 * Encoding drives libpng row by row into a string, and a library error comes back through a long
 * jump that ends as an empty result. Decoding uses libpng's simplified interface, which reports
 * failure by return value, and checks the size before it allocates the bitmap.
 */
#include "platform/graphics/Png.h"

#include <png.h>

#include <bit>
#include <csetjmp>

namespace Orvanel::Png {
namespace {

constexpr int FastestCompression = 1;

void AppendBytes(png_structp png, png_bytep data, std::size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// The library reports errors by a long jump, so this function holds nothing that has a destructor.
template <class Channel>
bool Write(png_structp png, png_infop info, const BasicBitmap<Channel>& bitmap, std::string& bytes) {
    // Returns 0 at first. An error in a libpng call below jumps back here with another value.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    // The empty flush is needed, since null would choose the default one, which takes the io
    // pointer for a FILE.
    png_set_write_fn(png, &bytes, AppendBytes, [](png_structp) {});
    png_set_compression_level(png, FastestCompression);
    // Thin lines on a plain ground come out smaller without a filter, and are written and read faster.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.Width()), static_cast<png_uint_32>(bitmap.Height()),
                 std::numeric_limits<Channel>::digits, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // PNG stores 16-bit channels with the high byte first. The swap has to follow png_write_info,
    // which sets the bit depth it looks at; 8-bit rows are left as they are.
    if constexpr (std::endian::native == std::endian::little) {
        png_set_swap(png);
    }
    for (int y = 0; y < bitmap.Height(); ++y) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(&bitmap.At(0, y)));
    }
    png_write_end(png, nullptr);
    return true;
}

template <class Channel>
std::optional<std::string> EncodeBitmap(const BasicBitmap<Channel>& bitmap) {
    if (bitmap.Empty()) {
        return std::nullopt;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Lives outside Write, so that no long jump skips its destructor.
    std::string bytes;
    // Info is also null when the write struct could not be made, so one test covers both.
    const bool written = info && Write(png, info, bitmap, bytes);
    png_destroy_write_struct(&png, &info);
    return written ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace

std::optional<std::string> Encode(const Bitmap& bitmap) {
    return EncodeBitmap(bitmap);
}

std::optional<std::string> Encode(const Bitmap16& bitmap) {
    return EncodeBitmap(bitmap);
}

std::optional<Bitmap> Decode(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    if (image.width > MaxSide || image.height > MaxSide) {
        // Only needed on this way out: a failed begin and png_image_finish_read both free the
        // image themselves.
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB; // Otherwise 16-bit files are taken as linear and come out too bright.
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means tightly packed rows. At the size limit they take 4096 * 4096 * 4
    // bytes, or 64 MiB.
    if (!png_image_finish_read(&image, nullptr, bitmap.Data(), 0, nullptr)) {
        return std::nullopt;
    }
    return bitmap;
}

} // namespace Orvanel::Png
