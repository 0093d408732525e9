/*
 * Adds up what the registered contributors cover on each side and hands out the screen edges. All
 * functions share one State, built on the first call to any of them, so the layout manager must
 * have its screen values by then.
 */
#include "pellux-ui-lib/common/screen.h"

#include <map>
#include <vector>

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"

namespace pellux::common::screen {

namespace {

struct State {
    std::map<std::string, std::vector<std::weak_ptr<const Contributor>>> sides{
        {"up", {}}, {"down", {}}, {"left", {}}, {"right", {}}};
    Edges edges = [] {
        const auto& layouts = layouts::LayoutManager::getInstance();
        return Edges{layouts.screenWidth(), layouts.screenHeight(), layouts.screenTop(),
                     layouts.screenBottom(), layouts.screenLeft(), layouts.screenRight()};
    }();
};

State& state() { return platform::Singleton<State>::get(); }

double sum(const std::string& side) {
    double total = 0;
    // Contributors that are gone stay in the list and are skipped.
    for (const auto& weak : state().sides[side])
        if (const auto contributor = weak.lock()) total += contributor->getSize();
    return total;
}

}  // namespace

void addContributor(const std::string& side, std::weak_ptr<const Contributor> contributor) {
    const auto it = state().sides.find(side);
    if (it == state().sides.end()) {
        qvlib::logging::log().warn("screen: no screen side", side);
        return;
    }
    // Duplicates are not checked for: a contributor added twice to one side counts twice.
    it->second.push_back(std::move(contributor));
}

Offset getUsableScreenOffset() { return {sum("up"), sum("down"), sum("left"), sum("right")}; }

const Edges& edges() { return state().edges; }

}  // namespace pellux::common::screen
