/*
 * Reads JSON number arrays into caller-supplied float buffers, and builds colours from hex text or
 * such an array.
 */
#include "engine/reflect/FieldCodec.h"

namespace engine {

// `out` needs room for maxCount floats; entries beyond the array's length keep the caller's
// values.
bool ReadFloatArray(const Json& j, float* out, size_t minCount, size_t maxCount, ReadContext& ctx,
                    const char* expected) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return ctx.Error(expected), false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return ctx.Error(expected), false;
        // A number too big for a float, such as 1e300, is reported under its own index.
        if (!NumberFrom(j[i], out[i])) {
            PathScope scope(ctx, std::to_string(i));
            return ctx.Error(NumberRangeText<float>()), false;
        }
    }
    return true;
}

bool FieldCodec<Color>::Read(const Json& j, Color& out, ReadContext& ctx) {
    if (j.is_string()) {
        if (Color::FromHex(j.get<std::string>().c_str(), out)) return true;
        return ctx.Error("a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]"), false;
    }
    // With [1, 0, 0] the fourth entry stays 1, so alpha defaults to 1.
    float v[4] = {1, 1, 1, 1};
    if (!ReadFloatArray(j, v, 3, 4, ctx, "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]")) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace engine
