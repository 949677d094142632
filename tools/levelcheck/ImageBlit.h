#pragma once
// Copying one picture into a larger one, for the sheets the checker draws.
#include <cassert>
#include <cstring>

#include "engine/render/Image.h"

namespace levelcheck {

// Copies `part` into `into` with its top-left corner at (x, y), rows counted from the top.
inline void Blit(const engine::Image& part, engine::Image& into, int x, int y) {
    assert(x >= 0 && y >= 0 && x + part.width() <= into.width() && y + part.height() <= into.height());
    const size_t rowBytes = static_cast<size_t>(part.width()) * 4;
    for (int row = 0; row < part.height(); ++row)
        std::memcpy(into.data() + (static_cast<size_t>(y + row) * into.width() + x) * 4,
                    part.data() + static_cast<size_t>(row) * rowBytes, rowBytes);
}

}  // namespace levelcheck
