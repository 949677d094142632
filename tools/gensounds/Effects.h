#pragma once
// Every generated clip. Each returns mono samples at kRate, normalised and free of edge clicks.
#include "Synth.h"

namespace gensounds {

// Impacts.cpp
Samples Hit();
Samples Break();
Samples Explosion();
Samples Glass();
Samples Splash();

// Cues.cpp
Samples Button();
Samples PageFlip();
Samples Coin();
Samples Drag();
Samples Arrow();

// Cries.cpp
Samples Pain();
Samples Win();
Samples Bark();

// MusicTracks.cpp: the long tracks in sections (60-100 s): the home screen's, and the level tracks rotated
// while levels are played. Music.cpp renders a song of chords and melody.
Samples MusicHome();
Samples MusicMeadow();
Samples MusicDusk();
Samples MusicNight();

}  // namespace gensounds
