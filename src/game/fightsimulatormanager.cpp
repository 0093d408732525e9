/*
 * Turns the rules version named by the game data into the function that builds its simulator.
 */
#include "game/fightsimulatormanager.h"

#include "game/fightsimulatorv2.h"

namespace game::fightsimulatormanager {

Create getByVersion(const Value& version) {
    // The number 2 must match exactly; the text "2" gets version 1.
    if (version.is_number() && version.get<double>() == 2) return &fightsimulatorv2::create;
    return &fightsimulator::create;
}

}  // namespace game::fightsimulatormanager
