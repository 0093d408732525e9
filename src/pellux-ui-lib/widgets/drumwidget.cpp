/*
 * Puts a DrumModel on the screen: the renderer creates the display objects, and each frame the
 * widget advances the model and copies its values to them. build makes the objects first, since
 * the model needs the tile's height, then the model, and last the touch and frame listeners, which
 * use the model. Touches on the tile group go straight to the model, while show, hide, lock and
 * unlock go through the renderer module. They share fade_, so a new fade replaces the one before.
 */
#include "pellux-ui-lib/widgets/drumwidget.h"

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/renderer/rendering.h"
#include "platform/runtime/runtime.h"

namespace pellux::widgets {

using platform::transition::Property;

const DrumRenderer drumRenderer;

namespace {

// The image named by the option `field`, at (0, 0) in `parent`; nullptr when none is named.
ObjectPtr imageOf(const WidgetOptions& options, const char* field, Group& parent) {
    const std::string name = qvlib::stringField(options.data, field);
    if (name.empty()) return nullptr;
    auto image = common::Assets::getInstance().getImage(name);
    parent.insert(image);
    image->x = image->y = 0;
    return image;
}

}  // namespace

void DrumRenderer::init(Widget& widget, WidgetOptions& options) const {
    auto& drum = static_cast<DrumWidget&>(widget);
    widget.layoutData = renderer::readLayout(options);
    widget.renderer = {};
    auto& parts = widget.renderer.parts;
    const auto background = parts["imgBackground"] = imageOf(options, "imgBackground", widget);
    auto slot = Group::create(&widget);
    auto tiles = Group::create(slot.get());
    parts["slotGroup"] = slot;
    parts["tileGroup"] = tiles;
    for (int i = 0; i < 2; ++i)
        if (auto tile = imageOf(options, "imgBackSlot", *tiles)) widget.renderer.lists["backElems"].push_back(tile);
    if (const std::string mask = qvlib::stringField(options.data, "imgMask"); !mask.empty())
        tiles->setMask(common::Assets::getInstance().getMask(mask));
    parts["imgGradientA"] = imageOf(options, "imgGradientA", *slot);
    // The faces go in between the two gradients, so this order fixes their place among the slot
    // group's children.
    for (const auto& face : drum.faceObjects)
        if (face) slot->insert(face);
    parts["imgGradientB"] = imageOf(options, "imgGradientB", *slot);
    widget.widthFunction = [background]() -> std::optional<double> {
        return background ? std::optional(background->width()) : std::nullopt;
    };
    widget.heightFunction = [background]() -> std::optional<double> {
        return background ? std::optional(background->height()) : std::nullopt;
    };
    renderer::placeWidget(widget, options);
}

void DrumRenderer::update(Widget& widget, const WidgetOptions& call) const { renderer::placeWidget(widget, call); }

void DrumRenderer::layOut(DrumWidget& widget) const {
    const DrumModel& model = *widget.model;
    const bool horizontal = widget.horizontal();
    const auto& tiles = widget.renderer.lists["backElems"];
    for (std::size_t i = 0; i < tiles.size() && i < model.backElems.size(); ++i)
        (horizontal ? tiles[i]->x : tiles[i]->y) = model.backElems[i].y;
    // There may be fewer objects than slots, for instance 3 elements on 10 slots, so both lengths
    // bound the loop.
    for (std::size_t i = 0; i < widget.faceObjects.size() && i < model.elems.size(); ++i) {
        const auto& object = widget.faceObjects[i];
        if (!object) continue;
        const DrumFace& face = model.elems[i];
        object->isVisible = face.isVisible;
        // The model does not refresh the position and scale of a hidden face, so they are not
        // copied.
        if (!face.isVisible) continue;
        (horizontal ? object->x : object->y) = face.y;
        (horizontal ? object->xScale : object->yScale) = face.yScale;
    }
}

void DrumRenderer::show(DrumWidget& widget) const {
    // Needed before the fade, because a finished hide leaves isVisible false.
    widget.isVisible = true;
    widget.fade(showAlpha, showMs);
}

void DrumRenderer::hide(DrumWidget& widget) const { widget.fade(hideAlpha, showMs, true); }

bool DrumRenderer::lock(Widget& widget) const {
    static_cast<DrumWidget&>(widget).fade(lockAlpha, lockMs);
    return true;
}

bool DrumRenderer::unlock(Widget& widget) const {
    static_cast<DrumWidget&>(widget).fade(unlockAlpha, lockMs);
    return true;
}

const DrumRenderer& DrumWidget::drumRendererModule() const {
    // A renderer module of another type, or none, gives a null pointer here, and the shared
    // drumRenderer steps in.
    const auto* own = dynamic_cast<const DrumRenderer*>(rendererModule());
    return own ? *own : drumRenderer;
}

void DrumWidget::build(OptionsPtr options, int numSlots, int numElems, double fallbackHeight, double tileStart) {
    Widgets::getInstance().build(self(), std::move(options), drumRenderer);
    const double height = initOptions->number("elemHeight", fallbackHeight);
    // Written as a negation so that NaN is refused along with 0 and negative heights. The throw
    // comes before the model and the listeners exist.
    if (!(height > 0)) throw WidgetError("drum: the faces need a height (option elemHeight or a first element)");
    const auto& tiles = renderer.lists["backElems"];
    const double tileHeight = tiles.empty() ? 0 : tiles.front()->height();
    model = std::make_unique<DrumModel>(kind_, numSlots, numElems, height, tileHeight, tileStart);
    render();

    // The widget holds the tile group and the group holds the listener, so a shared pointer in it
    // would close a cycle. Once the widget is gone the listener returns false.
    std::weak_ptr<DrumWidget> weak = std::static_pointer_cast<DrumWidget>(self());
    if (const auto tileGroup = renderer.get("tileGroup"))
        tileGroup->addTouchListener([weak](const platform::display::TouchEvent& event) {
            const auto widget = weak.lock();
            return widget && widget->model->touch(event);
        });
    auto& runtime = platform::runtime::Runtime::getInstance();
    const auto listener = runtime.addFrameListener(lifetime_.guard([this] { update(); }));
    lifetime_.hold([listener] { platform::runtime::Runtime::getInstance().removeFrameListener(listener); });
    lifetime_.bindTo(*this);
}

void DrumWidget::update() {
    // The model moves first, so that render shows this frame's angle and not the last one's.
    model->frame();
    render();
}

void DrumWidget::render() { drumRendererModule().layOut(*this); }

void DrumWidget::show() {
    shown_ = true;
    drumRendererModule().show(*this);
}

void DrumWidget::hide() {
    // Changes at once, while isVisible stays true until the fade has ended.
    shown_ = false;
    drumRendererModule().hide(*this);
}

void DrumWidget::lock() {
    // Stops only the turning by a finger in touch; a coast or snap already running goes on, since
    // frame does not look at this flag.
    model->locked = true;
    drumRendererModule().lock(*this);
}

void DrumWidget::unlock() {
    model->locked = false;
    drumRendererModule().unlock(*this);
}

void DrumWidget::fade(double alpha, double timeMs, bool hideAtEnd) {
    // Without this, showing the widget during a running hide would end with the older fade
    // switching isVisible off.
    if (fade_) lifetime_.cancel(*fade_);
    platform::transition::Params params;
    params.time = timeMs;
    params.to = {{Property::alpha, alpha}};
    if (hideAtEnd) params.onComplete = [this] { isVisible = false; };
    fade_ = lifetime_.to(self(), std::move(params));
}

}  // namespace pellux::widgets
