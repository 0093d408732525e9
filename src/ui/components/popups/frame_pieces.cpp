/*
 * Turns a path prefix and eight piece numbers into the border and corner image paths of a frame.
 * Each accessor passes its own prefix and numbers to numbered() and keeps the result in a
 * function-local static, so the paths are put together at the first call and later calls return a
 * reference to the same object.
 */
#include "ui/components/popups/frame_pieces.h"

namespace ui::components::popups {

namespace {

// The numbered pieces of one frame: edges top, right, bottom, left and corners top left, top
// right, bottom right, bottom left, by their numbers in the file names.
FramePieces numbered(const std::string& prefix, const int (&edges)[4], const int (&corners)[4]) {
    // The prefix "small_white_" with n = 2 ends in "small_white_2.png". The number is not padded,
    // so names with two digits carry their zero at the end of the prefix.
    const auto piece = [&prefix](int n) { return prefix + std::to_string(n) + ".png"; };
    return {.border = {{"horiTop", piece(edges[0])}, {"vertiRight", piece(edges[1])},
                       {"horiBottom", piece(edges[2])}, {"vertiLeft", piece(edges[3])}},
            .corner = {{"topLeft", piece(corners[0])}, {"topRight", piece(corners[1])},
                       {"bottomRight", piece(corners[2])}, {"bottomLeft", piece(corners[3])}}};
}

}  // namespace

const FramePieces& promoFrame() {
    static const FramePieces pieces = numbered("assets/gfx/hud/popupframe/promo/prom_", {2, 4, 6, 8}, {1, 3, 5, 7});
    return pieces;
}

const FramePieces& ironFrame() {
    static const FramePieces pieces =
        numbered("assets/gfx/hud/popupframe/mediumframe/ironframe_0", {2, 4, 6, 8}, {1, 3, 5, 7});
    return pieces;
}

const FramePieces& largeFrame() {
    // This set is numbered row by row, not clockwise: 1, 2, 3 along the top, 4 left and 5 right,
    // then 6, 7, 8 along the bottom.
    static const FramePieces pieces =
        numbered("assets/gfx/hud/popupframe/largeframe/hud_nineframe0", {2, 5, 7, 4}, {1, 3, 8, 6});
    return pieces;
}

const FramePieces& smallWhiteFrame() {
    static const FramePieces pieces =
        numbered("assets/gfx/hud/popupframe/smallframe/small_white_", {2, 4, 6, 8}, {1, 3, 5, 7});
    return pieces;
}

const FramePieces& edgyIronFrame() {
    static const FramePieces pieces =
        numbered("assets/gfx/hud/popupframe/edgy/ironframe_0", {2, 4, 6, 8}, {1, 3, 5, 7});
    return pieces;
}

}  // namespace ui::components::popups
