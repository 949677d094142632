#pragma once
// Game time of the running scene. The loop advances it once per frame; game code reads it through
// the static accessors, which always refer to the current scene's clock.

namespace engine {

struct Clock {
    float deltaTime = 0;          // scaled frame time (the fixed step while inside a physics step)
    float unscaledDeltaTime = 0;  // real frame time, not clamped
    double time = 0;              // scaled game time since start
    double fixedTime = 0;         // game time of the last physics step
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    long frameCount = 0;
    bool inFixedStep = false;

    float frameDeltaTime = 0;  // the scaled frame time kept while deltaTime reports the fixed step
};

class Time {
  public:
    static float deltaTime() { return Current().deltaTime; }
    static float unscaledDeltaTime() { return Current().unscaledDeltaTime; }
    static float time() { return static_cast<float>(Current().time); }
    static double timeAsDouble() { return Current().time; }
    static float realtimeSinceStartup() { return static_cast<float>(Current().realtimeSinceStartup); }
    static double realtimeAsDouble() { return Current().realtimeSinceStartup; }
    static float timeScale() { return Current().timeScale; }
    // Negative values are ignored; the change applies from the next frame.
    static void SetTimeScale(float scale);
    static float fixedDeltaTime() { return Current().fixedDeltaTime; }
    static void SetFixedDeltaTime(float step);
    static float maximumDeltaTime() { return Current().maximumDeltaTime; }
    static void SetMaximumDeltaTime(float dt) { Current().maximumDeltaTime = dt; }
    static long frameCount() { return Current().frameCount; }
    static bool inFixedStep() { return Current().inFixedStep; }
    // The whole frames that cover `seconds` (never negative); a float's hair past a frame adds none, so
    // 0.3 s at 60 fps is 18 frames everywhere that plays scripted input.
    static int WholeFrames(float seconds, float frameTime);

    // The clock of the current scene (a fallback clock when no scene exists).
    static Clock& Current();
    static void SetCurrent(Clock* clock);
};

}  // namespace engine
