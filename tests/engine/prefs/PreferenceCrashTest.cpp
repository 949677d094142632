// Kills a process that keeps saving, at random moments, and checks that every later start finds a
// complete state: never a mix of two states, never a fresh start once something was saved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string Key(int j) {
    return "k" + std::to_string(j);
}

// State i is "n" = i and "k0" … "k<i-1>" all = i. Each run continues from the state it finds, so the
// states (and the file) keep growing across kills.
[[noreturn]] void SaveGrowingStatesForever(const fs::path& folder) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    PreferenceStore store(folder);
    for (int i = store.GetInt("n", -1) + 1;; ++i) {
        for (int j = 0; j < i; ++j) store.SetInt(Key(j), i);
        store.SetInt("n", i);
        if (!store.Save()) ::_exit(3);
    }
}

// The state found in `folder`, or -1 for none; fails the test on any mix of states.
int CompleteState(const fs::path& folder) {
    PreferenceStore store(folder);
    int n = store.GetInt("n", -1);
    EXPECT_EQ(store.AllValues().size(), static_cast<size_t>(n + 1)) << "state " << n;
    for (int j = 0; j < n; ++j) {
        if (store.GetInt(Key(j), -1) != n) {
            ADD_FAILURE() << "state " << n << " has " << Key(j) << " = " << store.GetInt(Key(j), -1);
            break;
        }
    }
    return n;
}

}  // namespace

TEST(PreferenceCrash, AKillAtAnyMomentLeavesTheOldOrTheNewState) {
    test::TempFolder folder;
    test::TempFolder backupCopy;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 12000);

    int lastState = -1;
    bool backupSeen = false;
    for (int kill = 0; kill < 250; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveGrowingStatesForever(folder.path());
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";

        LogCapture log;
        int state = CompleteState(folder.path());
        ASSERT_FALSE(HasFailure()) << "after kill " << kill;
        ASSERT_TRUE(state >= lastState) << "state went back from " << lastState << " to " << state;
        lastState = state;

        // The backup, read as if it were the only file, is a complete earlier state too.
        if (fs::exists(folder / "prefs.json.bak")) {
            backupSeen = true;
            fs::copy_file(folder / "prefs.json.bak", backupCopy / "prefs.json",
                          fs::copy_options::overwrite_existing);
            int backupState = CompleteState(backupCopy.path());
            ASSERT_FALSE(HasFailure()) << "backup after kill " << kill;
            ASSERT_TRUE(backupState >= 0 && backupState <= state) << backupState << " vs " << state;
        } else {
            ASSERT_FALSE(backupSeen) << "the backup vanished after kill " << kill;
        }
        ASSERT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
    }
    EXPECT_GT(lastState, 50) << "the writer hardly saved anything; the kills tested little";
}
