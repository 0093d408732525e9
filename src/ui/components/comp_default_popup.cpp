/*
 * Assembles the popup frame: a container holds the nine-slice box, and the box holds the labels,
 * the icon and the buttons. The view owns the popup, while the popup refers to its widgets weakly,
 * so the accessors give nullptr once a widget is gone. Each label remembers its layout position in
 * its tags when it is made, and `setText` reads that position back after an update. Entering and
 * leaving only change the locks of the HUD buttons.
 */
#include "ui/components/comp_default_popup.h"

#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/renderer/rendering.h"
#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/logging/logger.h"
#include "ui/components/popup_hud.h"
#include "ui/components/popups/frame_pieces.h"
#include "util/gfxutil.h"
#include "util/util.h"

namespace ui::components {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

using pellux::components::parts::partOptions;

WidgetPtr label(const WidgetPtr& parent, const char* layout, double fontSize,
                const pellux::renderer::Renderer& renderer) {
    auto options = partOptions(parent, {{"layout", layout}, {"style", "defaultCenterBold"}, {"fontSize", fontSize},
                                        {"txt", ""}});
    options->renderer = &renderer;
    const auto made = Ui::createLabel(options);
    // Where a text update puts the label back.
    if (made) {
        // Taken right after creation, while the label still stands where its layout put it.
        made->tags["homeX"] = made->x;
        made->tags["homeY"] = made->y;
    }
    return made;
}

std::shared_ptr<widgets::DefaultButton> button(const WidgetPtr& parent, Value data) {
    WidgetOptions options;
    options.parent = parent;
    options.data = std::move(data);
    return widgets::DefaultButton::create(options);
}

}  // namespace

std::shared_ptr<CompDefaultPopup> CompDefaultPopup::create(const Options& options) {
    const auto view = Ui::createContainer(partOptions(options.parent, {{"layout", options.layout}}));
    if (!view) return nullptr;
    auto popup = std::make_shared<CompDefaultPopup>();
    popup->view_ = view;
    // Ownership passes to the view before the parts are built; the popup's own pointer back is
    // weak, so the two form no cycle.
    const auto handle = view->own(std::move(popup));
    handle->build(options);
    util::destroyOnRemoval(*view, handle);
    return handle;
}

void CompDefaultPopup::build(const Options& options) {
    const auto view = getViewObject();
    WidgetOptions frame;
    frame.parent = view;
    frame.data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}},
                  {"x", options.x},
                  {"y", options.y},
                  {"width", options.width.value_or(util::gfxutil::getRealScreenWidth() * 0.8)},
                  {"height", options.height}};
    frame.data.update(frameImages());
    const auto box = pellux::components::create(frame);
    // The popup survives a missing box: `create` still returns it, the part accessors stay empty,
    // and the methods below check for that, so the size reads 0 and text updates do nothing.
    if (!box) {
        qvlib::logging::getLogger("POPUP").error("the default popup frame could not be made");
        return;
    }
    box_ = box;
    msg_ = label(box, "defaultPopup.msg", 14, pellux::renderer::textfieldlabelrenderer);
    icon_ = Ui::createContainer(partOptions(box, {{"layout", "defaultPopup.icon"}}));
    nextToIconText_ = label(box, "defaultPopup.nextToIconText", 16, pellux::renderer::shadowedlabelrenderer);
    okButton_ = button(box, {{"layout", "defaultPopup.okBtn"},
                             {"borderImg", "assets/gfx/hud/commons/hud_bigbutton04_frame.png"},
                             {"fillImg", "assets/gfx/hud/commons/hud_bigbutton04_fill.png"},
                             {"pressedScale", 0.95},
                             {"eventid", "comp_popup_ok"}});
    cancelButton_ = button(box, {{"layout", "defaultPopup.cancelBtn"},
                                 {"borderImg", "assets/gfx/hud/commons/hud_smallbutton_frame.png"},
                                 {"fillImg", "assets/gfx/hud/commons/hud_smallbutton_fill.png"},
                                 {"activeIcn", "assets/gfx/hud/icons/close_icon.png"}});
}

Value CompDefaultPopup::frameImages() {
    return {{"background", "assets/gfx/hud/popupframe/popup_fill.png"},
            {"corner", popups::largeFrame().corner},
            {"border", popups::largeFrame().border}};
}

double CompDefaultPopup::getWidth() const {
    const auto frame = box();
    return frame ? frame->boxWidth : 0;
}

double CompDefaultPopup::getHeight() const {
    const auto frame = box();
    return frame ? frame->boxHeight : 0;
}

void CompDefaultPopup::enter() { popup_hud::lockButtons({"help"}); }

// `destroy` comes here too, so removing the view unlocks the HUD even if the popup was never
// entered.
void CompDefaultPopup::exit() { popup_hud::unlockHud(); }

// Discards any shift made since the label was created. A label with its home at y = 20 that a
// popup moved to 155 returns to 20 on the next call, so callers apply their offsets after setting
// the text. A label without a stored home stays where the update leaves it.
void CompDefaultPopup::setText(const WidgetPtr& label, const std::string& text) {
    if (!label) return;
    WidgetOptions call;
    call.data = {{"txt", text}};
    label->update(call);
    const auto home = [&](const char* key, double fallback) {
        const auto it = label->tags.find(key);
        return it != label->tags.end() && std::holds_alternative<double>(it->second) ? std::get<double>(it->second)
                                                                                      : fallback;
    };
    label->x = home("homeX", label->x);
    label->y = home("homeY", label->y);
}

void CompDefaultPopup::setIcon(const std::string& path, std::optional<double> width, std::optional<double> height) {
    const auto holder = icon();
    if (!holder) return;
    WidgetOptions call;
    call.data = {{"img", path}};
    holder->update(call);
    const auto image = holder->renderer.get("img");
    // Guards the divisions below, and covers an image that could not be loaded into the part.
    if (!image || image->width() <= 0 || image->height() <= 0) return;
    // The axes are scaled independently: an image 200 wide and 100 high, asked for as 50 by 50,
    // gets the scales 0.25 and 0.5. An axis without a requested size keeps its scale.
    if (width) image->xScale = *width / image->width();
    if (height) image->yScale = *height / image->height();
}

// Gives an empty string for a null label as well as for a label without a text part.
std::string CompDefaultPopup::textOf(const WidgetPtr& label) {
    const auto text = label ? pellux::renderer::textPart(*label, "txt") : nullptr;
    return text ? text->text() : "";
}

}  // namespace ui::components
