// What the card bench and the animation bench share: on the scene's creation the backdrop on
// "userinfo.content" in a group at the design centre, a click catcher in front of the backdrop,
// and one big button a label, whose release calls `press` with the label's index.
#pragma once

#include <memory>
#include <vector>

#include "pellux-ui-lib/widgets/button.h"
#include "platform/runtime/lifetime.h"
#include "platform/scenes/scene_manager.h"
#include "ui/components/comp_clickcatcher.h"

namespace testscenes {

class ButtonBench : public platform::scenes::Scene {
public:
    void handle(const platform::scenes::SceneEvent& event) override;
    // Runs what the button at `index` stands for.
    virtual void press(std::size_t index) = 0;

    const std::vector<pellux::widgets::ButtonPtr>& buttonWidgets() const { return buttonWidgets_; }
    const std::shared_ptr<ui::components::CompClickCatcher>& catcher() const { return catcher_; }

protected:
    // Each of `buttons` names its button's `text` and `layout`.
    template <class Buttons>
    explicit ButtonBench(const Buttons& buttons) {
        for (const auto& button : buttons) labels_.push_back({button.text, button.layout});
    }

    platform::display::GroupPtr content_;
    pellux::widgets::WidgetPtr backdrop_;
    std::shared_ptr<ui::components::CompClickCatcher> catcher_;
    platform::runtime::Lifetime lifetime_;

private:
    struct Label {
        const char* text;
        const char* layout;
    };
    void build();

    std::vector<Label> labels_;
    std::vector<pellux::widgets::ButtonPtr> buttonWidgets_;
};

}  // namespace testscenes
