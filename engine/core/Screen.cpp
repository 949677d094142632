/*
 * Keeps one size for the whole process; a zero or negative width or height leaves both values
 * unchanged.
 */
#include "engine/core/Screen.h"

namespace engine {
namespace {
int screenWidth = 1080;
int screenHeight = 1920;
}  // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    screenWidth = width;
    screenHeight = height;
}

}  // namespace engine
