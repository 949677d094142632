/*
 * Plays a level's stored fling first, unless told not to, then searches for another winner where
 * the settings ask for it. One LevelReport passes through the stages of Check, and later stages
 * decide by the loaded, tries and won that earlier ones left in it. Search takes its flings in
 * order and stops at the first that survives its nudges and, when a key is given, loses without
 * that piece.
 */
#include "tools/levelcheck/LevelChecker.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "tools/levelcheck/FlingPlanner.h"
#include "tools/levelcheck/LevelScan.h"
#include "tools/levelcheck/NudgeCheck.h"
#include "tools/levelcheck/RandomFlings.h"

namespace levelcheck {
namespace {

void KeepProblems(const engine::LogCapture& log, LevelReport& report) {
    for (const engine::LogLine& line : log.Lines())
        if (line.level != engine::LogLevel::Info) report.problems.push_back(line.text);
}

}  // namespace

// Counts the try before loading, so a failed load leaves tries above zero with loaded still false;
// Check reads that pair as a level not worth searching.
FlingOutcome LevelChecker::Try(int level, const Fling& fling, LevelReport& report) const {
    LevelWorld world;
    ++report.tries;
    if (world.Load(level) == nullptr) {
        KeepProblems(world.harness().log(), report);
        return {};
    }
    report.loaded = true;
    // What the level itself says on loading; a fling may well squash things that then complain.
    if (report.tries == 1) KeepProblems(world.harness().log(), report);
    return player_.Play(world, fling);
}

// A fling that lost, or a run without nudges, returns before any nudge is played and leaves losses
// untouched.
bool LevelChecker::Robust(int level, const Fling& fling, const FlingOutcome& outcome,
                          std::vector<std::string>* losses) const {
    if (!outcome.won) return false;
    if (!settings_.nudges) return true;
    std::vector<std::string> lost = NudgeCheck(settings_.patience).Losses(level, fling);
    if (losses) *losses = lost;
    return lost.empty();
}

// Plays the fling with the key piece switched off after the level's first frame. A level that does
// not load or has no such piece gives false, so a key that names nothing makes Search turn down
// every fling.
bool LevelChecker::NeedsKey(int level, const Fling& fling, const std::string& key) const {
    if (key.empty()) return true;
    LevelWorld world;
    if (world.Load(level) == nullptr) return false;
    engine::SceneObject* piece = world.InLevel(key);
    if (piece == nullptr) return false;
    piece->SetActive(false);
    return !player_.Play(world, fling).won;
}

void LevelChecker::Search(int level, bool trapsOnly, LevelReport& report, const std::string& key) const {
    std::vector<Fling> plan;
    {
        // This world has to be gone before Try builds the next one: a LevelWorld's destructor
        // clears the global preference store, whichever world set it.
        LevelWorld world;
        if (game::LevelContent* content = world.Load(level)) {
            report.loaded = true;
            world.harness().Advance(1);
            const LevelScan scan = LevelScan::Of(*content);
            plan = FlingPlanner::Plan(scan, settings_.maxTries);
            // With maxTries at 0 the random flings are left out too. The level number seeds them,
            // so searching a level again draws the same ones; at the default 150, a trapsOnly
            // search asks for 450.
            if (settings_.maxTries > 0) {
                // A search for a grab of the trap takes more random flings, all of them on the loose bodies.
                std::vector<Fling> more =
                    RandomFlings::Make(scan, static_cast<uint32_t>(level),
                                       settings_.randomTries * (trapsOnly ? 3 : 1), trapsOnly);
                plan.insert(plan.end(), more.begin(), more.end());
            }
            if (report.problems.empty()) KeepProblems(world.harness().log(), report);
        } else {
            KeepProblems(world.harness().log(), report);
        }
    }
    if (trapsOnly)
        plan.erase(std::remove_if(plan.begin(), plan.end(),
                                  [](const Fling& f) { return f.grab.rfind("Ragdoll/", 0) == 0; }),
                   plan.end());
    report.plannedTries += static_cast<int>(plan.size());
    for (const Fling& fling : plan) {
        FlingOutcome outcome = Try(level, fling, report);
        if (Robust(level, fling, outcome) && NeedsKey(level, fling, key)) {
            report.won = true;
            report.idea = fling.idea;
            report.fling = FlingPlayer::ToWinning(level, fling, outcome);
            return;
        }
    }
}

LevelReport LevelChecker::Check(int level, const game::WinningFling* known, bool wantsGrab,
                                const std::string& key) const {
    const auto start = std::chrono::steady_clock::now();
    LevelReport report;
    report.level = level;
    auto finish = [&](const Fling& fling, const FlingOutcome& outcome) {
        report.won = true;
        report.idea = fling.idea;
        report.fling = FlingPlayer::ToWinning(level, fling, outcome);
    };

    if (known == nullptr) report.stale = "no stored fling";
    if (known && settings_.useKnown) {
        Fling fling = FlingPlayer::FromWinning(*known);
        report.triedKnown = true;
        FlingOutcome outcome = Try(level, fling, report);
        // Two and a half frames at 60 a second, about 0.042 s: a break two frames off (0.033 s)
        // passes despite float rounding, one three frames off (0.050 s) does not.
        const float slack = (static_cast<float>(BreakSlackFrames) + 0.5f) * LevelWorld::FrameTime;
        const bool search = settings_.search;
        if (!outcome.won) {
            report.stale = "the stored fling does not win";
        } else if (!Robust(level, fling, outcome, &report.nudgeLosses)) {
            report.stale = "the stored fling does not survive its nudges";
        } else if (std::fabs(outcome.breakAt - known->breakAt) > slack) {
            char text[96];
            std::snprintf(text, sizeof text, "the stored fling breaks at %.2f s, stored %.2f s",
                          outcome.breakAt, known->breakAt);
            report.stale = text;
            // Still a winner: saving keeps it with the break it now has.
            if (search) finish(fling, outcome);
        } else {
            report.knownFlingWon = true;
            finish(fling, outcome);
        }
    }
    const bool searching = settings_.search || !settings_.useKnown;
    // A level whose idea is to grab the trap is proved by a grab of the trap where one wins.
    const bool grabsHim = report.won && report.fling.grab.rfind("Ragdoll/", 0) == 0;
    // Zero tries means nothing has shown yet whether the level loads, so it is still searched. The
    // search runs on a copy with won cleared, so a winner already in hand stays if no grab wins.
    if (searching && wantsGrab && (!report.won || grabsHim) && (report.loaded || report.tries == 0)) {
        LevelReport grab = report;
        grab.won = false;
        Search(level, true, grab);
        if (grab.won) report = grab;
    }
    // A winner that wins just as well without the idea's key piece bypasses the idea: look for one that uses
    // it.
    if (searching && report.won && !key.empty() &&
        !NeedsKey(level, FlingPlayer::FromWinning(report.fling), key)) {
        LevelReport keyed = report;
        keyed.won = false;
        Search(level, false, keyed, key);
        if (keyed.won) report = keyed;
    }
    // Last resort: no key is passed, so any robust winner will do, even one that bypasses the
    // idea.
    if (!report.won && searching && (report.loaded || report.tries == 0)) Search(level, false, report);
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

}  // namespace levelcheck
