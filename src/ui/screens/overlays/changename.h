// The rename overlay of the player info: hosts the name input prefilled with the player's name.
// An accepted name that differs from the current one renames the player; an accepted name and
// the input's cancel close the overlay, and so does the input's own back handler.
#pragma once

#include <memory>

#include "qvlib/eventlistener.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_name_input.h"

namespace ui::screens::overlays::changename {

constexpr const char* overlayPath = "ui.screens.overlays.changename";

class ChangeNameOverlay : public common::screenhelper::Screen {
public:
    ChangeNameOverlay();
    void enter() override;
    void exit() override;

    std::shared_ptr<components::CompNameInput> input() const { return input_.lock(); }

private:
    void onNameChanged(const Value& data);

    std::weak_ptr<components::CompNameInput> input_;
    qvlib::EventListener listener_;
};

void registerOverlay();

}  // namespace ui::screens::overlays::changename
