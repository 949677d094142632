/*
 * Synthesises a voice one sample at a time from timed key frames. Interpolate supplies the pitch,
 * vowel and loudness for the moment, Envelope weights each harmonic of the pitch by its closeness
 * to the formants, and Sing sums them and blends in filtered noise. The running phase, the
 * filters' history and the noise sequence carry over between samples, so samples must be computed
 * in order.
 */
#include "Voice.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace gensounds {
namespace {

VoiceKey Interpolate(const std::vector<VoiceKey>& keys, float t) {
    // Times outside the keys hold the nearest end key. Between 200 Hz at 0 s and 300 Hz at 1 s, t
    // = 0.25 gives 225 Hz.
    if (t <= keys.front().time) return keys.front();
    for (size_t i = 1; i < keys.size(); ++i) {
        const VoiceKey& a = keys[i - 1];
        const VoiceKey& b = keys[i];
        if (t > b.time) continue;
        float u = (t - a.time) / std::max(1e-6f, b.time - a.time);
        auto mix = [u](float x, float y) { return x + (y - x) * u; };
        return {t,
                mix(a.pitch, b.pitch),
                {mix(a.vowel.f1, b.vowel.f1), mix(a.vowel.f2, b.vowel.f2), mix(a.vowel.f3, b.vowel.f3)},
                mix(a.amplitude, b.amplitude)};
    }
    return keys.back();
}

// Resonance peaks of the vocal tract, with bandwidths that widen with frequency.
float Envelope(const Formants& f, float hz) {
    auto peak = [hz](float centre, float width, float gain) {
        // Half a width off centre x is 1 and the gain halves: for f1 that is 45 Hz away.
        float x = (hz - centre) / (width / 2);
        return gain / (1 + x * x);
    };
    return 0.015f + peak(f.f1, 90, 1.f) + peak(f.f2, 120, 0.6f) + peak(f.f3, 180, 0.3f);
}

}  // namespace

Samples Sing(const VoiceShape& shape, uint32_t seed) {
    assert(shape.keys.size() >= 2);
    Noise noise(seed);
    Biquad breathFilter, flutterFilter;
    flutterFilter.LowPass(40, 0.7f);
    Samples out(static_cast<size_t>(Frames(shape.keys.back().time)));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i));
        VoiceKey k = Interpolate(shape.keys, t);
        float pitch = k.pitch * (1 + shape.vibrato * std::sin(kTwoPi * 5.5f * t));
        // Phase is accumulated because the pitch changes; computing it as pitch times t would make
        // the wave jump.
        phase += pitch / kRate;
        float tone = 0;
        // The pitch must stay above zero for this loop to end. At 200 Hz it sums 24 harmonics.
        for (int h = 1; h * pitch < 5000; ++h) {
            float hz = h * pitch;
            tone += Envelope(k.vowel, hz) / h * static_cast<float>(std::sin(kTwoPi * h * phase));
        }
        breathFilter.BandPass(k.vowel.f2, 2);
        float breath = breathFilter.Process(noise.Next()) * 4;
        // Low-passed noise turns into a slow random wobble around 1.
        float flutter = 1 + shape.roughness * flutterFilter.Process(noise.Next()) * 6;
        out[i] = k.amplitude * flutter * ((1 - shape.breath) * tone + shape.breath * breath);
    }
    return out;
}

}  // namespace gensounds
