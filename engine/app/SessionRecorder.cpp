/*
 * Streams a session to a text file as timed commands. Open writes the header, Record adds a line
 * for each event it supports, and Close adds the final quit and reports whether the writing
 * succeeded.
 */
#include "engine/app/SessionRecorder.h"

#include <algorithm>
#include <cstdio>

#include "engine/input/KeyName.h"

namespace engine {
namespace {

// A command a little before its frame's run time, so the replay's rounding never issues it a frame late.
constexpr double Early = 0.002;

std::string Point(Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f %.3f", p.x, p.y);
    return text;
}

}  // namespace

bool SessionRecorder::Open(const std::string& file, const std::string& program, uint32_t seed,
                           int screenWidth, int screenHeight) {
    out_.open(file, std::ios::trunc);
    if (!out_) return false;
    out_ << "# a window session; replay it with: " << program << " --headless --script " << file << "\n";
    out_ << "seed " << seed << "\nscreen " << screenWidth << ' ' << screenHeight << "\n";
    return static_cast<bool>(out_);
}

// At run time 0.5 the line starts with "at 0.4980 ". Four decimals round by at most 0.00005, well
// inside the 0.002 lead, and the lead is far shorter than a 1/60 s frame. The clamp keeps
// first-frame commands at 0.
void SessionRecorder::Line(double runTime, const std::string& command) {
    char time[32];
    std::snprintf(time, sizeof time, "at %.4f ", std::max(0.0, runTime - Early));
    out_ << time << command << '\n';
}

void SessionRecorder::Record(const WindowEvent& e, double runTime) {
    if (!out_.is_open()) return;
    switch (e.type) {
        case WindowEventType::MouseDown:
            if (e.button == 1) Line(runTime, "down " + Point(e.position));
            break;
        case WindowEventType::MouseUp:
            if (e.button == 1) Line(runTime, "up " + Point(e.position));
            break;
        case WindowEventType::MouseMove:
            Line(runTime, "move " + Point(e.position));
            break;
        case WindowEventType::KeyDown:
        case WindowEventType::KeyUp:
            // Same condition as App uses to queue a key, so held-key repeats stay out.
            if (e.key && !e.repeat)
                Line(runTime, std::string("key ") + KeyName(*e.key) +
                                  (e.type == WindowEventType::KeyDown ? " down" : " up"));
            break;
        default:
            break;
    }
}

bool SessionRecorder::Close(double runTime) {
    if (!out_.is_open()) return true;
    Line(runTime, "quit");
    out_.close();
    // Closing flushes the buffer, and an earlier write error is still set in the stream, so one
    // test covers the whole file.
    return !out_.fail();
}

}  // namespace engine
