/*
 * Builds the impact clips from layers: a falling low tone for weight, filtered noise for the body,
 * and many small grains, pings or chirps for debris. AddGrain and AddPing add into a buffer that
 * already has its full length, so layers can overlap freely. Random positions and pitches come
 * from the same noise generator as the hiss, so adding or moving one draw changes everything drawn
 * after it in that clip.
 */
#include <cmath>

#include "Effects.h"

namespace gensounds {
namespace {

// A short burst of band-passed noise, the grain of crunches and cracks.
void AddGrain(Samples& out, Noise& noise, float at, float hz, float q, float decay, float gain) {
    // The filter is new for each grain, so no ringing carries over from the last one, while the
    // shared noise runs on and gives every grain different samples.
    Biquad filter;
    filter.BandPass(hz, q);
    int start = Frames(at), length = Frames(decay * 6);
    // Six decay times are rendered, 0.18 s for a decay of 0.03, and whatever would run past the
    // buffer is dropped.
    for (int i = 0; i < length && start + i < static_cast<int>(out.size()); ++i) {
        float t = Seconds(i);
        out[static_cast<size_t>(start + i)] += gain * Pluck(t, 0.0005f, decay) * filter.Process(noise.Next());
    }
}

// A decaying sine, the ring of glass and the knock of wood.
void AddPing(Samples& out, float at, float hz, float decay, float gain) {
    int start = Frames(at), length = Frames(decay * 7);
    // Time counts from the ping's own start, so its sine begins at zero wherever it is placed.
    for (int i = 0; i < length && start + i < static_cast<int>(out.size()); ++i) {
        float t = Seconds(i);
        out[static_cast<size_t>(start + i)] += gain * Pluck(t, 0.001f, decay) * std::sin(kTwoPi * hz * t);
    }
}

}  // namespace

Samples Hit() {
    Samples out(static_cast<size_t>(Frames(0.35f)));
    Noise noise(11);
    Biquad body, slap;
    body.LowPass(700, 0.8f);
    slap.BandPass(1600, 1.5f);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i));
        // The thump drops from 120 Hz towards 45 Hz and is near 73 Hz after 40 ms. Its phase is
        // summed because the pitch keeps moving.
        float hz = 45 + 75 * std::exp(-t / 0.04f);
        phase += hz / kRate;
        float thump = Pluck(t, 0.002f, 0.09f) * static_cast<float>(std::sin(kTwoPi * phase));
        float flesh = Pluck(t, 0.001f, 0.025f) * body.Process(noise.Next()) * 1.6f;
        float smack = Pluck(t, 0.0005f, 0.008f) * slap.Process(noise.Next());
        // The tanh rounds off peaks where the layers add up and keeps the sum within -1 to 1,
        // which thickens the blow instead of clipping it.
        out[i] = std::tanh(1.8f * (thump + flesh + 0.5f * smack));
    }
    Normalize(out, 0.85f);
    SoftEdges(out, 0, 0.03f);
    return out;
}

Samples Break() {
    Samples out(static_cast<size_t>(Frames(0.42f)));
    Noise noise(23);
    AddGrain(out, noise, 0, 2600, 1.2f, 0.012f, 1.4f);
    AddGrain(out, noise, 0.002f, 900, 0.8f, 0.03f, 0.8f);
    AddPing(out, 0.0f, 190, 0.05f, 0.5f);
    // Crackle thinning out as the splinters settle.
    for (int n = 0; n < 28; ++n) {
        // Squaring the random number crowds the splinters towards the start: a draw of 0.5 lands
        // at 0.085 s, not 0.16 s. Later ones are also quieter; the gain factor falls from 0.98 to
        // 0.38 at the latest position, 0.31 s, and so stays positive.
        float at = 0.01f + 0.3f * std::pow(noise.Range(0, 1), 2.f);
        AddGrain(out, noise, at, noise.Range(700, 3500), 2.5f, noise.Range(0.002f, 0.008f),
                 noise.Range(0.3f, 0.9f) * (1 - at * 2));
    }
    Normalize(out, 0.85f);
    SoftEdges(out, 0, 0.04f);
    return out;
}

Samples Explosion() {
    Samples out(static_cast<size_t>(Frames(1.4f)));
    Noise noise(37);
    Biquad roar, rumbleNoise;
    rumbleNoise.LowPass(120, 0.7f);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i));
        // The filter closes as the blast ages, from 3380 Hz at the start to about 1360 Hz after
        // 0.12 s, so the bright crack turns into a dull roar.
        roar.LowPass(180 + 3200 * std::exp(-t / 0.12f), 0.7f);
        float blast = Pluck(t, 0.004f, 0.32f) * roar.Process(noise.Next());
        phase += (30 + 35 * std::exp(-t / 0.2f)) / kRate;
        float boom = Pluck(t, 0.006f, 0.4f) * static_cast<float>(std::sin(kTwoPi * phase));
        // A 120 Hz low-pass lets little of the noise through, so the rumble is raised fivefold to
        // be heard beside the blast.
        float rumble = Pluck(t, 0.05f, 0.5f) * rumbleNoise.Process(noise.Next()) * 5;
        out[i] = std::tanh(2.2f * (1.2f * blast + boom + rumble));
    }
    Normalize(out, 0.9f);
    SoftEdges(out, 0, 0.2f);
    return out;
}

Samples Glass() {
    Samples out(static_cast<size_t>(Frames(0.85f)));
    Noise noise(41);
    Biquad crash;
    crash.HighPass(3000, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i));
        out[i] = 0.7f * Pluck(t, 0.001f, 0.05f) * crash.Process(noise.Next());
    }
    // Shards ringing as they fall, most of them early.
    for (int n = 0; n < 46; ++n) {
        // A draw of 0.5 puts a shard at about 0.14 s. One that starts near 0.45 s with the longest
        // decay would ring past the 0.85 s buffer, and AddPing cuts it there.
        float at = 0.45f * std::pow(noise.Range(0, 1), 1.7f);
        AddPing(out, at, noise.Range(2400, 7600), noise.Range(0.015f, 0.07f), noise.Range(0.15f, 0.45f));
    }
    Normalize(out, 0.75f);
    SoftEdges(out, 0, 0.08f);
    return out;
}

Samples Splash() {
    Samples out(static_cast<size_t>(Frames(0.8f)));
    Noise noise(53);
    Biquad spray, body;
    spray.LowPass(4500, 0.7f);
    body.BandPass(900, 0.9f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i));
        out[i] = Pluck(t, 0.004f, 0.07f) * spray.Process(noise.Next()) +
                 1.4f * Pluck(t, 0.02f, 0.22f) * body.Process(noise.Next());
    }
    // Bubbles: short rising chirps.
    for (int n = 0; n < 14; ++n) {
        float at = noise.Range(0.06f, 0.55f), hz = noise.Range(450, 1300),
              length = noise.Range(0.025f, 0.06f);
        double phase = 0;
        int start = Frames(at);
        for (int i = 0; i < Frames(length) && start + i < static_cast<int>(out.size()); ++i) {
            float t = Seconds(i);
            // Each chirp climbs to two and a half times its starting pitch, from 600 Hz to 1500 Hz
            // for example. The latest ends by 0.61 s, within the clip.
            phase += hz * (1 + 1.5f * t / length) / kRate;
            out[static_cast<size_t>(start + i)] +=
                0.35f * Swell(t, length, 0.2f) * static_cast<float>(std::sin(kTwoPi * phase));
        }
    }
    Normalize(out, 0.8f);
    SoftEdges(out, 0.002f, 0.1f);
    return out;
}

}  // namespace gensounds
