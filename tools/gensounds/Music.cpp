/*
 * Renders a song's bars and melody into one seamless loop. Small instruments each return a single
 * note or drum hit in its own buffer, longer than its nominal length where a tail must ring, and
 * Render mixes these into the loop at times counted in beats. Pads, bass and drums go straight
 * into the output bar by bar, while the melody is gathered apart so that it alone gets an echo.
 */
#include <cmath>
#include <vector>

#include "Effects.h"
#include "Song.h"

namespace gensounds {
namespace {

Samples PadNote(float hz, float seconds) {
    constexpr float kRelease = 0.5f;
    // The buffer outlasts the chord by the release, so a pad fades under the start of the next
    // bar.
    Samples out(static_cast<size_t>(Frames(seconds + kRelease)));
    Biquad soften;
    soften.LowPass(1800, 0.7f);
    // Five cents sharp: at 440 Hz the two triangles drift about 1.3 times a second, which thickens
    // the tone.
    const float detune = std::pow(2.f, 5 / 1200.f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i));
        float tone = Triangle(hz * t, hz, 4000) + Triangle(hz * detune * t + 0.3, hz * detune, 4000);
        out[i] = Pad(t, seconds, 0.3f, kRelease) * soften.Process(tone);
    }
    return out;
}

Samples BassNote(float hz, float seconds) {
    Samples out(static_cast<size_t>(Frames(seconds + 0.05f)));
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i));
        // Falls to zero over exactly the extra 0.05 s of the buffer, so a note cut short does not
        // click.
        float gate = t < seconds ? 1.f : 1.f - (t - seconds) / 0.05f;
        out[i] = gate * Pluck(t, 0.006f, 0.4f) *
                 (std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * 2 * hz * t));
    }
    return out;
}

Samples LeadNote(float hz, float seconds, bool plucky) {
    Samples out(static_cast<size_t>(Frames(seconds + 0.6f)));
    Biquad soften;
    soften.LowPass(2400, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i));
        // The extra 0.6 s is 7.5 decay times, so the tail is below a thousandth when the buffer
        // ends.
        float tail = t < seconds ? 1.f : std::exp(-(t - seconds) / 0.08f);
        float tone = plucky ? soften.Process(Square(hz * t, hz, 6000)) * 0.6f
                            : std::sin(kTwoPi * hz * t) + 0.25f * std::sin(kTwoPi * 2 * hz * t) +
                                  0.08f * std::sin(kTwoPi * 4 * hz * t);
        out[i] = tail * Pluck(t, 0.004f, plucky ? 0.25f : 0.5f) * tone;
    }
    return out;
}

Samples Kick() {
    Samples out(static_cast<size_t>(Frames(0.25f)));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i));
        // The pitch drops from 138 Hz towards 48 Hz, so phase is summed step by step; multiplying
        // the changing frequency by t would bend the sweep.
        phase += (48 + 90 * std::exp(-t / 0.03f)) / kRate;
        out[i] = Pluck(t, 0.002f, 0.09f) * static_cast<float>(std::sin(kTwoPi * phase));
    }
    return out;
}

Samples Snare(Noise& noise) {
    Samples out(static_cast<size_t>(Frames(0.2f)));
    Biquad crisp;
    crisp.BandPass(2500, 0.8f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(static_cast<int>(i));
        out[i] = Pluck(t, 0.001f, 0.05f) * (crisp.Process(noise.Next()) + 0.4f * std::sin(kTwoPi * 190 * t));
    }
    return out;
}

Samples Hat(Noise& noise) {
    Samples out(static_cast<size_t>(Frames(0.06f)));
    Biquad air;
    air.HighPass(7000, 0.7f);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = Pluck(Seconds(static_cast<int>(i)), 0.0005f, 0.012f) * air.Process(noise.Next());
    return out;
}

}  // namespace

// Everything is mixed with wrap-around, so tails that run past the end sound at the start and the loop
// has no seam.
Samples Render(const Song& song, uint32_t seed) {
    const float beat = 60 / song.bpm;
    const int bars = static_cast<int>(song.chords.size());
    Samples out(static_cast<size_t>(Frames(beat * 4 * bars)));
    Noise noise(seed);
    for (int bar = 0; bar < bars; ++bar) {
        float start = bar * 4 * beat;
        const std::vector<float>& chord = song.chords[static_cast<size_t>(bar)];
        // Entry 0 is left to the bass, so a chord must hold at least one note.
        for (size_t n = 1; n < chord.size(); ++n)
            MixInto(out, PadNote(NoteHz(chord[n]), 4 * beat), start, 0.16f, true);
        float root = NoteHz(chord[0]);
        for (int b = 0; b < (song.drums ? 8 : 2); ++b) {
            float step = song.drums ? beat / 2 : 2 * beat;
            // With drums the bass plays eighths, and the fourth and eighth of them jump an octave
            // up.
            float hz = song.drums && b % 4 == 3 ? 2 * root : root;
            MixInto(out, BassNote(hz, step * 0.9f), start + b * step, 0.35f, true);
        }
        if (!song.drums) continue;
        for (int b = 0; b < 4; ++b) {
            MixInto(out, b % 2 == 0 ? Kick() : Snare(noise), start + b * beat, b % 2 == 0 ? 0.55f : 0.3f,
                    true);
            MixInto(out, Hat(noise), start + (b + 0.5f) * beat, 0.18f, true);
        }
    }
    Samples lead(out.size());
    for (const Note& note : song.melody)
        MixInto(lead, LeadNote(NoteHz(note.midi), note.beats * beat, song.pluckyLead), note.beat * beat, 0.4f,
                true);
    // A dotted-eighth echo gives the lead some room.
    const size_t delay = static_cast<size_t>(Frames(0.75f * beat)), n = lead.size();
    // Echoes read from lead, not out, so they never feed back. Adding n first keeps the unsigned
    // index from going below zero, and the first notes get echoes of the loop's end. At 120 bpm
    // they come 0.375 s and 0.75 s late.
    for (size_t i = 0; i < n; ++i)
        out[i] += lead[i] + 0.3f * lead[(i + n - delay) % n] + 0.12f * lead[(i + n - 2 * delay % n) % n];
    Normalize(out, 0.35f);
    return out;
}

}  // namespace gensounds
