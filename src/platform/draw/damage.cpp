/*
 * Finds which parts of the output must be redrawn by comparing the marks of two frames.
 * damageBetween feeds the old and new places of changed marks into Regions, which merges them into
 * a few separate boxes, then widens those over shapes that cannot be cut. If the boxes cover too
 * large a share of the output, the whole frame is reported instead.
 */
#include "platform/draw/damage.h"

#include <algorithm>
#include <limits>

namespace platform::draw {

namespace {

double area(const Bounds& box) { return box.width() * box.height(); }

// Boxes that only share an edge do not overlap and may stay separate regions.
bool overlap(const Bounds& a, const Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// Regions kept apart and few: a new box joins every region it overlaps, and past the most
// regions the two whose join adds the least area become one.
class Regions {
public:
    void add(Bounds box) {
        if (box.width() <= 0 || box.height() <= 0) return;
        // A join enlarges the box, which may now reach regions already passed, so the scan
        // restarts until nothing overlaps. The break is needed because erase invalidates the
        // iterator.
        for (bool joined = true; joined;) {
            joined = false;
            for (auto it = regions_.begin(); it != regions_.end(); ++it) {
                if (!overlap(*it, box)) continue;
                box = box.united(*it);
                regions_.erase(it);
                joined = true;
                break;
            }
        }
        regions_.push_back(box);
        if (regions_.size() > Damage::maxRegions) joinClosest();
    }

    std::vector<Bounds> take() { return std::move(regions_); }

    // Grows the regions over the shapes their edges cut that are not cut exactly, until none is.
    void growOver(const std::vector<Mark>& marks) {
        for (bool grown = true; grown;) {
            grown = false;
            for (const Mark& mark : marks) {
                if (mark.cutsExactly) continue;
                for (std::size_t i = 0; i < regions_.size(); ++i) {
                    const Bounds& region = regions_[i];
                    if (!overlap(region, mark.pixels) || region.united(mark.pixels) == region) continue;
                    // Copied before the erase, since region refers into the vector. Going through
                    // add merges whatever the wider box now touches.
                    const Bounds wider = region.united(mark.pixels);
                    regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(i));
                    add(wider);
                    grown = true;
                    break;
                }
            }
        }
    }

private:
    void joinClosest() {
        std::size_t first = 0, second = 1;
        double least = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < regions_.size(); ++i) {
            for (std::size_t j = i + 1; j < regions_.size(); ++j) {
                // The area a join would add: two 10 x 10 boxes 10 apart in a row unite to 300, a
                // growth of 100.
                const double growth = area(regions_[i].united(regions_[j])) - area(regions_[i]) - area(regions_[j]);
                if (growth < least) {
                    least = growth;
                    first = i;
                    second = j;
                }
            }
        }
        const Bounds joined = regions_[first].united(regions_[second]);
        // second is the larger index, so erasing it first leaves first valid.
        regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(second));
        regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(first));
        add(joined);
    }

    std::vector<Bounds> regions_;
};

}  // namespace

Damage damageBetween(const std::vector<Mark>& before, const std::vector<Mark>& after, int pixelWidth, int pixelHeight) {
    const Bounds output{0, 0, static_cast<double>(pixelWidth), static_cast<double>(pixelHeight)};
    Regions regions;
    const auto changed = [&](const Mark& mark) { regions.add(mark.pixels.intersected(output)); };
    if (before.size() == after.size()) {
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (before[i] == after[i]) continue;
            // Both places count: the old one must be cleared of the shape and the new one drawn.
            changed(before[i]);
            changed(after[i]);
        }
    } else {
        const std::size_t common = std::min(before.size(), after.size());
        std::size_t head = 0;
        while (head < common && before[head] == after[head]) ++head;
        // Skips the shared end as well as the shared start: from A B C to A X B C, head is 1 and
        // tail 2, leaving only X. Stopping at common - head keeps a mark from being matched twice.
        std::size_t tail = 0;
        while (tail < common - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
        for (std::size_t i = head; i + tail < before.size(); ++i) changed(before[i]);
        for (std::size_t i = head; i + tail < after.size(); ++i) changed(after[i]);
    }
    // Uses the new marks, as those are the shapes that will be drawn inside the regions.
    regions.growOver(after);
    Damage damage;
    damage.regions = regions.take();
    double covered = 0;
    // The regions do not overlap, so the sum counts no pixel twice.
    for (const Bounds& region : damage.regions) covered += area(region);
    if (covered > Damage::wholeShare * area(output)) {
        damage.whole = true;
        damage.regions.clear();
    }
    return damage;
}

}  // namespace platform::draw
