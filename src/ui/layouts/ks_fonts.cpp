/*
 * Registers the font names for every role and platform, then asks for a report on the two families
 * used. It has to run before the styles are built, because those copy the font names.
 */
#include "ui/layouts/ks_fonts.h"

#include "pellux-ui-lib/common/fonts.h"
#include "ui/layouts/font_report.h"

namespace ui::layouts {

using pellux::common::Fonts;
using pellux::common::systemFont;

void loadKsFonts() {
    // One bold face serves the standard, bold and thin roles.
    const Value purista = {{"Win", systemFont},
                           {"Android", "assets_kestrune/fonts/Purista Bold"},
                           {"Windows Phone", "assets_kestrune/fonts/Purista Bold"},
                           {"iPhone OS", "Purista-Bold"},
                           {"Mac OS X", "Purista-Bold"}};
    // The iPhone and Mac rows give face names, the Android and Windows Phone rows asset paths;
    // "Win" takes the system font.
    Fonts::getInstance().initFonts({
        {Fonts::STANDARD, purista},
        {Fonts::BOLD, purista},
        {Fonts::THIN, purista},
        {Fonts::GOOGLEBOLD,
         {{"Win", systemFont},
          {"Android", "assets_kestrune/fonts/Roboto Bold"},
          {"Windows Phone", "assets_kestrune/fonts/Roboto Bold"},
          {"iPhone OS", "Roboto-Bold"},
          {"Mac OS X", "Roboto-Bold"}}},
    });
    // Takes the family names, not the keys or paths registered above.
    reportFoundFonts({"Purista", "Roboto"});
}

}  // namespace ui::layouts
