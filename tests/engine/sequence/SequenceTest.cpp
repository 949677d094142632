/*
 * Checks how coroutine sequences start, wait, nest and stop, and how they depend on the host
 * component that runs them. StartSequence runs the body up to its first wait, and the scheduler
 * resumes it on later frames. The Host component supplies the bodies and leaves marks or ticks
 * that show how far each has come. Time moves only through Step and Advance, so the frame of every
 * resumption is known.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Each body records its progress in marks or ticks. The timed ones append the clock they waited
// on, so a test can read back when they resumed.
class Host : public Component {
  public:
    std::vector<std::string> marks;
    Sequence WaitGame(float seconds) {
        marks.push_back("begin");
        co_await WaitSeconds{seconds};
        marks.push_back("game:" + std::to_string(Time::time()));
    }
    Sequence WaitReal(float seconds) {
        co_await WaitRealSeconds{seconds};
        marks.push_back("real:" + std::to_string(Time::realtimeSinceStartup()));
    }
    Sequence Child() {
        co_await NextFrame{};
        marks.push_back("child");
    }
    Sequence Parent() {
        co_await Child();
        marks.push_back("parent");
    }
    // Never ends by itself; it counts one tick at the start and one for each frame in which it is
    // resumed.
    Sequence Forever() {
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    int ticks = 0;
};

// Needs a mark with a colon and a number after it, such as "game:0.5"; stod throws on text without
// a number.
double FirstNumberAfter(const std::string& mark) {
    return std::stod(mark.substr(mark.find(':') + 1));
}

TEST(Sequence, StartRunsSynchronouslyToTheFirstWait) {
    Harness h;
    auto* host = h.Create("h")->AddComponent<Host>();
    host->StartSequence(host->WaitGame(1));
    EXPECT_EQ(host->marks, std::vector<std::string>{"begin"});
}

TEST(Sequence, GameTimeWaitStretchesUnderTimeScaleButRealTimeWaitDoesNot) {
    Harness h;
    auto* host = h.Create("h")->AddComponent<Host>();
    Time::SetTimeScale(0.175f);
    host->StartSequence(host->WaitGame(0.5f));
    host->StartSequence(host->WaitReal(0.5f));
    h.Advance(3.5f);
    // "begin" comes from the synchronous start of WaitGame; WaitReal leaves no mark until its wait
    // is over.
    ASSERT_EQ(host->marks.size(), 3u);
    // Real-time wait ends first, after about 0.5 s of real time.
    EXPECT_EQ(host->marks[1].rfind("real:", 0), 0u);
    // A wait can end only on a frame, so it may run over by one frame of 1/60 s. For the game
    // clock a frame is only 0.175 / 60 long.
    EXPECT_NEAR(FirstNumberAfter(host->marks[1]), 0.5, 1.0 / 60 + 1e-6);
    // The game-time wait needs 0.5 / 0.175 = 2.86 s of real time.
    EXPECT_EQ(host->marks[2].rfind("game:", 0), 0u);
    EXPECT_NEAR(FirstNumberAfter(host->marks[2]), 0.5, 0.175 / 60 + 1e-4);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 3.5, 0.02);
}

TEST(Sequence, DelayOfZeroRunsOnTheNextFrameNeverSynchronously) {
    Harness h;
    auto* host = h.Create("h")->AddComponent<Host>();
    int runs = 0;
    // The callback runs once and is not repeated, as the five further frames below confirm.
    host->Delay(0, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    h.Step();
    EXPECT_EQ(runs, 1);
    h.Step(5);
    EXPECT_EQ(runs, 1);
}

TEST(Sequence, HostDeactivatedOrDestroyedNeverResumes) {
    Harness h;
    auto* a = h.Create("a")->AddComponent<Host>();
    auto* b = h.Create("b")->AddComponent<Host>();
    int ran = 0;
    a->Delay(0.1f, [&] { ++ran; });
    b->Delay(0.1f, [&] { ++ran; });
    // Deactivation and destruction each end the pending delay of their host well before it is due
    // at 0.1 s.
    a->gameObject()->SetActive(false);
    h.scene().Destroy(b->gameObject());
    h.Advance(0.5f);
    EXPECT_EQ(ran, 0);
    a->gameObject()->SetActive(true);
    h.Advance(0.5f);
    EXPECT_EQ(ran, 0) << "a sequence that ended with its host's deactivation does not come back";
    // The ended sequences must also leave the scheduler, not just stay silent in it.
    EXPECT_EQ(h.scene().scheduler().RunningCount(), 0u);
}

TEST(Sequence, DisablingTheHostComponentKeepsItsSequencesRunning) {
    Harness h;
    auto* host = h.Create("h")->AddComponent<Host>();
    host->StartSequence(host->Forever());
    host->SetEnabled(false);
    h.Step(3);
    // One tick from the synchronous start plus one for each of the three frames. Only deactivating
    // the object ends sequences, not disabling the component.
    EXPECT_EQ(host->ticks, 4);
}

TEST(Sequence, AwaitingAChildResumesWhenTheChildEnds) {
    Harness h;
    auto* host = h.Create("h")->AddComponent<Host>();
    host->StartSequence(host->Parent());
    // Starting Parent runs straight into Child, which stops at its own NextFrame before it leaves
    // a mark.
    EXPECT_TRUE(host->marks.empty());
    h.Step();
    EXPECT_EQ(host->marks, (std::vector<std::string>{"child"}));
    // The parent resumes on the frame after the child ends, so each nested sequence adds a frame
    // of delay.
    h.Step();
    EXPECT_EQ(host->marks, (std::vector<std::string>{"child", "parent"}));
}

TEST(Sequence, StopByHandleAndWaitUntil) {
    Harness h;
    auto* host = h.Create("h")->AddComponent<Host>();
    SequenceHandle forever = host->StartSequence(host->Forever());
    h.Step(2);
    host->StopSequence(forever);
    // Taken after the stop, so any later tick would show that the sequence is still being resumed.
    int ticks = host->ticks;
    h.Step(2);
    EXPECT_EQ(host->ticks, ticks);

    bool flag = false;
    int fired = 0;
    // The pointers are parameters and so are kept in the coroutine's frame across waits. The
    // variables they point to must outlive the sequence.
    struct Waiter {
        static Sequence Run(bool* flag, int* fired) {
            co_await WaitUntil{[flag] { return *flag; }};
            ++*fired;
        }
    };
    host->StartSequence(Waiter::Run(&flag, &fired));
    h.Step(3);
    EXPECT_EQ(fired, 0);
    flag = true;
    h.Step();
    EXPECT_EQ(fired, 1);
}

}  // namespace

namespace {
TEST(Sequence, DestroyingTheHostStopsItsSequencesAtOnce) {
    Harness h;
    auto* host = h.Create("h")->AddComponent<Host>();
    int ran = 0;
    host->Delay(0, [&] { ++ran; });
    // Destroyed within the frame the delay falls due: the delay must not fire before the sweep.
    h.scene().Destroy(host->gameObject());
    h.Step();
    EXPECT_EQ(ran, 0);
}
}  // namespace
