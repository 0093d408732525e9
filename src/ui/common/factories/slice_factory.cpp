/*
 * Registers three nine-slice element types that share one component and differ only in their frame
 * pictures. At registration each file list becomes a preset of corner and border paths; the
 * factory keeps it and lays the entry's fields over it at each build.
 */
#include "ui/common/factories/slice_factory.h"

#include <array>
#include <string>

namespace ui::common::factories::slice_factory {

namespace {

constexpr const char* ninesliceBox = "ui.components.comp_nineslice_info";

// The eight pieces' files of one frame, in the order topLeft, topCenter, topRight, centerRight,
// bottomRight, bottomCenter, bottomLeft, centerLeft (clockwise from the top-left corner).
using Pieces = std::array<const char*, 8>;

Value frame(const std::string& folder, const Pieces& files) {
    // Folder and file are joined as they stand, so the folder needs its trailing slash. Even
    // indices are corners and odd ones borders: index 2 of the promo list gives topRight as
    // "assets/gfx/hud/popupframe/promo/prom_3.png".
    const auto at = [&](int i) { return folder + files[i]; };
    return {{"corner", {{"topLeft", at(0)}, {"topRight", at(2)}, {"bottomRight", at(4)}, {"bottomLeft", at(6)}}},
            {"border",
             {{"topCenter", at(1)}, {"centerRight", at(3)}, {"bottomCenter", at(5)}, {"centerLeft", at(7)}}}};
}

ElementFactory sliceOf(Value preset) {
    return [preset = std::move(preset)](const Value& entry, const platform::display::GroupPtr& parent) {
        return buildComponent(ninesliceBox, preset, entry, parent);
    };
}

}  // namespace

void decorate(ElementRegistry& registry) {
    registry["default_slice"] = sliceOf(frame("assets/gfx/hud/popupframe/smallframe/",
                                              {"small_white_1.png", "small_white_2.png", "small_white_3.png",
                                               "small_white_4.png", "small_white_5.png", "small_white_6.png",
                                               "small_white_7.png", "small_white_8.png"}));
    // These files are numbered row by row, not clockwise: 04 is centerLeft and 05 centerRight.
    // Sorting the list by name would therefore put pieces in the wrong places.
    registry["large_slice"] = sliceOf(frame("assets/gfx/hud/popupframe/largeframe/",
                                            {"hud_nineframe01.png", "hud_nineframe02.png", "hud_nineframe03.png",
                                             "hud_nineframe05.png", "hud_nineframe08.png", "hud_nineframe07.png",
                                             "hud_nineframe06.png", "hud_nineframe04.png"}));
    registry["promo_slice"] = sliceOf(frame("assets/gfx/hud/popupframe/promo/",
                                            {"prom_1.png", "prom_2.png", "prom_3.png", "prom_4.png", "prom_5.png",
                                             "prom_6.png", "prom_7.png", "prom_8.png"}));
}

}  // namespace ui::common::factories::slice_factory
