#pragma once
// A loop of music as data: chords bar by bar, a melody, a tempo; Render plays it into samples.
#include <cstdint>
#include <vector>

#include "Synth.h"

namespace gensounds {

struct Note {
    float beat;   // from the start of the loop
    float beats;  // length
    float midi;
};

struct Song {
    float bpm;
    std::vector<std::vector<float>> chords;  // one per bar of four beats, lowest note first
    std::vector<Note> melody;
    bool drums;
    bool pluckyLead;  // a soft square lead instead of a bell
};

Samples Render(const Song& song, uint32_t seed);

}  // namespace gensounds
