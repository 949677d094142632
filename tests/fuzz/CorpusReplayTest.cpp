// Every input kept beside the fuzz targets (the seed corpus and each crash input found so far) runs
// through its target in the normal suite: a fault that comes back fails here, no fuzzer needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/TextFile.h"
#include "fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const fuzz::Target& t : fuzz::Targets()) names.push_back(t.name);
    std::sort(names.begin(), names.end());
    return names;
}

class CorpusReplay : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(CorpusReplay, EveryKeptInputRunsCleanly) {
    fuzz::SetUpOnce();
    const auto& targets = fuzz::Targets();
    auto target = std::find_if(targets.begin(), targets.end(),
                               [](const fuzz::Target& t) { return t.name == GetParam(); });
    ASSERT_NE(target, targets.end());
    int inputs = 0;
    for (const char* kind : {"corpus", "crashes"}) {
        const fs::path folder = fs::path(RAGFLING_FUZZ_DIR) / kind / GetParam();
        if (!fs::is_directory(folder)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            SCOPED_TRACE(file.string());
            std::string text, problem;
            ASSERT_TRUE(engine::TextFile::Read(file.string(), text, problem)) << problem;
            EXPECT_EQ(target->run(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 0);
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0) << "every target keeps a seed corpus";
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, testing::ValuesIn(TargetNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
