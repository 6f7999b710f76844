/*
 * Sends pictures through the encoder and back, at 8 and 16 bits a channel, and then feeds the
 * decoder cut and altered files. Decoding gives 8-bit pixels for both depths.
 */
#include "platform/graphics/Png.h"

#include <gtest/gtest.h>

namespace Orvanel {
namespace {

// Eight bytes of signature, four each for the chunk's length and type, then four each for width
// and height: 24.
constexpr std::size_t BitDepthOffset = 24;
constexpr std::size_t ColorTypeOffset = 25;

Bitmap Sample() {
    Bitmap bitmap(19, 7);
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // The channels differ in how they change, so swapped channels or axes would show. The
            // largest value before alpha is 6 * 40 = 240, so none wraps.
            bitmap.At(x, y) = {std::uint8_t(x * 13), std::uint8_t(y * 40), std::uint8_t(x * y), std::uint8_t(255 - x)};
        }
    }
    return bitmap;
}

TEST(Png, BothDepthsComeBackAsTheyWereWritten) {
    EXPECT_EQ(Png::Decode(Png::Encode(Sample()).value()), Sample());

    const std::string deep = Png::Encode(Widen(Sample())).value();
    EXPECT_EQ(deep[BitDepthOffset], 16);
    EXPECT_EQ(deep[ColorTypeOffset], 6) << "RGBA";
    EXPECT_EQ(Png::Decode(deep), Sample());
}

TEST(Png, WritesTheHighByteFirst) {
    const Bitmap16 uneven(1, 1, {0xf000, 0x00f0, 0x8080, 0xffff});
    const Bitmap::Pixel pixel = Png::Decode(Png::Encode(uneven).value()).value().At(0, 0);
    // With the bytes swapped, red would come out near 0 and green near 0xf0.
    EXPECT_NEAR(pixel.R, 0xf0, 1);
    EXPECT_NEAR(pixel.G, 0, 1);
}

TEST(Png, ADamagedFileGivesNothingOrTheWholePicture) {
    const std::string file = Png::Encode(Widen(Sample())).value();
    for (std::size_t place = 0; place < file.size(); ++place) {
        std::string flipped = file;
        flipped[place] ^= 0x55;
        for (const std::string& damaged : {file.substr(0, place), flipped}) {
            // A refusal falls back to the sample and passes; only a wrong picture fails.
            EXPECT_EQ(Png::Decode(damaged).value_or(Sample()), Sample()) << "damaged at " << place;
        }
    }
    EXPECT_FALSE(Png::Decode(file.substr(0, file.size() / 2)));
}

TEST(Png, RefusesEmptyAndOversizedPictures) {
    EXPECT_FALSE(Png::Encode(Bitmap()));
    EXPECT_FALSE(Png::Decode(Png::Encode(Bitmap(Png::MaxSide + 1, 1)).value()));
}

} // namespace
} // namespace Orvanel
