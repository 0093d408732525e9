// Puts a text into a label or a button: anything with `update(WidgetOptions&)`, a toolkit widget
// or the default button. Nothing happens without the widget, or without the text.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"

namespace ui::components {

template <class Shown>
void setShownText(const std::shared_ptr<Shown>& shown, const std::string& text) {
    if (!shown) return;
    pellux::widgets::WidgetOptions call;
    call.data = {{"txt", text}};
    shown->update(call);
}

template <class Shown>
void setShownText(const std::shared_ptr<Shown>& shown, const std::optional<std::string>& text) {
    if (text) setShownText(shown, *text);
}

}  // namespace ui::components
