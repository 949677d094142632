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

// Music.cpp: loops whose length is a whole number of bars.
Samples MusicHome();
Samples MusicGame();
// MusicTracks.cpp: the long level tracks (60-90 s), rotated while levels are played.
Samples MusicMeadow();
Samples MusicDusk();
Samples MusicNight();

}  // namespace gensounds
