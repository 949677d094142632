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

}  // namespace gensounds
