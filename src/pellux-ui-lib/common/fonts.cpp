/*
 * Looks fonts up in a two-level table, role first and then platform name, kept by one shared
 * instance. Until a table is installed, lookups give the system font.
 */
#include "pellux-ui-lib/common/fonts.h"

#include "platform/runtime/runtime.h"
#include "platform/singleton.h"

namespace pellux::common {

namespace {

using FontsSlot = platform::Singleton<Fonts>;

}  // namespace

Fonts& Fonts::getInstance() {
    return FontsSlot::get([] { return new Fonts(); });
}

void Fonts::resetForTests() { FontsSlot::reset(); }

Fonts::Fonts() : platformName_(platform::runtime::Runtime::getInstance().system().platformName) {}

void Fonts::initFonts(Value table) { table_ = std::move(table); }

std::string Fonts::getFont(const std::string& role) const {
    // Each level's type is tested before it is searched, so a malformed table falls through to the
    // system font.
    if (table_.is_object()) {
        const auto byRole = table_.find(role);
        if (byRole != table_.end() && byRole->is_object()) {
            const auto font = byRole->find(platformName_);
            if (font != byRole->end() && font->is_string()) return font->get<std::string>();
        }
    }
    return systemFont;
}

}  // namespace pellux::common
