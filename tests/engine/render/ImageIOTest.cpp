/*
 * Exercises PNG encoding and decoding in memory, reading PNG files that are absent, junk,
 * oversized or broken, and saving a frame to a file at a smaller size. Inputs are built in code: a
 * gradient picture for the round trip, and PNG bytes assembled by hand so that the header can
 * claim a size with no matching pixel data. Failures are checked through both the return value and
 * the captured log, so a LogCapture must exist before the call it observes.
 */
#include "engine/render/ImageIO.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/FrameCapture.h"

using namespace engine;

namespace {

// Both sides must be at least 2, because the ramps divide by w - 1 and h - 1. At 37 x 23 alpha
// runs from 0 to 58, so a codec that lost the colour of transparent pixels would be caught.
Image Gradient(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Set(x, y,
                      {static_cast<uint8_t>(x * 255 / (w - 1)), static_cast<uint8_t>(y * 255 / (h - 1)), 77,
                       static_cast<uint8_t>((x + y) % 256)});
    return image;
}

// The process id keeps test processes running side by side apart; within one process the same name
// gives the same path.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("ragfling_imageio_" + std::to_string(::getpid()) + "_" + name);
}

}  // namespace

TEST(ImageIO, PngRoundTripIsLossless) {
    Image source = Gradient(37, 23);
    for (int channels : {4, 3}) {
        std::vector<uint8_t> png = ImageIO::EncodePng(source, channels);
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(png[1], 'P');
        Image decoded;
        ASSERT_TRUE(ImageIO::DecodePng(png, decoded));
        ASSERT_EQ(decoded.width(), 37);
        ASSERT_EQ(decoded.height(), 23);
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 37; ++x) {
                Rgba8 want = source.At(x, y);
                // Three channels store no alpha, so the decoder must fill in opaque.
                if (channels == 3) want.a = 255;
                ASSERT_EQ(decoded.At(x, y), want) << x << "," << y;
            }
        }
    }
}

TEST(ImageIO, BadFilesAreLoggedNotFatal) {
    LogCapture log;
    Image out;
    EXPECT_FALSE(ImageIO::LoadPng("/nonexistent/dir/missing.png", out));
    EXPECT_TRUE(log.Contains("missing.png: cannot open"));
    std::filesystem::path junk = TempFile("junk.png");
    { std::ofstream(junk) << "this is not a png"; }
    EXPECT_FALSE(ImageIO::LoadPng(junk.string(), out));
    EXPECT_TRUE(log.Contains("expected a PNG image"));
    std::filesystem::remove(junk);
}

// A PNG file of a signature and a header claiming width × height, then pixel data that is not there.
std::filesystem::path HeaderOnlyPng(const std::string& name, uint32_t width, uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // PNG integers are big-endian: 4096 is written as 00 00 10 00.
    auto be32 = [&bytes](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    };
    // The length counts only the chunk's data: two 4-byte sides plus the 5 bytes after them.
    be32(13);
    bytes += "IHDR";
    be32(width);
    be32(height);
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    bytes += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
    be32(0);                                          // CRC (not checked by the reader)
    be32(4);
    bytes += "IDATjunk";
    be32(0);
    std::filesystem::path file = TempFile(name);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

// A header claiming 16384 × 16384 made the game take gigabytes: past 4096 a side the file is refused with
// one line, before any pixel memory; within the cap the header is read as it is.
TEST(ImageIO, PicturesOverFourThousandPixelsASideAreRefusedWithOneLine) {
    // 4097 x 16 has few pixels yet is refused, so the limit is per side and not on area; 4096
    // itself is allowed.
    struct Case {
        uint32_t width, height;
        bool read;
    } cases[] = {{16384, 16384, false}, {8192, 4097, false}, {4097, 16, false},
                 {16, 5000, false},     {4096, 4096, true},  {64, 64, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::filesystem::path file = HeaderOnlyPng("huge.png", c.width, c.height);
        LogCapture log;
        int width = 0, height = 0;
        EXPECT_EQ(ImageIO::ReadPngSize(file.string(), width, height), c.read);
        if (c.read) {
            EXPECT_EQ(width, static_cast<int>(c.width));
            EXPECT_TRUE(log.Lines().empty());
        } else {
            // Counted before LoadPng below, which may log again.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_TRUE(log.Contains("expected at most 4096 pixels a side, the header says " +
                                     std::to_string(c.width) + " x " + std::to_string(c.height)))
                << log.Lines()[0].text;
            Image out;
            EXPECT_FALSE(ImageIO::LoadPng(file.string(), out));
            EXPECT_TRUE(out.Empty());
        }
        std::filesystem::remove(file);
    }
}

// A picture read lazily whose pixels then fail to decode becomes empty: nothing is allocated for the size
// its header gave, and reading it is safe.
TEST(ImageIO, ALazyPictureThatFailsToDecodeHoldsNoPixels) {
    const std::filesystem::path file = HeaderOnlyPng("broken.png", 4096, 4096);
    LogCapture log;
    int width = 0, height = 0;
    ASSERT_TRUE(ImageIO::ReadPngSize(file.string(), width, height));
    std::shared_ptr<const Image> image = Image::OfPngFile(file.string(), width, height);
    EXPECT_EQ(image->width(), 4096) << "the header's size until the pixels are wanted";
    // Capacity, unlike size, would also reveal memory reserved and then left unused.
    EXPECT_EQ(image->bytes().capacity(), 0u);
    EXPECT_TRUE(image->Empty());
    EXPECT_EQ(image->At(10, 10), (Rgba8{0, 0, 0, 0}));
    // Several accesses to the broken picture still give a single log line.
    EXPECT_EQ(log.Lines().size(), 1u);
    std::filesystem::remove(file);
}

TEST(FrameCapture, WritesRgbPngAtTheRequestedSize) {
    Image frame(200, 100, {10, 200, 30, 255});
    // Halving the width merges source columns 100 and 101 into column 50, whose red is about (255
    // + 10) / 2 = 132.
    for (int y = 0; y < 100; ++y) frame.Set(100, y, {255, 255, 255, 255});  // one bright column
    std::filesystem::path path = TempFile("capture.png");
    ASSERT_TRUE(FrameCapture::SavePng(frame, path.string(), 100, 64));
    Image read;
    ASSERT_TRUE(ImageIO::LoadPng(path.string(), read));
    EXPECT_EQ(read.width(), 100);
    EXPECT_EQ(read.height(), 64);
    EXPECT_EQ(read.At(10, 10), (Rgba8{10, 200, 30, 255}));
    // Area averaging keeps the thin column visible at half strength.
    EXPECT_GT(read.At(50, 30).r, 100);
    // Removed before the refused save, so that the last check proves no file was written.
    std::filesystem::remove(path);

    LogCapture log;
    EXPECT_FALSE(FrameCapture::SavePng(frame, path.string(), 63, 100));
    EXPECT_TRUE(log.Contains("at least 64x64"));
    EXPECT_FALSE(std::filesystem::exists(path));
}
