// The diagnostic a font table prints once installed: a line ">>> found font: <name>" for every
// installed font whose name holds one of the table's words. Nothing reads the lines.
#pragma once

#include <string>
#include <vector>

namespace ui::layouts {

void reportFoundFonts(const std::vector<std::string>& installed, const std::vector<std::string>& words);
// The same for the fonts the platform has installed.
void reportFoundFonts(const std::vector<std::string>& words);

}  // namespace ui::layouts
