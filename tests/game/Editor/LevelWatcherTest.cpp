// ragfling --watch: the level on screen comes back from its file when the file changes.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/ScratchFolder.h"
#include "engine/resources/Resources.h"
#include "game/Editor/LevelWatcher.h"
#include "tools/levelcheck/LevelWorld.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The shipped assets seen through links, but for one level file of its own that the test may change.
class AssetsWithOwnLevel {
  public:
    // The shipped root is remembered first, as the links and the copy are made from it and the
    // destructor puts it back. A levelFile that matches no name leaves the whole folder as links.
    explicit AssetsWithOwnLevel(const std::string& levelFile) : original_(engine::Resources::AssetsRoot()) {
        const fs::path from = original_;
        // The Level folder must not be linked as a whole, or files made inside it would land in
        // the shipped folder.
        for (const fs::directory_entry& e : fs::directory_iterator(from))
            if (e.path().filename() != "Level")
                fs::create_symlink(e.path(), folder_ / e.path().filename().string());
        fs::create_directories(folder_ / "Level");
        for (const fs::directory_entry& e : fs::directory_iterator(from / "Level")) {
            const fs::path to = folder_.path() / "Level" / e.path().filename();
            // A real copy, because writing through a link would change the shipped level.
            if (e.path().filename() == levelFile)
                fs::copy_file(e.path(), to);
            else
                fs::create_symlink(e.path(), to);
        }
        engine::Resources::SetAssetsRoot(folder_.path().string());
    }
    // This body runs before folder_ is destroyed, so the root no longer points into the folder
    // when it goes.
    ~AssetsWithOwnLevel() { engine::Resources::SetAssetsRoot(original_); }
    fs::path Level(const std::string& file) const { return folder_.path() / "Level" / file; }

  private:
    std::string original_;
    engine::ScratchFolder folder_{"watched-assets"};
};

TEST(LevelWatcher, TheLevelOnScreenIsLoadedAgainWhenItsFileChanges) {
    // Declared before the world, so the level is read from the scratch folder and the shipped root
    // returns only after the world is destroyed.
    AssetsWithOwnLevel assets("lv1.json");
    levelcheck::LevelWorld world;
    ASSERT_NE(world.Load(1), nullptr);
    world.harness().Create("LevelWatcher")->AddComponent<LevelWatcher>();
    world.harness().Advance(2 * LevelWatcher::PollSeconds);
    EXPECT_EQ(world.InLevel("Marker"), nullptr);
    EXPECT_EQ(world.harness().log().Count("changed on disk"), 0) << "an unchanged file is left alone";

    nlohmann::json level = nlohmann::json::parse(std::ifstream(assets.Level("lv1.json")));
    level["children"].push_back({{"name", "Marker"}});
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the file's time is set below.
    std::ofstream(assets.Level("lv1.json")) << level.dump();
    // Moved two seconds on, so the time differs from the earlier one even where the file system
    // keeps only coarse times.
    fs::last_write_time(assets.Level("lv1.json"),
                        fs::last_write_time(assets.Level("lv1.json")) + std::chrono::seconds(2));
    world.harness().Advance(2 * LevelWatcher::PollSeconds);
    // Two poll intervals pass but the message comes once, so a change is taken up a single time.
    EXPECT_EQ(world.harness().log().Count("Level/lv1 changed on disk: loading it again"), 1);
    EXPECT_NE(world.InLevel("Marker"), nullptr) << "the level on screen is the changed file's";
}

}  // namespace
}  // namespace game
