/*
 * Adds debug buttons that send fixed values to the game network. addButtons walks a constant table
 * and binds a button to each row, and a tap makes run choose between the leaderboard score and the
 * achievement.
 */
#include "ui/controls/gameservice_cheats.h"

#include "factory/uifactory2.h"
#include "qvlib/gameservices/gamenetworkv3.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::controls::gameservice_cheats {

namespace {

using pellux::widgets::WidgetOptions;
using qvlib::gameservices::GameNetworkV3;

struct Cheat {
    const char* text;
    bool score;  // the leaderboard score, else the achievement
    double amount;
};

// The order of the rows fixes the layouts, as addButtons numbers them from 1: "A = 0" is the third
// row and lands on "ctrlGameCenter.cheatBtn3".
constexpr Cheat cheats[] = {{"S = 0", true, 0}, {"S = 100", true, 100}, {"A = 0", false, 0}, {"A = 1", false, 100}};

void run(const Cheat& cheat, const Ids& ids, bool logOutcome) {
    const std::string& id = cheat.score ? ids.leaderboard : ids.achievement;
    const char* what = cheat.score ? "score" : "achievement";
    if (id.empty()) {
        qvlib::logging::log().msg(std::string("no ") + (cheat.score ? "leaderboard" : "achievement") +
                                  " id is configured; \"" + cheat.text + "\" sets nothing");
        return;
    }
    // Stays empty without logOutcome. The line is put together now and captured by value, since
    // the answer may come after this function has returned; it is written whatever the answer's
    // flag says.
    GameNetworkV3::Done done;
    if (logOutcome)
        done = [line = std::string(what) + " = " + qvlib::logging::textForm(cheat.amount)](bool) {
            qvlib::logging::log().msg(line);
        };
    auto& network = GameNetworkV3::getInstance();
    if (cheat.score)
        network.setLeaderboardScore(id, cheat.amount, done);
    else
        network.unlockAchievement(id, cheat.amount, false, done);
}

}  // namespace

void addButtons(const pellux::widgets::WidgetPtr& view, const platform::runtime::Lifetime& lifetime, const Ids& ids,
                bool logOutcome) {
    if (!qvlib::logging::DebugLogger::getInstance().isDebugBuild()) return;
    int number = 0;
    for (const Cheat& cheat : cheats) {
        WidgetOptions options;
        options.parent = view;
        options.data = {{"layout", "ctrlGameCenter.cheatBtn" + std::to_string(++number)}, {"txt", cheat.text}};
        const auto button = factory::uifactory2::createDefaultButton(options).get<widgets::DefaultButton>();
        // The row can be captured by reference because the table has static storage, but ids must
        // be copied: the caller's object may be gone by the time of the tap.
        if (button)
            button->setCallback(lifetime.guard([&cheat, ids, logOutcome](WidgetOptions&) { run(cheat, ids, logOutcome); }));
    }
}

}  // namespace ui::controls::gameservice_cheats
