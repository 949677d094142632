// The game plays the same on every build: every level played by its stored winning fling ends with the
// same transform of every body, and win at the same frame, as the checked-in hashes say. The log is no
// part of it: the services answer on their own threads at wall-clock moments. A change that moves
// anything fails here; when the change is meant, re-bless with `./dev.sh bless` and commit the file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/RigidBody2D.h"
#include "game/Level/WinningFling.h"
#include "tools/levelcheck/CheckRun.h"
#include "tools/levelcheck/FlingPlayer.h"
#include "tools/levelcheck/LevelWorld.h"

namespace game::test {
namespace {

const std::filesystem::path HashFile =
    std::filesystem::path(RAGFLING_TESTS_DIR) / "game/Level/DeterminismHashes.txt";

class Fnv {
  public:
    void Bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    void Text(const std::string& text) { Bytes(text.data(), text.size() + 1); }
    void Float(float v) { Bytes(&v, sizeof v); }
    std::string Hex() const {
        char text[20];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

  private:
    uint64_t hash_ = 1469598103934665603ull;
};

void HashBodies(const engine::Transform& t, Fnv& fnv) {
    if (t.gameObject()->GetComponent<engine::RigidBody2D>() != nullptr) {
        fnv.Text(t.gameObject()->name());
        fnv.Float(t.position().x);
        fnv.Float(t.position().y);
        fnv.Float(t.rotation());
    }
    for (const engine::Transform* child : t.children()) HashBodies(*child, fnv);
}

// The level played from load to a second and a half past its win (or the end of patience).
std::string PlayAndHash(int n, const WinningFling& known) {
    levelcheck::LevelWorld world;
    if (world.Load(n) == nullptr) return "not loaded";
    const levelcheck::FlingPlayer player(6);
    const levelcheck::FlingOutcome outcome = player.Play(world, levelcheck::FlingPlayer::FromWinning(known),
                                                         [](levelcheck::LevelWorld&, float) {});
    Fnv fnv;
    for (const engine::Transform* root : world.harness().scene().Roots()) HashBodies(*root, fnv);
    // What happened when: the grab, the win and its frame, and every game time the run played.
    fnv.Text(outcome.grabbed ? "grabbed" : "missed");
    fnv.Text(outcome.won ? "won" : "not won");
    fnv.Float(outcome.breakAt);
    fnv.Float(outcome.secondsPlayed);
    return fnv.Hex();
}

std::map<int, std::string> ReadHashes() {
    std::map<int, std::string> hashes;
    std::ifstream in(HashFile);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int level;
        std::string hash;
        if (line.empty() || line[0] == '#' || !(fields >> level >> hash)) continue;
        hashes[level] = hash;
    }
    return hashes;
}

TEST(DeterminismHash, StoredFlingsEndAsTheCheckedInHashesSay) {
    auto flings = WinningFlings::Load();
    ASSERT_NE(flings, nullptr);
    engine::Log::SetQuiet(true);
    std::map<int, std::string> played;
    const std::vector<int> levels = levelcheck::PresentLevels();
    ASSERT_FALSE(levels.empty());
    for (int n : levels) {
        const WinningFling* known = flings->Find(n);
        ASSERT_NE(known, nullptr) << "level " << n << " has no stored fling";
        played[n] = PlayAndHash(n, *known);
    }
    engine::Log::SetQuiet(false);

    if (const char* bless = std::getenv("RAGFLING_BLESS"); bless && std::strcmp(bless, "1") == 0) {
        std::ofstream out(HashFile, std::ios::trunc);
        out << "# level, then the hash of its bodies' final transforms and its win; ./dev.sh bless rewrites "
               "it\n";
        for (const auto& [n, hash] : played) out << n << ' ' << hash << '\n';
        ASSERT_TRUE(out.good()) << "cannot write " << HashFile;
        GTEST_SKIP() << "blessed " << played.size() << " level hashes into " << HashFile;
    }

    const std::map<int, std::string> stored = ReadHashes();
    std::ostringstream drift;
    for (const auto& [n, hash] : stored)
        if (!played.contains(n)) drift << "\n  level " << n << ": hashed, but no such level";
    for (const auto& [n, hash] : played) {
        auto it = stored.find(n);
        const std::string was = it == stored.end() ? "none" : it->second;
        if (was != hash) drift << "\n  level " << n << ": stored " << was << ", played " << hash;
    }
    EXPECT_TRUE(drift.str().empty())
        << "levels play differently from the checked-in hashes in " << HashFile << ":" << drift.str()
        << "\nIf the change is meant to alter play, re-bless with `./dev.sh bless` and commit the file.";
}

}  // namespace
}  // namespace game::test
