/*
 * Gives the template tests something to fill in, call and raise. Each type lists its members in a
 * static Describe, which hands names and member pointers to whatever visitor it is given; a member
 * left out there stays unknown to that visitor. Hiker carries the data fields, with Waypoint as a
 * nested record, Beacon carries callable methods and Lever carries events that can be raised.
 * Tests then look at Hiker's Awake snapshot or Beacon's call list.
 */
#pragma once
// Components and records the template tests build: every kind of field, and handler methods that record
// their calls.
#include <string>
#include <vector>

#include "engine/resources/AssetRef.h"
#include "engine/resources/Event.h"

namespace engine::test {

enum class Mood { Calm, Angry, Sleepy };

// A text file asset (".txt"), loaded by a loader the tests register.
struct Note {
    std::string text;
};
void RegisterNoteLoader();

struct Waypoint {
    Vec2 at;
    float wait = 0;
    Ref<SceneObject> marker;
    template <class F>
    static void Describe(F& f) {
        f.Field("at", &Waypoint::at);
        f.Field("wait", &Waypoint::wait);
        f.Field("marker", &Waypoint::marker);
    }
};

class Hiker : public Component {
  public:
    // The starting values here are not zero or empty, so a field left alone can be told from one
    // written as zero.
    float speed = 1;
    int lives = 3;
    bool brave = false;
    std::string label = "none";
    Mood mood = Mood::Calm;
    Vec3 home;
    Color tint;
    std::vector<int> numbers;
    std::vector<Waypoint> route;
    Ref<SceneObject> target;
    Ref<Hiker> buddy;
    std::vector<Ref<SceneObject>> friends;
    AssetRef<Note> note;

    // What Awake saw.
    bool awoke = false;
    float speedAtAwake = 0;
    // Raw pointers kept for comparison; unlike the Refs they do not turn null when their object is
    // destroyed.
    SceneObject* targetAtAwake = nullptr;
    Hiker* buddyAtAwake = nullptr;
    // Copies the fields as they stand at this moment, so a test can tell whether values and
    // references were filled in before Awake or only later.
    void Awake() override {
        awoke = true;
        speedAtAwake = speed;
        targetAtAwake = target.get();
        buddyAtAwake = buddy.get();
    }

    template <class F>
    static void Describe(F& f) {
        f.Field("speed", &Hiker::speed);
        f.Field("lives", &Hiker::lives);
        f.Field("brave", &Hiker::brave);
        f.Field("label", &Hiker::label);
        f.Field("mood", &Hiker::mood);
        f.Field("home", &Hiker::home);
        f.Field("tint", &Hiker::tint);
        f.Field("numbers", &Hiker::numbers);
        f.Field("route", &Hiker::route);
        f.Field("target", &Hiker::target);
        f.Field("buddy", &Hiker::buddy);
        f.Field("friends", &Hiker::friends);
        f.Field("note", &Hiker::note);
    }
};

// Handler methods; every call is written into `calls`.
class Beacon : public Component {
  public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    // Cuts the text to four characters without rounding: 0.5 is written as "0.50", 12.5 as "12.5"
    // and 0.759 as "0.75".
    void SetLevel(float v) { calls.push_back("SetLevel " + std::to_string(v).substr(0, 4)); }
    void SetOn(bool v) { calls.push_back(v ? "SetOn true" : "SetOn false"); }
    void Add(int v) { calls.push_back("Add " + std::to_string(v)); }
    void Say(const std::string& v) { calls.push_back("Say " + v); }

    // The handlers cover no argument, float, bool, int and string, one method for each.
    template <class F>
    static void Describe(F& f) {
        f.Method("Ping", &Beacon::Ping);
        f.Method("SetLevel", &Beacon::SetLevel);
        f.Method("SetOn", &Beacon::SetOn);
        f.Method("Add", &Beacon::Add);
        f.Method("Say", &Beacon::Say);
    }
};

// A widget stand-in: events raised by tests.
class Lever : public Component {
  public:
    Event onPress;
    EventOf<float> onSlide;
    EventOf<std::string> onText;
    EventBinding single;
    template <class F>
    static void Describe(F& f) {
        f.Field("onPress", &Lever::onPress);
        f.Field("onSlide", &Lever::onSlide);
        f.Field("onText", &Lever::onText);
        f.Field("single", &Lever::single);
    }
};

}  // namespace engine::test

// Stands outside the namespace, hence the full names. A new Mood value needs its own pair here to
// have a name.
ENGINE_ENUM_NAMES(engine::test::Mood, {engine::test::Mood::Calm, "Calm"},
                  {engine::test::Mood::Angry, "Angry"}, {engine::test::Mood::Sleepy, "Sleepy"})
