#pragma once
// Building blocks for the generated sounds: mono float buffers at 44.1 kHz, a repeatable noise source,
// resonant filters, envelopes and band-limited oscillators.
#include <cstdint>
#include <vector>

#include "engine/audio/WavFile.h"

namespace gensounds {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;

using Samples = std::vector<float>;

int Frames(float seconds);
float Seconds(int frame);
float NoteHz(float midi);

// White noise in [-1, 1], the same sequence for the same seed.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    float Next();
    // Uniform in [lo, hi].
    float Range(float lo, float hi);

  private:
    uint32_t state_;
};

// Second-order filter (the usual audio cookbook forms); coefficients may change every sample for sweeps.
class Biquad {
  public:
    void LowPass(float hz, float q);
    void HighPass(float hz, float q);
    void BandPass(float hz, float q);  // unity gain at the centre
    float Process(float x);

  private:
    void Set(float b0, float b1, float b2, float a0, float a1, float a2);
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Linear attack from 0 at t = 0 to 1 at `attack`, then exponential decay with time constant `decay`.
float Pluck(float t, float attack, float decay);
// Linear attack, sustain, linear release over a note of length `length`.
float Pad(float t, float length, float attack, float release);
// Rises and falls like a bell curve over [0, length]; peaks at `peak` (0..1 of length).
float Swell(float t, float length, float peak);

// Band-limited waveforms at phase `phase` (cycles) for a note of `hz`; harmonics stop below `ceiling`.
float Triangle(double phase, float hz, float ceiling = 8000);
float Square(double phase, float hz, float ceiling = 8000);

// Adds `source` into `target` starting at `at` seconds; with `wrap` what runs past the end comes in at
// the start, which makes music loops seamless.
void MixInto(Samples& target, const Samples& source, float at, float gain, bool wrap = false);
void Normalize(Samples& samples, float peak);
// Short fades at both ends so no clip starts or stops with a click.
void SoftEdges(Samples& samples, float inSeconds, float outSeconds);
engine::PcmData ToPcm(const Samples& samples);

}  // namespace gensounds
