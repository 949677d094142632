#include <algorithm>
#include <cmath>

#include "Effects.h"

namespace gensounds {

Samples Button() {
    Samples out(static_cast<size_t>(Frames(0.06f)));
    Noise noise(61);
    Biquad tick;
    tick.HighPass(4000, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        // Two clicks in one clip: a 1750 Hz one at once and a softer 1100 Hz one 12 ms later, with
        // a brief noise tick on the first.
        float t = Seconds(static_cast<int>(i));
        float tone = Pluck(t, 0.0005f, 0.007f) * std::sin(kTwoPi * 1750 * t) +
                     0.6f * Pluck(t - 0.012f, 0.0005f, 0.006f) * std::sin(kTwoPi * 1100 * t);
        out[i] = tone + 0.5f * Pluck(t, 0.0002f, 0.0015f) * tick.Process(noise.Next());
    }
    Normalize(out, 0.6f);
    SoftEdges(out, 0, 0.01f);
    return out;
}

Samples PageFlip() {
    constexpr float kLength = 0.32f;
    Samples out(static_cast<size_t>(Frames(kLength)));
    Noise noise(67);
    Biquad paper, flutterFilter;
    flutterFilter.LowPass(30, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i));
        // Retuned for every sample, so the band slides from 1400 Hz to 5600 Hz over the clip and
        // passes 3500 Hz halfway.
        paper.BandPass(1400 + 4200 * t / kLength, 1.1f);
        float flutter = 1 + 3 * flutterFilter.Process(noise.Next());
        out[i] = Swell(t, kLength, 0.4f) * flutter * paper.Process(noise.Next());
    }
    Normalize(out, 0.5f);
    return out;
}

// Two bright notes, B5 then E6, each with an envelope of its own that starts and ends at silence: the first
// fades out over the moment the second fades in, so nothing jumps and nothing clicks.
Samples Coin() {
    Samples out(static_cast<size_t>(Frames(0.38f)));
    const float first = NoteHz(83), second = NoteHz(88);
    constexpr float kSwitch = 0.065f, kOverlap = 0.008f;
    double phaseA = 0, phaseB = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i));
        phaseA += first / kRate;
        phaseB += second / kRate;
        float fadeA = std::clamp((kSwitch + kOverlap - t) / (2 * kOverlap), 0.f, 1.f);
        float a = Pluck(t, 0.002f, 0.08f) * fadeA;
        float b = t >= kSwitch - kOverlap ? Pluck(t - (kSwitch - kOverlap), 2 * kOverlap, 0.12f) : 0.f;
        auto tone = [](double phase, float hz) {
            return 0.45f * Square(phase, hz, 7000) + 0.55f * std::sin(kTwoPi * static_cast<float>(phase));
        };
        out[i] = a * tone(phaseA, first) + b * tone(phaseB, second);
    }
    Normalize(out, 0.5f);
    SoftEdges(out, 0.002f, 0.03f);
    return out;
}

Samples Drag() {
    constexpr float kLength = 0.45f;
    Samples out(static_cast<size_t>(Frames(kLength)));
    Noise noise(71);
    Biquad wah, creakFilter;
    creakFilter.LowPass(60, 0.7f);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i));
        float u = t / kLength;
        // Pitch climbs as the band tightens, with a wobble like rubber under strain.
        float hz = 110 + 260 * u * u + 12 * std::sin(kTwoPi * 9 * t);
        // With a moving pitch the phase has to be summed; hz times t would sound higher than
        // intended as the glide steepens. Halfway through, the pitch is 110 + 65 = 175 Hz, give or
        // take the 12 Hz wobble.
        phase += hz / kRate;
        float body = Square(phase, hz, 4000);
        wah.BandPass(500 + 1400 * u, 2.5f);
        float creak = 1 + 2.5f * creakFilter.Process(noise.Next());
        out[i] = Swell(t, kLength, 0.7f) * creak * (0.7f * wah.Process(body) + 0.15f * body);
    }
    Normalize(out, 0.6f);
    SoftEdges(out, 0.005f, 0.02f);
    return out;
}

Samples Arrow() {
    constexpr float kLength = 0.45f;
    Samples out(static_cast<size_t>(Frames(kLength)));
    Noise noise(79);
    Biquad air;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i));
        // Passing by: the pitch of the rushing air rises while it nears and falls as it leaves.
        float nearness = Swell(t, kLength, 0.45f);
        // Nearness sets both the loudness and the band, so the two peak together: at 0.5 the band
        // is centred on 2000 Hz.
        air.BandPass(700 + 2600 * nearness, 3);
        float fletching = 1 + 0.35f * std::sin(kTwoPi * 55 * t);
        out[i] = nearness * fletching * air.Process(noise.Next());
    }
    Normalize(out, 0.6f);
    return out;
}

}  // namespace gensounds
