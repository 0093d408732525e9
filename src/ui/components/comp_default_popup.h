// The default popup frame: a nine-slice frame of fixed size holding a message box, an icon, one
// line of text under the icon, a big ok button and a small close button, placed by the
// "defaultPopup" layout group from the frame's centre. It neither dims the screen nor catches
// touches around itself, and it never closes itself: the popups built on it put a click catcher
// behind it and wire its buttons. While entered it keeps the HUD's help button locked; leaving
// unlocks every button of both HUD bars. Removing its view runs `destroy()`. Owned by its view.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components {

class CompDefaultPopup {
public:
    static constexpr double defaultHeight = 260;

    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        // Absent: 80% of the real screen width.
        std::optional<double> width{};
        double height = defaultHeight;
        double x = 0;
        double y = 0;
    };

    // nullptr when the container cannot be made.
    static std::shared_ptr<CompDefaultPopup> create(const Options& options);
    // The frame's background, corner and edge images as nine-slice box options.
    static Value frameImages();

    double getWidth() const;
    double getHeight() const;
    // Locks the HUD's help button (again on every call).
    void enter();
    // Unlocks every button of both HUD bars.
    void exit();
    void destroy() { exit(); }

    // Sets the text of `msg` or `nextToIconText` and puts the label back at its layout place.
    void setText(const pellux::widgets::WidgetPtr& label, const std::string& text);
    // Shows the image in the icon; with a size, the image is scaled to it.
    void setIcon(const std::string& path, std::optional<double> width = std::nullopt,
                 std::optional<double> height = std::nullopt);
    // The label's shown text.
    static std::string textOf(const pellux::widgets::WidgetPtr& label);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<pellux::components::SlicedBox> box() const { return box_.lock(); }
    pellux::widgets::WidgetPtr msg() const { return msg_.lock(); }
    pellux::widgets::WidgetPtr icon() const { return icon_.lock(); }
    pellux::widgets::WidgetPtr nextToIconText() const { return nextToIconText_.lock(); }
    std::shared_ptr<widgets::DefaultButton> okButton() const { return okButton_.lock(); }
    std::shared_ptr<widgets::DefaultButton> cancelButton() const { return cancelButton_.lock(); }

private:
    void build(const Options& options);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::components::SlicedBox> box_;
    std::weak_ptr<pellux::widgets::Widget> msg_;
    std::weak_ptr<pellux::widgets::Widget> icon_;
    std::weak_ptr<pellux::widgets::Widget> nextToIconText_;
    std::weak_ptr<widgets::DefaultButton> okButton_;
    std::weak_ptr<widgets::DefaultButton> cancelButton_;
};

}  // namespace ui::components
