/*
 * Describes the banner's view as data for the view factory. NewCardNotifyComp looks its elements
 * up by the keys used here, so renaming one means changing both places.
 */
#include "ui/screens/sets/new_card_notify_def.h"

#include "pellux-ui-lib/common/styles.h"
#include "ui/layouts/layout_box.h"

namespace ui::screens::sets {

namespace {

using ui::layouts::centred;

}  // namespace

// The description text stays empty until create fills it, and "CARDNAME" shows until an update
// brings a `setName`. The bar shares its background's centre and is 6 shorter and 4 lower, which
// leaves an edge of 3 and 2.
const Value& newCardNotifyDef() {
    static const Value definition = {
        {"border",
         {{"type", "default_slice"},
          {"layout", centred(0, 0, 280, 60)},
          {"color", pellux::common::color(25, 25, 25, 220)},
          {"backgroundOffset", 10},
          {"zOrder", 0}}},
        {"description_lbl",
         {{"type", "default_label"}, {"layout", centred(0, -19, 260, 16)}, {"style", "defaultBold"}, {"txt", ""}, {"zOrder", 1}}},
        {"set_lbl",
         {{"type", "default_label"}, {"layout", centred(0, -1, 260, 20)}, {"style", "largeBold"}, {"txt", "CARDNAME"}, {"zOrder", 2}}},
        {"progress_bg",
         {{"type", "default_image"},
          {"img", "assets/gfx/hud/album/cardnotification_progressbar.png"},
          {"layout", centred(0, 18, 245, 14)},
          {"zOrder", 3}}},
        {"progressbar",
         {{"type", "progressbar"}, {"layout", centred(0, 18, 239, 10)}, {"zOrder", 4}}},
    };
    return definition;
}

}  // namespace ui::screens::sets
