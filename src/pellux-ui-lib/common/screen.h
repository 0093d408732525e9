// What bars at the screen's edges cover, and the layout manager's screen edges. A contributor
// reports the points it covers at its side; each side's sum is asked afresh on every call, and a
// contributor that is gone counts 0.
#pragma once

#include <memory>
#include <string>

namespace pellux::common::screen {

class Contributor {
public:
    virtual ~Contributor() = default;
    virtual double getSize() const = 0;
};

// Appends to the list of "up", "down", "left" or "right"; another side is logged and ignored.
void addContributor(const std::string& side, std::weak_ptr<const Contributor> contributor);

struct Offset {
    double up = 0;
    double down = 0;
    double left = 0;
    double right = 0;
};
Offset getUsableScreenOffset();

// The real screen's edges in content coordinates, as the layout manager had them when the
// module was first used.
struct Edges {
    double screenWidth = 0;
    double screenHeight = 0;
    double screenTop = 0;
    double screenBottom = 0;
    double screenLeft = 0;
    double screenRight = 0;
};
const Edges& edges();

}  // namespace pellux::common::screen
