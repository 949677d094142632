#include <algorithm>
#include <cmath>

#include "Effects.h"
#include "Voice.h"

namespace gensounds {

Samples Pain() {
    // "ow" gliding from an open vowel to a rounded one, then the hiss of "ch".
    VoiceShape ouch;
    ouch.keys = {
        {0.00f, 300, kVowelA, 0},           {0.02f, 350, kVowelA, 1},
        {0.10f, 370, {760, 1180, 2500}, 1}, {0.19f, 300, {420, 880, 2350}, 0.85f},
        {0.24f, 250, kVowelU, 0.2f},        {0.26f, 240, kVowelU, 0},
    };
    ouch.breath = 0.08f;
    Samples out = Sing(ouch, 83);
    // The voice's last key is at 0.26 s; the extra length up to 0.34 s makes room for the hiss,
    // which starts at 0.235 s and so overlaps the fading vowel.
    out.resize(static_cast<size_t>(Frames(0.34f)));
    Noise noise(89);
    Biquad hiss, sharpen;
    hiss.BandPass(3600, 1.4f);
    sharpen.HighPass(2200, 0.7f);
    int start = Frames(0.235f);
    for (size_t i = static_cast<size_t>(start); i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i) - start);
        out[i] += 0.5f * Pluck(t, 0.008f, 0.025f) * sharpen.Process(hiss.Process(noise.Next()));
    }
    Normalize(out, 0.8f);
    SoftEdges(out, 0.003f, 0.02f);
    return out;
}

Samples Win() {
    Samples out(static_cast<size_t>(Frames(1.15f)));
    // A bright major arpeggio, C5 E5 G5 C6, with a chord ringing under the last note.
    const float notes[] = {72, 76, 79, 84};
    // Notes start 0.085 s apart, the last at 0.255 s with a longer decay. The 3.01 partial lies
    // just off the harmonic, about 5 Hz for C5, which gives the tone a bell-like shimmer.
    for (int n = 0; n < 4; ++n) {
        float hz = NoteHz(notes[n]), at = 0.085f * n, decay = n == 3 ? 0.35f : 0.12f;
        Samples note(static_cast<size_t>(Frames(decay * 6)));
        for (size_t i = 0; i < note.size(); ++i) {
            float t = Seconds(static_cast<int>(i));
            float bell = std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * 2 * hz * t) +
                         0.12f * std::sin(kTwoPi * 3.01f * hz * t);
            note[i] = Pluck(t, 0.002f, decay) * bell;
        }
        MixInto(out, note, at, 0.4f);
    }
    // "yay": a glide from "ee" through "eh" back towards "ee" on a rising, happy pitch.
    VoiceShape yay;
    yay.keys = {
        {0.00f, 330, kVowelI, 0},           {0.04f, 350, kVowelI, 0.9f},           {0.12f, 400, kVowelE, 1},
        {0.30f, 440, {500, 1950, 2500}, 1}, {0.42f, 420, {330, 2250, 2950}, 0.6f}, {0.50f, 400, kVowelI, 0},
    };
    yay.vibrato = 0.02f;
    // Enters at 0.42 s, after the last note has struck, and ends near 0.92 s, inside the 1.15 s
    // buffer.
    MixInto(out, Sing(yay, 97), 0.42f, 0.9f);
    Normalize(out, 0.8f);
    SoftEdges(out, 0.002f, 0.05f);
    return out;
}

// Two sharp woofs: a buzzy, harmonic-rich voice (a pulse train, not noise) whose pitch jumps up and falls
// within a tenth of a second, through a dog's mouth (two open formants), with a growl of jitter.
Samples Bark() {
    constexpr float kWoof = 0.17f, kGap = 0.27f;
    Samples out(static_cast<size_t>(Frames(kGap + kWoof + 0.08f)));
    Noise noise(101);
    for (int woof = 0; woof < 2; ++woof) {
        const float start = woof * kGap, lift = woof == 0 ? 1.f : 0.9f;
        Biquad mouth, throat, air;
        mouth.BandPass(900, 1.6f);
        throat.BandPass(1650, 2.2f);
        air.LowPass(4200, 0.7f);
        double phase = 0;
        for (int i = 0; i < Frames(kWoof); ++i) {
            const float t = Seconds(i);
            // Up from 420 to 640 Hz in 25 ms, then down to 300 Hz.
            const float hz = lift * (t < 0.025f ? 420 + 220 * t / 0.025f
                                                : 640 - 340 * std::min(1.f, (t - 0.025f) / 0.12f));
            phase += (hz * (1 + 0.04f * noise.Next())) / kRate;
            const float frac = static_cast<float>(phase - std::floor(phase));
            const float pulse = 1 - 2 * frac;  // a sawtooth: every harmonic
            const float growl = 0.75f + 0.25f * std::sin(kTwoPi * 55 * t);
            const float voice = (pulse + 0.15f * noise.Next()) * growl;
            const float shaped =
                air.Process(1.4f * mouth.Process(voice) + throat.Process(voice) + 0.25f * voice);
            const float envelope = Pluck(t, 0.004f, 0.06f) * (t > kWoof - 0.02f ? (kWoof - t) / 0.02f : 1.f);
            out[static_cast<size_t>(Frames(start)) + static_cast<size_t>(i)] += envelope * shaped;
        }
    }
    Normalize(out, 0.8f);
    SoftEdges(out, 0.002f, 0.02f);
    return out;
}

}  // namespace gensounds
