// What the combo box and the selector share: the drum model, the display tree of their default
// renderer, the fades, and the per-frame update, which runs from creation until the widget is
// removed.
//
// Display tree, bottom to top: the background image (its size is the widget's), the slot group
// holding the tile group (two background tiles, masked), gradient A, the face objects and
// gradient B. The widget's origin is the drum's centre line.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/drum.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"

namespace pellux::widgets {

class DrumWidget;

// The drum pickers' renderer protocol: the tree above (`init`), one copy of the model onto the
// display objects per frame (`layOut`) and the fades. Options read by `init`: `imgBackground`,
// `imgMask`, `imgBackSlot`, `imgGradientA`, `imgGradientB`; the face objects are the widget's
// (`faceObjects`), put in place before `init` runs.
class DrumRenderer : public renderer::Renderer {
public:
    static constexpr double showAlpha = 1, hideAlpha = 0.01, lockAlpha = 0.35, unlockAlpha = 1;
    static constexpr double showMs = 200, lockMs = 250;

    void init(Widget& widget, WidgetOptions& options) const override;
    void update(Widget& widget, const WidgetOptions& call) const override;
    virtual void layOut(DrumWidget& widget) const;
    virtual void show(DrumWidget& widget) const;
    virtual void hide(DrumWidget& widget) const;
    bool lock(Widget& widget) const override;
    bool unlock(Widget& widget) const override;
};

extern const DrumRenderer drumRenderer;

class DrumWidget : public Widget {
public:
    using Widget::render;
    using Widget::update;

    // The faces' display objects, face 0 first; an empty place for a face with none.
    std::vector<ObjectPtr> faceObjects;
    std::unique_ptr<DrumModel> model;

    // One frame of the model, then `render`.
    void update();
    // The renderer's copy of the model onto the display.
    void render();
    void show();
    void hide();
    // Nothing before the first `show` or `hide`.
    std::optional<bool> isShown() const { return shown_; }
    void lock();
    void unlock();
    bool horizontal() const { return kind_ == DrumModel::Kind::selector; }

    // Tweens the widget's alpha, cancelling the running fade; `hideAtEnd` makes it invisible
    // once there.
    void fade(double alpha, double timeMs, bool hideAtEnd = false);

protected:
    explicit DrumWidget(DrumModel::Kind kind) : kind_(kind) {}
    // Builds the tree through the renderer, then the model of `numElems` elements, whose face
    // height is the option `elemHeight` or `fallbackHeight`; starts the per-frame update.
    // Throws WidgetError when there is no face height.
    void build(OptionsPtr options, int numSlots, int numElems, double fallbackHeight, double tileStart);
    const DrumRenderer& drumRendererModule() const;

private:
    DrumModel::Kind kind_;
    std::optional<bool> shown_;
    std::optional<platform::runtime::Lifetime::Id> fade_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace pellux::widgets
