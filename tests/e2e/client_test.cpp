#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

class ClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("client_test_" + std::to_string(::getpid()));
        fs::create_directories(dir / "documents");
    }
    void TearDown() override { fs::remove_all(dir); }

    int runClient(const std::string& arguments) {
        const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + GAME_BINARY_DIR +
                                    "/src/kestrune' " + arguments + " > '" + (dir / "output.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir;
};

TEST_F(ClientTest, HeadlessRunWritesTheLaunchScreenSnapshot) {
    const fs::path snapshot = dir / "screen.png";
    ASSERT_EQ(runClient("--headless --quit-after 500 --snapshot '" + snapshot.string() + "' --documents '" +
                        (dir / "documents").string() + "'"),
              0);
    ASSERT_TRUE(fs::exists(snapshot));

    SDL_Surface* loaded = IMG_Load(snapshot.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 320);
    EXPECT_EQ(s->h, 480);
    // The placeholder fills the screen and carries its name: more than one colour, none black.
    std::set<Uint32> colours;
    bool black = false;
    for (int y = 0; y < s->h; y += 4) {
        for (int x = 0; x < s->w; x += 4) {
            const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] & 0xffffff;
            colours.insert(p);
            black = black || p == 0;
        }
    }
    SDL_FreeSurface(s);
    EXPECT_GT(colours.size(), 1u);
    EXPECT_FALSE(black);
}

TEST_F(ClientTest, PlainHttpServerOffLoopbackIsRefused) {
    EXPECT_EQ(runClient("--headless --quit-after 0 --server http://backend.example.net/"), 2);
}

}  // namespace
