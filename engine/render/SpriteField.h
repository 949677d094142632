#pragma once
// Sprites in templates: an asset field holds the sprite's resource path ("Sprites/Ball") or null.
#include "engine/reflect/FieldCodec.h"
#include "engine/render/Sprite.h"

namespace engine {

template <>
struct FieldCodec<SpritePtr> {
    // A path that cannot be loaded leaves the field empty; the loader logs why, once.
    static bool Read(const Json& j, SpritePtr& out, ReadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!j.is_string()) return ctx.Error("a sprite resource path (a string) or null"), false;
        out = Sprite::Load(j.get<std::string>());
        return true;
    }
    static Json Write(const SpritePtr& sprite, WriteContext&) { return sprite ? Json(sprite->name) : Json(); }
};

}  // namespace engine
