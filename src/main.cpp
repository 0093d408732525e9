// The client program: options, host, the game, the main loop.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/app/host.h"
#include "platform/app/options.h"
#include "platform/display/image.h"
#include "platform/display/stage.h"

namespace {

// Starts the game: for now the launch image, over the whole screen.
void startGame() {
    using platform::display::Stage;
    auto launchImage = platform::display::newImageRect(&Stage::getInstance().root(), "Default-Portrait@2x.png",
                                                       Stage::contentWidth, Stage::contentHeight);
    launchImage->x = Stage::contentWidth / 2;
    launchImage->y = Stage::contentHeight / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const platform::app::ParseResult parsed =
        platform::app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), argc > 0 ? argv[0] : "kestrune");
    if (parsed.exitCode) {
        std::fputs(parsed.message.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    platform::app::applyOptions(parsed.options);

    platform::app::Host host(parsed.options);
    if (!host.open()) return 1;
    startGame();
    return host.run();
}
