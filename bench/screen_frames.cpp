// The frames of the game's main screens, headless at 320 x 480: the client synchronises with the
// local backend on the virtual clock, shows its home screen, then opens the quest map, a fight,
// the deck and the arena one after the other. Each tick does what the host's main loop does (the
// runtime's frame and timers, the frame gate, a frame drawn only when it is due), and of each
// screen this prints
//   - the processor time per tick while it animates (its first two seconds) and at rest (ten
//     seconds after it showed or, for a fight, after it played to its end and its result stands
//     still, as a player then sees it), the latter also as the share of a core it takes at 60 ticks a second;
//   - the processor time of drawing one of its frames beside a bare replay of the very SDL calls
//     that frame made, issued straight to SDL;
// and the longest tick from its opening on and over the whole run after "SERVER_SYNCED" (processor time of this thread,
// so that the ticks' waits for the backend's sockets do not count).
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/game_process.h"
#include "common/ratios.h"
#include "game/usermanager.h"
#include "platform/app/frame_gate.h"
#include "platform/display/stage.h"
#include "platform/draw/sdl_recording.h"
#include "platform/headless/headless_device.h"
#include "platform/native/textfield_view.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "support/local_backend.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/screens/dev/fight_screen.h"
#include "ui/screens/dev/script_targets.h"

namespace {

using platform::runtime::Runtime;

constexpr platform::draw::Color background{0, 0, 0, 1};
constexpr double bareRatioGoal = 1.2;    // a drawn frame beside its bare SDL replay
constexpr double longestTickGoalMs = 33;
constexpr int animatingTicks = 120;
constexpr int settleTicks = 600;
constexpr int restTicks = 300;
constexpr int drawRepeats = 20;
constexpr double openBudgetMs = 30000;  // virtual time a screen may take to show
constexpr double playBudgetMs = 300000;  // virtual time a screen may take to play to its end

// Whether the fight on top has played to its end, so that its result stands still on screen.
bool fightPlayed() {
    const auto top = ui::common::ScreenBoard::getInstance().getTopScreen();
    const auto fight = top ? std::dynamic_pointer_cast<ui::screens::dev::FightScreen>(top->instance) : nullptr;
    return !fight || fight->phase() == "done" || fight->phase() == "failed";
}

struct Screen {
    const char* name;
    const char* path;
    // The most of a core it may take at rest: 1 %, but for the quest map, whose clouds and
    // portals never stop.
    double restGoal = 0.01;
    // Whether what the screen plays by itself has ended; its rest is measured from then on.
    // None: the screen rests once it is shown.
    bool (*played)() = nullptr;
};

const Screen screens[] = {
    {"home", "ui.screens.landingpage.landingpage_screen"},
    {"quest map", "ui.screens.map2.map2_screen", 0.05},
    {"fight", "ui.screens.dev.fight_screen", 0.01, fightPlayed},
    {"deck", "ui.screens.deck.deck_screen"},
    {"arena", "ui.screens.pvplanding.pvplanding_screen"},
};

double cpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

class Ticks {
public:
    explicit Ticks(platform::headless::HeadlessDevice& device)
        : renderer_(dynamic_cast<platform::draw::SdlRenderer&>(device.drawing())),
          gate_([](platform::draw::Backend& drawing) { drawOver(drawing); }) {}

    // One pass of the main loop; its processor time (the process's) in ms.
    double tick() {
        const double processStart = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const double threadStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        Runtime::getInstance().advance(Runtime::frameMs);
        const platform::draw::Damage damage = gate_.due(renderer_.pixelWidth(), renderer_.pixelHeight());
        if (!damage.none()) {
            gate_.draw(renderer_, damage, background);
            renderer_.endFrame();
            ++drawnTicks_;
            if (!damage.whole) ++regionTicks_;
        }
        longest_ = std::max(longest_, cpuMs(CLOCK_THREAD_CPUTIME_ID) - threadStart);
        return cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processStart;
    }

    // Mean processor time per tick over that many ticks.
    double meanTick(int count) {
        double total = 0;
        for (int i = 0; i < count; ++i) total += tick();
        return total / count;
    }

    bool tickUntil(const std::function<bool()>& done, double budgetMs) {
        const double end = Runtime::getInstance().getTimer() + budgetMs;
        while (!done() && Runtime::getInstance().getTimer() < end) tick();
        return done();
    }

    // Processor time of drawing the frame on screen anew, and of replaying its SDL calls bare.
    std::pair<double, double> drawBesideBare() {
        platform::draw::SdlRecording recording;
        renderer_.record(&recording);
        draw();
        renderer_.record(nullptr);
        const double start = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        for (int i = 0; i < drawRepeats; ++i) draw();
        const double drawn = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - start) / drawRepeats;
        const double bareStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        for (int i = 0; i < drawRepeats; ++i) replay(recording);
        return {drawn, (cpuMs(CLOCK_THREAD_CPUTIME_ID) - bareStart) / drawRepeats};
    }

