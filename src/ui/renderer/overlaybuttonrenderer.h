// The base of the game's three-slice button renderers: the option names of their three overlays
// (basic; highlight, which pulses; active, which highlighting fades in) and the button calls that
// work on them. Locking hides the highlight and active overlays; a press shrinks the button, or
// with `overlayBtn` only what the renderer's overlay press moves. A renderer says which of its
// parts make up an overlay and how its overlay press looks.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "pellux-ui-lib/renderer/renderer.h"
#include "platform/display/display_object.h"

namespace ui::renderer {

// The part name of an overlay and the options naming its centre slice and its caps.
struct ButtonOverlay {
    const char* name;
    const char* centre;
    const char* left;
    const char* right;
};

namespace overlays {
inline constexpr ButtonOverlay basic = {"basicOverlay", "centerImgOverlayBasic", "leftImgOverlayBasic",
                                        "rightImgOverlayBasic"};
inline constexpr ButtonOverlay highlight = {"highlightOverlay", "centerImgOverlayHighlight", "leftImgOverlayHighlight",
                                            "rightImgOverlayHighlight"};
inline constexpr ButtonOverlay active = {"activeOverlay", "centerImgOverlayActive", "leftImgOverlayActive",
                                         "rightImgOverlayActive"};
inline constexpr std::array<const ButtonOverlay*, 3> all = {&basic, &highlight, &active};

// The part role of one slice of an overlay: "highlightOverlay.leftImg".
inline std::string slot(const ButtonOverlay& overlay, const char* slice) {
    return std::string(overlay.name) + "." + slice;
}
}  // namespace overlays

// A cap: its slice name, its direction from the centre and the option that names it in an overlay.
struct ButtonCap {
    const char* slice;
    double sign;
    const char* ButtonOverlay::*option;
};

namespace overlays {
inline constexpr ButtonCap leftCap = {"leftImg", -1, &ButtonOverlay::left};
inline constexpr ButtonCap rightCap = {"rightImg", 1, &ButtonOverlay::right};
inline constexpr std::array<const ButtonCap*, 2> caps = {&leftCap, &rightCap};
}  // namespace overlays

class OverlayButtonRenderer : public pellux::renderer::Renderer {
public:
    struct Look {
        double highlightFadeTime = 0;
        double pulseStepTime = 0;
        bool restsAtDefaultScale = false;   // the button's rest scale is its options' `defaultScale`, else 1
        bool restartsPulse = false;         // a start while pulsing takes the next step at once, else is ignored
        bool fadeOutRestoresScale = false;  // highlighting off also brings the active overlay to scale 1
    };
    // The parts of an overlay by role, none when the button has none of it.
    using Parts = std::vector<std::pair<std::string, platform::display::ObjectPtr>>;

    explicit OverlayButtonRenderer(const Look& look) : look_(look) {}

    bool activateBtn(pellux::widgets::Widget& button, const pellux::widgets::WidgetOptions& options) const override;
    bool inActivateBtn(pellux::widgets::Widget& button, const pellux::widgets::WidgetOptions& options) const override;
    bool lock(pellux::widgets::Widget& button) const override;
    bool unlock(pellux::widgets::Widget& button) const override;
    bool highLightOn(pellux::widgets::Widget& button) const override;
    bool highLightOff(pellux::widgets::Widget& button) const override;
    bool pulsingOn(pellux::widgets::Widget& button) const override;
    bool pulsingOff(pellux::widgets::Widget& button) const override;

protected:
    virtual Parts partsOf(const pellux::widgets::Widget& button, const ButtonOverlay& overlay) const = 0;
    // The overlay press towards `scale` (the rest scale times the press scale), or its release
    // (`pressing` false) back to the rest scale `scale`.
    virtual void overlayFeedback(pellux::widgets::Widget& button, bool pressing, double scale) const = 0;

private:
    bool pressesOverlay(const pellux::widgets::Widget& button, const pellux::widgets::WidgetOptions& options) const;
    void setOverlaysShown(const pellux::widgets::Widget& button, bool shown) const;
    void fadeActive(pellux::widgets::Widget& button, double alpha) const;

    Look look_;
};

}  // namespace ui::renderer
