/*
 * Runs the client program headless and judges it by its exit code and, for the launch screen, by
 * the picture it saved. The fixture gives each test a fresh directory for the program's output,
 * documents and snapshot, and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;

class ClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("client_test_" + std::to_string(::getpid()));
        fs::create_directories(dir / "documents");
    }
    void TearDown() override { fs::remove_all(dir); }

    int runClient(const std::string& arguments) {
        return support::runClientProcess(arguments, dir / "output.txt").exitCode;
    }

    fs::path dir;
};

TEST_F(ClientTest, HeadlessRunWritesTheLaunchScreenSnapshot) {
    const fs::path snapshot = dir / "screen.png";
    ASSERT_EQ(runClient("--headless --quit-after 500 --snapshot '" + snapshot.string() + "' --documents '" +
                        (dir / "documents").string() + "'"),
              0);
    ASSERT_TRUE(fs::exists(snapshot));

    const support::Picture s = support::readPng(snapshot.string());
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.width(), 320);
    EXPECT_EQ(s.height(), 480);
    // The placeholder fills the screen and carries its name: more than one colour, none black.
    std::set<std::uint32_t> colours;
    // Sampling every fourth pixel both ways gives 80 × 120 = 9600 samples; a single one with value
    // 0 fails the test.
    bool black = false;
    for (int y = 0; y < s.height(); y += 4) {
        for (int x = 0; x < s.width(); x += 4) {
            const std::uint32_t p = s.pixel(x, y);
            colours.insert(p);
            black = black || p == 0;
        }
    }
    EXPECT_GT(colours.size(), 1u);
    EXPECT_FALSE(black);
}

TEST_F(ClientTest, PlainHttpServerOffLoopbackIsRefused) {
    // Exit code 2 tells the refusal from a normal run's 0.
    EXPECT_EQ(runClient("--headless --quit-after 0 --server http://backend.example.net/"), 2);
}

}  // namespace
