#pragma once
// Audio clips in templates: an asset field holds the clip's resource path ("Sounds/hit") or null.
#include "engine/audio/AudioClip.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<AudioClipPtr> {
    // A path whose file is missing or unreadable leaves the field empty; the clip loader logs why, once.
    static bool Read(const Json& j, AudioClipPtr& out, ReadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!j.is_string()) return ctx.Error("an audio clip resource path (a string) or null"), false;
        out = AudioClip::Load(j.get<std::string>());
        return true;
    }
    static Json Write(const AudioClipPtr& clip, WriteContext&) { return clip ? Json(clip->name()) : Json(); }
};

}  // namespace engine