    void resetLongest() { longest_ = 0; }
    // Ticks that drew a frame so far, and of them those that drew only the regions that changed.
    int drawnTicks() const { return drawnTicks_; }
    int regionTicks() const { return regionTicks_; }
    double longest() const { return longest_; }

private:
    static void drawOver(platform::draw::Backend& drawing) {
        platform::native::drawTextFields(drawing, platform::display::Stage::getInstance().contentToPixels());
    }

    // The whole frame, drawn anew.
    void draw() {
        gate_.draw(renderer_, platform::draw::Damage::all(), background);
        renderer_.endFrame();
    }

    void replay(const platform::draw::SdlRecording& recording) const {
        platform::draw::replay(recording, renderer_.sdlRenderer());
        SDL_RenderPresent(renderer_.sdlRenderer());
    }

    platform::draw::SdlRenderer& renderer_;
    platform::app::FrameGate gate_;
    double longest_ = 0;
    int drawnTicks_ = 0;
    int regionTicks_ = 0;
};

double longestOverall = 0;  // ms, the longest tick after "SERVER_SYNCED"

bool measure(Ticks& ticks, const Screen& screen) {
    ticks.resetLongest();
    ui::common::NavControllerV3::getInstance().pushScreen(screen.path);
    const std::string name = screen.name;
    if (!ticks.tickUntil([&] { return ui::screens::dev::isOnTop(screen.path); }, openBudgetMs)) {
        const auto& board = ui::common::ScreenBoard::getInstance();
        bench::printFigure(name + ": shown", "never",
                           "on top: " + board.getTopScreenName() + "; goal shown within 30 s: MISSED");
        return false;
    }
    const double animating = ticks.meanTick(animatingTicks);
    const auto [drawn, bare] = ticks.drawBesideBare();
    if (screen.played && !ticks.tickUntil(screen.played, playBudgetMs)) {
        bench::printFigure(name + ": played to its end", "never", "goal within 300 s: MISSED");
        return false;
    }
    ticks.meanTick(settleTicks);
    const int drawnBefore = ticks.drawnTicks();
    const int regionsBefore = ticks.regionTicks();
    const double atRest = ticks.meanTick(restTicks);
    const int drawnAtRest = ticks.drawnTicks() - drawnBefore;
    const int regionsAtRest = ticks.regionTicks() - regionsBefore;
    const double share = atRest / Runtime::frameMs;
    const double ratio = bare > 0 ? drawn / bare : 0;
    bench::printFigure(name + ": CPU per tick animating", format("%.2f ms", animating), "the first 2 s; no goal");
    bench::printFigure(name + ": CPU at rest", format("%.2f %% core", share * 100),
                       format("%.3f ms a tick, ", atRest) + std::to_string(drawnAtRest) + " of " +
                           std::to_string(restTicks) + " drawn, " + std::to_string(regionsAtRest) +
                           " of them in regions; goal at most " + format("%g %%: ", screen.restGoal * 100) +
                           (share <= screen.restGoal ? "met" : "MISSED"));
    bench::printFigure(name + ": frame / bare SDL replay", format("%.2fx", ratio),
                       format("%.2f ms", drawn) + format(" beside %.2f ms; goal at most 1.2x: ", bare) +
                           (ratio <= bareRatioGoal ? "met" : "MISSED"));
    bench::printFigure(name + ": longest tick", format("%.1f ms", ticks.longest()), "from its opening on; no goal");
    longestOverall = std::max(longestOverall, ticks.longest());
    return share <= screen.restGoal && ratio <= bareRatioGoal;
}

int run() {
    support::LocalBackend backend;
    const auto device = bench::startSyncedClient(backend);
    if (!device) return 1;
    Ticks ticks(*device);
    // The screen the client shows by itself once synchronised (the home screen or, for a new
    // player, the quest map) comes first.
    const auto& board = ui::common::ScreenBoard::getInstance();
    const auto firstShows = [&] {
        const std::string top = board.getTopScreenName();
        return !board.getFadeRect()->isVisible && !top.empty() && !top.starts_with("ui.screens.serversync");
    };
    const bool firstShown = ticks.tickUntil(firstShows, openBudgetMs);
    longestOverall = ticks.longest();
    std::printf("frames of the main screens, headless at 320 x 480, 60 ticks a second\n");
    bool allMet = firstShown;
    if (!firstShown) bench::printFigure("first screen shown", "never", "goal within 30 s: MISSED");
    // A new account is offered a new name on its first visit to the arena; the bench's player
    // takes one beforehand, as a player would, so that the arena's figures are the arena's own.
    auto& user = game::UserManager::getInstance();
    if (user.isUserRenamable()) user.changeUserName("Bench player");
    for (const Screen& screen : screens) allMet = measure(ticks, screen) && allMet;
    const double longest = longestOverall;
    const bool longestMet = longest <= longestTickGoalMs;
    bench::printFigure("longest tick after SERVER_SYNCED", format("%.1f ms", longest),
                       std::string("goal at most 33 ms: ") + (longestMet ? "met" : "MISSED"));
    std::fflush(stdout);
    return allMet && longestMet ? 0 : 1;
}

}  // namespace

int main() {
    const int status = run();
    platform::destroySingletons();
    return status;
}
