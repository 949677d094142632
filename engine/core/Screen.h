#pragma once
// Logical screen size in pixels (1080 x 1920 by default, --screen WxH); the window scales it to fit.

namespace engine {

class Screen {
  public:
    static int width();
    static int height();
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
    static void SetSize(int width, int height);
};

}  // namespace engine
