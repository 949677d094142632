/*
 * Supplies the signal maths that turns times, note numbers and seeds into float buffers, and those
 * buffers into 16-bit samples. Oscillators and envelopes are pure functions of phase or time, so a
 * caller evaluates them sample by sample. Noise and Biquad instead carry state between calls, so
 * each signal needs its own filter, fed in sample order. Buffers are layered with MixInto, then
 * scaled or faded in place, and ToPcm comes last because it rounds and clips.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace gensounds {

int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}
float Seconds(int frame) {
    return static_cast<float>(frame) / kRate;
}
// Equal temperament around note 69: 69 gives 440 Hz, and 81, twelve semitones up, gives 880 Hz.
float NoteHz(float midi) {
    return 440.f * std::pow(2.f, (midi - 69) / 12.f);
}

float Noise::Next() {
    // xorshift32: cheap and identical on every machine, so regenerated files do not change.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state is never zero, so it spans 1 to 2^32 - 1; dividing by 2^31 and subtracting 1
    // centres it, so state 2^31 gives 0.
    return static_cast<float>(state_) / 2147483648.f - 1.f;
}

float Noise::Range(float lo, float hi) {
    return lo + (hi - lo) * (Next() * 0.5f + 0.5f);
}

void Biquad::LowPass(float hz, float q) {
    float w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::HighPass(float hz, float q) {
    float w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::BandPass(float hz, float q) {
    float w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::Set(float b0, float b1, float b2, float a0, float a1, float a2) {
    // Dividing by a0 here spares Process a division per sample. The history is left alone, so
    // retuning in mid-signal does not restart the filter.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

float Biquad::Process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must move first, or both history slots would hold the newest sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

float Pluck(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// The release starts at `length`, so the note sounds until length + release and its buffer needs
// that much room. Halfway through the release the level is 0.5.
float Pad(float t, float length, float attack, float release) {
    if (t < 0 || t > length + release) return 0;
    float rise = std::min(1.f, t / attack);
    float fall = t < length ? 1.f : 1.f - (t - length) / release;
    return rise * fall;
}

float Swell(float t, float length, float peak) {
    if (t < 0 || t > length) return 0;
    float x = t / length;
    float y = x < peak ? x / peak : (1 - x) / (1 - peak);
    // Smoothstep flattens the slope at both ends and at the peak; a linear 0.25 becomes about
    // 0.16.
    return y * y * (3 - 2 * y);
}

float Triangle(double phase, float hz, float ceiling) {
    float sum = 0;
    // Odd harmonics only, with alternating sign and 1/k² weight. At 440 Hz and a ceiling of 8000
    // the last one is k = 17 (7480 Hz); a note at or above the ceiling yields silence.
    for (int k = 1; k * hz < ceiling; k += 2) {
        float sign = (k / 2) % 2 == 0 ? 1.f : -1.f;
        sum += sign * static_cast<float>(std::sin(kTwoPi * k * phase)) / static_cast<float>(k * k);
    }
    return sum * 8 / (kPi * kPi);
}

float Square(double phase, float hz, float ceiling) {
    float sum = 0;
    for (int k = 1; k * hz < ceiling; k += 2) sum += static_cast<float>(std::sin(kTwoPi * k * phase)) / k;
    return sum * 4 / kPi;
}

void MixInto(Samples& target, const Samples& source, float at, float gain, bool wrap) {
    if (target.empty()) return;
    size_t start = static_cast<size_t>(std::max(0, Frames(at)));
    for (size_t i = 0; i < source.size(); ++i) {
        size_t j = start + i;
        if (j >= target.size()) {
            if (!wrap) break;
            // The target never grows. With 10 samples, a start of 8 and a source of 4, the writes
            // land on 8, 9, 0 and 1.
            j %= target.size();
        }
        target[j] += gain * source[i];
    }
}

void Normalize(Samples& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // A silent buffer has no peak to scale by and would divide by zero.
    if (loudest <= 0) return;
    for (float& s : samples) s *= peak / loudest;
}

void SoftEdges(Samples& samples, float inSeconds, float outSeconds) {
    int n = static_cast<int>(samples.size());
    // Each fade is capped at the clip's length; in a very short clip the two overlap and multiply.
    int in = std::min(n, Frames(inSeconds)), out = std::min(n, Frames(outSeconds));
    for (int i = 0; i < in; ++i) samples[static_cast<size_t>(i)] *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i) samples[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / out;
}

engine::PcmData ToPcm(const Samples& samples) {
    engine::PcmData pcm;
    pcm.frequency = kRate;
    pcm.channels = 1;
    pcm.samples.reserve(samples.size());
    for (float s : samples)
        pcm.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767)));
    return pcm;
}

}  // namespace gensounds
