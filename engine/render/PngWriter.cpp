/*
 * Encodes 8-bit RGB or RGBA pictures as PNG in one forward pass. Write sends the signature and
 * IHDR, then for each row tries all five filters, keeps the one that scores best and feeds it to a
 * single deflate stream. The pump lambda cuts that stream into IDAT chunks, and ChunkOut frames
 * them with length and checksum for the sink. A refused write or a zlib error ends the row loop,
 * and Write returns false.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr size_t kChunkBytes = 64 * 1024;  // compressed bytes per IDAT chunk

class ChunkOut {
  public:
    explicit ChunkOut(const PngWriter::Sink& sink) : sink_(sink) {}

    // ok_ latches the first refusal: after it the sink is not called again and later writes return
    // false.
    bool Raw(const uint8_t* bytes, size_t size) { return ok_ = ok_ && sink_(bytes, size); }
    bool Chunk(const char type[4], const uint8_t* data, size_t size) {
        uint8_t head[8];
        Put32(head, static_cast<uint32_t>(size));
        for (int i = 0; i < 4; ++i) head[4 + i] = static_cast<uint8_t>(type[i]);
        // The checksum covers the type and the data but not the length, hence the start at head +
        // 4.
        uLong crc = crc32(0, head + 4, 4);
        // An empty chunk must skip this call, since crc32 given a null pointer returns its initial
        // value and would lose the checksum of the type.
        if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
        uint8_t tail[4];
        Put32(tail, static_cast<uint32_t>(crc));
        return Raw(head, 8) && (size == 0 || Raw(data, size)) && Raw(tail, 4);
    }
    // Most significant byte first, as PNG stores its integers, whatever the byte order of the
    // machine.
    static void Put32(uint8_t* at, uint32_t v) {
        at[0] = static_cast<uint8_t>(v >> 24);
        at[1] = static_cast<uint8_t>(v >> 16);
        at[2] = static_cast<uint8_t>(v >> 8);
        at[3] = static_cast<uint8_t>(v);
    }

  private:
    const PngWriter::Sink& sink_;
    bool ok_ = true;
};

uint8_t Paeth(int a, int b, int c) {
    // Picks the neighbour nearest to a + b - c. With a = 50, b = 60, c = 52, p is 58 and the
    // distances are 8, 2 and 6, so b wins. Ties must go to a, then b, or decoders would predict
    // another value.
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Filters one row with filter type `type` into out (type byte first).
void Filter(int type, const uint8_t* row, const uint8_t* above, size_t size, int bpp, uint8_t* out) {
    out[0] = static_cast<uint8_t>(type);
    for (size_t i = 0; i < size; ++i) {
        // Neighbours are taken bpp bytes back, so red is compared with red; the first pixel has
        // none on its left and uses 0.
        int a = i >= static_cast<size_t>(bpp) ? row[i - bpp] : 0;
        int b = above[i];
        int c = i >= static_cast<size_t>(bpp) ? above[i - bpp] : 0;
        int predicted = type == 1   ? a
                        : type == 2 ? b
                        : type == 3 ? (a + b) / 2
                        : type == 4 ? Paeth(a, b, c)
                                    : 0;
        // The difference wraps modulo 256: 5 with prediction 250 is stored as 11, and a decoder
        // adding 250 gets 261, which wraps back to 5.
        out[1 + i] = static_cast<uint8_t>(row[i] - predicted);
    }
}

// The usual heuristic: the filter whose output, read as signed bytes, sums smallest.
long Score(const uint8_t* filtered, size_t size) {
    long sum = 0;
    // Starts at 1 to leave out the type byte; a stored 255 reads as -1 and costs 1.
    for (size_t i = 1; i <= size; ++i) sum += std::abs(static_cast<int8_t>(filtered[i]));
    return sum;
}

}  // namespace

bool PngWriter::Write(int width, int height, int channels, const RowSource& rows, const Sink& sink) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return false;
    ChunkOut out(sink);
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    uint8_t header[13];
    ChunkOut::Put32(header, static_cast<uint32_t>(width));
    ChunkOut::Put32(header + 4, static_cast<uint32_t>(height));
    header[8] = 8;                             // bits per channel
    header[9] = channels == 4 ? 6 : 2;         // RGBA or RGB
    header[10] = header[11] = header[12] = 0;  // deflate, adaptive filters, no interlace
    if (!out.Raw(kSignature, 8) || !out.Chunk("IHDR", header, 13)) return false;

    z_stream z{};
    if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK) return false;
    const size_t size = static_cast<size_t>(width) * channels;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * 4), row(size), above(size, 0);
    std::vector<uint8_t> best(size + 1), candidate(size + 1), compressed(kChunkBytes);
    z.next_out = compressed.data();
    z.avail_out = static_cast<uInt>(compressed.size());
    bool ok = true;
    // Runs deflate until the pending input is used up or, for Z_FINISH, until the stream ends. A
    // chunk goes out when the buffer is full or the stream is complete, so several rows can share
    // one.
    auto pump = [&](int flush) {
        while (ok) {
            int status = deflate(&z, flush);
            if (status == Z_STREAM_ERROR) ok = false;
            bool full = z.avail_out == 0;
            if (full || (flush == Z_FINISH && status == Z_STREAM_END)) {
                size_t made = compressed.size() - z.avail_out;
                if (made > 0) ok = ok && out.Chunk("IDAT", compressed.data(), made);
                z.next_out = compressed.data();
                z.avail_out = static_cast<uInt>(compressed.size());
            }
            // A full buffer may hide output still waiting inside zlib, so the loop goes round
            // again even with no input left.
            if (flush == Z_FINISH ? status == Z_STREAM_END : (z.avail_in == 0 && !full)) return;
        }
    };
    for (int y = 0; y < height && ok; ++y) {
        rows(y, rgba.data());
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) row[static_cast<size_t>(x) * channels + c] = rgba[x * 4 + c];
        long bestScore = -1;
        for (int type = 0; type < 5; ++type) {
            Filter(type, row.data(), above.data(), size, channels, candidate.data());
            long score = Score(candidate.data(), size);
            // The strict comparison leaves ties to the lower filter type; -1 marks that nothing
            // has been scored yet.
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                std::swap(best, candidate);
            }
        }
        // Set anew for each row, because the swaps exchange the buffers behind best and candidate.
        z.next_in = best.data();
        z.avail_in = static_cast<uInt>(best.size());
        pump(Z_NO_FLUSH);
        // The unfiltered row becomes the next row's neighbour above; for row 0 that neighbour is
        // the zeros above was created with.
        std::swap(row, above);
    }
    if (ok) pump(Z_FINISH);
    deflateEnd(&z);
    return ok && out.Chunk("IEND", nullptr, 0);
}

}  // namespace engine
