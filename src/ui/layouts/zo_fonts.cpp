#include "ui/layouts/zo_fonts.h"

#include "pellux-ui-lib/common/fonts.h"
#include "ui/layouts/font_report.h"

namespace ui::layouts {

using pellux::common::Fonts;
using pellux::common::systemFont;

namespace {

Value byPlatform(const char* win, const char* file, const char* installed) {
    return {{"Win", win}, {"Android", file}, {"Windows Phone", file}, {"iPhone OS", installed}, {"Mac OS X", installed}};
}

}  // namespace

void loadZoFonts() {
    Fonts::getInstance().initFonts({
        {Fonts::STANDARD, byPlatform("Proxima Nova Lt", "assets/fonts/proximanova-light", "ProximaNova-Light")},
        {Fonts::BOLD, byPlatform("Proxima Nova Lt", "assets/fonts/proximanova-sbold", "ProximaNova-Semibold")},
        {Fonts::THIN, byPlatform(systemFont, "assets/fonts/07713_CGTimesBold", "CgTimes-Bold")},
        {Fonts::GOOGLEBOLD, byPlatform(systemFont, "assets/fonts/Roboto-Bold", "Roboto-Bold")},
    });
    reportFoundFonts({"roxima", "CgTimes", "Roboto"});
}

}  // namespace ui::layouts
