/*
 * Checks that PNG encoding and decoding keep pixels intact, that unreadable files are reported
 * through the log and a false result, and that frame captures are scaled and size-checked.
 * Gradient supplies pixels that differ across the image, so swapped axes or channels would show.
 * File-based tests write to a path from TempFile and remove the file themselves.
 */
#include "engine/render/ImageIO.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/FrameCapture.h"

using namespace engine;

namespace {

// Both sides must be at least 2, because the ramps divide by w - 1 and h - 1. Red and green reach
// 255 at the far edges, and alpha varies too, so losing it is noticed.
Image Gradient(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Set(x, y,
                      {static_cast<uint8_t>(x * 255 / (w - 1)), static_cast<uint8_t>(y * 255 / (h - 1)), 77,
                       static_cast<uint8_t>((x + y) % 256)});
    return image;
}

// The process id keeps test runs that overlap from using each other's files. Only the path is made
// here, not the file.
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
                // Three channels carry no alpha, so the decoder is expected to fill in 255.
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

TEST(FrameCapture, WritesRgbPngAtTheRequestedSize) {
    Image frame(200, 100, {10, 200, 30, 255});
    // Halving the width puts source columns 100 and 101 into output column 50, whose red becomes
    // about (255 + 10) / 2 = 132, above the 100 asked for below.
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
    std::filesystem::remove(path);

    // The file was removed just above, so finding none afterwards proves that the refused width of
    // 63 wrote nothing.
    LogCapture log;
    EXPECT_FALSE(FrameCapture::SavePng(frame, path.string(), 63, 100));
    EXPECT_TRUE(log.Contains("at least 64x64"));
    EXPECT_FALSE(std::filesystem::exists(path));
}
