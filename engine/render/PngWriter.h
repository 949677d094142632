#pragma once
// Writes a PNG row by row: each row is asked for when it is needed, filtered and deflated at once, and
// the compressed data goes out in chunks as it is made. So an encode holds a few rows and the
// compressor's window, never a second copy of the picture.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

class PngWriter {
  public:
    // Fills `rgba` (width * 4 bytes, straight alpha) with row y, counted from the top.
    using RowSource = std::function<void(int y, uint8_t* rgba)>;
    // Takes the next bytes of the file; false stops the encode.
    using Sink = std::function<bool(const uint8_t* bytes, size_t size)>;

    // channels 3 drops the alpha, 4 keeps it. False when the sink refused bytes or the input was bad.
    static bool Write(int width, int height, int channels, const RowSource& rows, const Sink& sink);
};

}  // namespace engine
