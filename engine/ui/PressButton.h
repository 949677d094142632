#pragma once
// Presses a button as a finger would: finds the object at `path` ("Canvas/Home/BtnPlay"), checks that the
// ray cast at its centre lands on it (on it or on a child that passes the click up to it, not on something
// covering it), then queues a press and a release there through the scene's input queue; the click
// happens over the next two frames. On failure it logs why and queues nothing.
#include <string>

namespace engine {

class Scene;

bool PressButton(Scene& scene, const std::string& path);

}  // namespace engine
