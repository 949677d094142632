// The long level tracks: each a little piece in sections (A B A C B), so a minute and more of play does
// not hear the same four bars over and over. The melody walks over the chord tones from a seeded
// pattern: one phrase per section, played again with its last bar changed when the section repeats.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Effects.h"
#include "Song.h"

namespace gensounds {
namespace {

using Chords = std::vector<std::vector<float>>;

struct Piece {
    float bpm;
    Chords a, b, c;  // four bars each
    uint32_t seed;
    bool drums;
    bool pluckyLead;
    bool brief = false;  // A A B A (about 45 s) instead of the whole form
};

class Walk {
  public:
    explicit Walk(uint32_t seed) : state_(seed) {}
    int Next(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 16) % static_cast<uint32_t>(n));
    }

  private:
    uint32_t state_;
};

// The chord's tones lifted into the lead's octave (72 and up).
std::vector<float> Tones(const std::vector<float>& chord) {
    std::vector<float> tones;
    for (size_t i = 1; i < chord.size(); ++i) {
        float m = chord[i];
        while (m < 72) m += 12;
        tones.push_back(m);
    }
    tones.push_back(tones.front() + 12);
    return tones;
}

// One bar of melody over the chord, from bar `at` (in beats).
void Bar(const std::vector<float>& chord, float at, Walk& walk, std::vector<Note>& melody) {
    static const std::vector<std::vector<float>> rhythms = {{0, 1, 2, 3},    {0, 0.5f, 1, 2, 3},
                                                            {0, 1.5f, 2, 3}, {0, 0.5f, 1, 1.5f, 2, 3},
                                                            {0, 2},          {0, 1, 1.5f, 2.5f}};
    const std::vector<float>& rhythm =
        rhythms[static_cast<size_t>(walk.Next(static_cast<int>(rhythms.size())))];
    const std::vector<float> tones = Tones(chord);
    int step = walk.Next(static_cast<int>(tones.size()));
    for (size_t i = 0; i < rhythm.size(); ++i) {
        const float end = i + 1 < rhythm.size() ? rhythm[i + 1] : 4.f;
        step = std::clamp(step + walk.Next(3) - 1, 0, static_cast<int>(tones.size()) - 1);
        melody.push_back({at + rhythm[i], (end - rhythm[i]) * 0.9f, tones[static_cast<size_t>(step)]});
    }
}

Samples Play(const Piece& piece) {
    Song song{piece.bpm, {}, {}, piece.drums, piece.pluckyLead};
    const std::vector<std::pair<const Chords*, uint32_t>> form =
        piece.brief ? std::vector<std::pair<const Chords*, uint32_t>>{{&piece.a, 1},
                                                                      {&piece.a, 2},
                                                                      {&piece.b, 3},
                                                                      {&piece.a, 5}}
                    : std::vector<std::pair<const Chords*, uint32_t>>{
                          {&piece.a, 1}, {&piece.a, 2}, {&piece.b, 3}, {&piece.b, 4}, {&piece.a, 1},
                          {&piece.a, 5}, {&piece.c, 6}, {&piece.b, 3}, {&piece.b, 7}};
    for (const auto& [chords, phrase] : form) {
        Walk walk(piece.seed * 31u + phrase);
        for (const std::vector<float>& chord : *chords) {
            Bar(chord, static_cast<float>(song.chords.size()) * 4, walk, song.melody);
            song.chords.push_back(chord);
        }
    }
    return Render(song, piece.seed);
}

}  // namespace

// The home screen's: slow, no drums, a bell lead; four sections, some 45 s before it comes round again
// (kept short of the level tracks' length: a clip's samples stay in memory while it plays).
Samples MusicHome() {
    return Play({88,
                 {{48, 55, 60, 64}, {45, 57, 60, 64}, {41, 57, 60, 65}, {43, 55, 59, 62}},  // C Am F G
                 {{41, 57, 60, 65}, {43, 55, 59, 62}, {48, 55, 60, 64}, {45, 57, 60, 64}},  // F G C Am
                 {{50, 57, 62, 65}, {43, 55, 59, 62}, {40, 55, 59, 64}, {45, 57, 60, 64}},  // Dm G Em Am
                 103,
                 false,
                 false,
                 true});
}

Samples MusicMeadow() {
    return Play({112,
                 {{48, 55, 60, 64}, {43, 55, 59, 62}, {45, 57, 60, 64}, {41, 57, 60, 65}},  // C G Am F
                 {{41, 57, 60, 65}, {48, 55, 60, 64}, {41, 57, 60, 65}, {43, 55, 59, 62}},  // F C F G
                 {{45, 57, 60, 64}, {40, 55, 59, 64}, {41, 57, 60, 65}, {43, 55, 59, 62}},  // Am Em F G
                 211,
                 true,
                 true});
}

Samples MusicDusk() {
    return Play({104,
                 {{45, 57, 60, 64}, {41, 57, 60, 65}, {43, 55, 59, 62}, {40, 55, 59, 64}},  // Am F G Em
                 {{50, 57, 62, 65}, {45, 57, 60, 64}, {50, 57, 62, 65}, {40, 56, 59, 64}},  // Dm Am Dm E
                 {{41, 57, 60, 65}, {43, 55, 59, 62}, {48, 55, 60, 64}, {40, 56, 59, 64}},  // F G C E
                 307,
                 true,
                 false});
}

Samples MusicNight() {
    return Play({100,
                 {{50, 57, 62, 65}, {46, 58, 62, 65}, {48, 55, 60, 64}, {45, 57, 61, 64}},  // Dm Bb C A
                 {{46, 58, 62, 65}, {41, 57, 60, 65}, {43, 55, 58, 62}, {45, 57, 61, 64}},  // Bb F Gm A
                 {{50, 57, 62, 65}, {43, 55, 58, 62}, {46, 58, 62, 65}, {45, 57, 61, 64}},  // Dm Gm Bb A
                 401,
                 false,
                 false});
}

}  // namespace gensounds
