// The fuzz corpus as a regression test: every target runs on every committed input of
// tests/fuzz/<target>/ (the seeds and each input that once made it fail).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_target.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzCorpus, EveryCorpusFolderHasItsTarget) {
    const fs::path folder = fs::path(GAME_SOURCE_DIR) / "tests" / "fuzz";
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory()) continue;
        EXPECT_TRUE(fuzz::targets().count(entry.path().filename().string())) << entry.path();
    }
}

TEST(FuzzCorpus, EveryTargetRunsCleanOnEachCommittedInput) {
    for (const auto& [name, target] : fuzz::targets()) {
        const fs::path corpus = fs::path(GAME_SOURCE_DIR) / "tests" / "fuzz" / name;
        ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
        std::size_t inputs = 0;
        for (const auto& entry : fs::directory_iterator(corpus)) {
            SCOPED_TRACE(entry.path().string());
            target(contentOf(entry.path()));
            ++inputs;
        }
        EXPECT_GT(inputs, 0u) << name;
    }
}

}  // namespace
