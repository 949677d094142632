#pragma once
// How the program starts the game: which scene it loads and the demo it plays without a display.
#include "engine/app/App.h"

namespace game {

engine::AppHooks AppHooks();

}  // namespace game
