/*
 * Cuts a text at its newlines and stacks one text object per non-empty line in a new group. Each
 * line is created at its final height, then coloured and aligned. The caller receives the group
 * without a parent having been given to it here.
 */
#include "pellux-ui-lib/common/wrappedtext.h"

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/common/styles.h"
#include "qvlib/display/colors.h"

namespace pellux::common {

platform::display::GroupPtr autoWrappedTextInternal(const std::string& text, const std::string& font,
                                                    std::optional<double> size, const Value& color,
                                                    std::optional<double> lineHeight, const std::string& align) {
    if (text.empty()) return nullptr;
    const std::string face = font.empty() ? systemFont : font;
    const double fontSize = size.value_or(12);
    // Anything but a record means white; in a record, a missing colour channel counts as 0 and a
    // missing alpha as 255.
    const Value colour = color.is_object() ? color : Styles::getInstance().colors()["white"];
    const double step = lineHeight.value_or(fontSize);

    auto group = platform::display::Group::create();
    std::size_t kept = 0;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            auto line = Assets::getInstance().getText(group.get(), text.substr(start, end - start), 0,
                                                      static_cast<double>(kept) * step, std::nullopt, std::nullopt,
                                                      face, fontSize);
            line->align = align;
            qvlib::display::setTextColor(*line, colour.value("r", 0.0), colour.value("g", 0.0), colour.value("b", 0.0),
                                         colour.value("a", 255.0));
            // align must be set before this call, which receives nothing but the line.
            Assets::alignTxt(*line);
            ++kept;
        }
        // Stepping past the newline also ends the loop, since the last end is the text's size.
        // "a\n\nb" puts "a" at 0 and "b" at one step.
        start = end + 1;
    }
    group->y = 0;
    return group;
}

}  // namespace pellux::common
