// The regions of the output that differ between two frames, from their shapes' marks
// (platform/draw/fingerprint): a pixel that no changed shape can touch, before or after, shows
// the same in both, since the shapes over it are drawn alike and in the same order.
#pragma once

#include <vector>

#include "platform/draw/fingerprint.h"

namespace platform::draw {

struct Damage {
    // At most this many regions; more are joined, the pair that grows least first.
    static constexpr std::size_t maxRegions = 8;
    // Regions covering more than this share of the output are drawn as one whole frame.
    static constexpr double wholeShare = 0.6;

    bool whole = false;
    std::vector<Bounds> regions;  // whole output pixels; empty: nothing changed

    static Damage all() { return {true, {}}; }
    bool none() const { return !whole && regions.empty(); }
};

// The regions of an output of that many pixels where the frame of `after` differs from `before`.
// Shapes that kept their place in the order are compared one by one; when shapes came or went,
// every shape between the common beginning and the common end counts as changed. A region grows
// over each shape of `after` that its edge would cut and that is not cut exactly, so that the
// region drawn under its clip shows the pixels of the whole frame.
Damage damageBetween(const std::vector<Mark>& before, const std::vector<Mark>& after, int pixelWidth, int pixelHeight);

}  // namespace platform::draw
