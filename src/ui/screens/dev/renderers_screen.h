// A developer test screen of the game's button renderers: tabs drawn from one sprite sheet (one
// selected, one pulsing, one locked), tabs of separate slices stretched to their texts (one
// selected), and a labeled and a pulsing alpha button.
#pragma once

#include <memory>
#include <vector>

#include "pellux-ui-lib/widgets/button.h"
#include "ui/common/screenhelper.h"

namespace ui::screens::dev {

class RenderersScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.renderers_screen";

    static std::shared_ptr<RenderersScreen> create();

    const std::vector<pellux::widgets::ButtonPtr>& buttons() const { return buttons_; }

private:
    void build();
    pellux::widgets::ButtonPtr addButton(const pellux::renderer::Renderer& renderer, Value data,
                                         const char* caption);

    platform::display::GroupPtr content_;
    std::vector<pellux::widgets::ButtonPtr> buttons_;
};

}  // namespace ui::screens::dev
