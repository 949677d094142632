#pragma once
// A small vocal synthesiser: a glottal tone built from harmonics, shaped by three formant resonances that
// glide between key frames. Vowels and cries come from a handful of keys.
#include <cstdint>
#include <vector>

#include "Synth.h"

namespace gensounds {

struct Formants {
    float f1, f2, f3;
};

// Typical adult formants, Hz.
constexpr Formants kVowelA{780, 1200, 2500};
constexpr Formants kVowelE{530, 1850, 2500};
constexpr Formants kVowelI{300, 2300, 3000};
constexpr Formants kVowelU{350, 800, 2300};

struct VoiceKey {
    float time;   // seconds
    float pitch;  // fundamental, Hz
    Formants vowel;
    float amplitude;  // 0..1
};

struct VoiceShape {
    std::vector<VoiceKey> keys;  // in time order; the sound lasts until the last key
    float breath = 0.05f;        // share of breathy noise
    float roughness = 0;         // random amplitude flutter, for growls
    float vibrato = 0.012f;      // relative pitch wobble at about 5.5 Hz
};

Samples Sing(const VoiceShape& shape, uint32_t seed);

}  // namespace gensounds
