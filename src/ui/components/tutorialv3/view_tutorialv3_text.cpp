#include "ui/components/tutorialv3/view_tutorialv3_text.h"

#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/components/comp_default_popup.h"
#include "ui/components/comp_nineslice_info.h"
#include "util/util.h"

namespace ui::components::tutorialv3 {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;

constexpr double frameWidth = 290;
constexpr double frameHeight = 95;
// How far the fill reaches past the inner corners, in all: half of it on each side.
constexpr double fillUnderRim = 24;
// Reaches past every edge of the largest screen, whatever the parent's origin.
constexpr double catcherExtent = 4000;

// The default popup's large frame and fill in the nine-slice box's terms.
Value frameImages() {
    Value images = CompDefaultPopup::frameImages();
    const Value& edges = images["border"];
    images["border"] = {{"topCenter", edges["horiTop"]},
                        {"bottomCenter", edges["horiBottom"]},
                        {"centerRight", edges["vertiRight"]},
                        {"centerLeft", edges["vertiLeft"]}};
    return images;
}

// A label's drawn size, for placing it by one of its corners.
class DrawnTextSize : public pellux::layouts::SizeProvider {
public:
    explicit DrawnTextSize(const platform::display::Bounds& box) : width_(box.xMax - box.xMin), height_(box.yMax - box.yMin) {}
    std::optional<double> getWidth() const override { return width_; }
    std::optional<double> getHeight() const override { return height_; }

private:
    double width_;
    double height_;
};

using pellux::components::parts::partOptions;

}  // namespace

std::string ViewTutorialV3Text::positionLayout(const std::string& position) {
    return position == "bottom_menu" ? "viewTutorialv3Text.bottomMenuPosition" : "viewTutorialv3Text.bottomPosition";
}

std::string ViewTutorialV3Text::textBoxLayout(bool withCharacter) {
    return withCharacter ? "viewTutorialv3Text.tutorialMsgBox" : "viewTutorialv3Text.tutorialMsgBoxNoCharacter";
}

std::shared_ptr<ViewTutorialV3Text> ViewTutorialV3Text::create(const Options& options) {
    const auto view = Ui::createContainer(partOptions(options.parent, {{"layout", {{"x", 0}, {"y", 0}}}}));
    if (!view) return nullptr;
    view->x = 0;
    view->y = 0;
    const auto handle = view->own(std::make_shared<ViewTutorialV3Text>());
    handle->view_ = view;
    handle->self_ = handle;
    handle->lifetime_.bindTo(*view);
    handle->build(options);
    util::destroyOnRemoval(*view, handle);
    return handle;
}

void ViewTutorialV3Text::build(const Options& options) {
    const auto view = getViewObject();
    onTap_ = options.onTap;
    if (onTap_) buildTapCatcher();

    auto& layouts = pellux::layouts::LayoutManager::getInstance();
    const Value point = layouts.getDataFor(positionLayout(options.text.position));
    // The fill covers the box less its rounded corners, reaching under the rim but not past it.
    WidgetOptions frameOptions;
    frameOptions.parent = view;
    frameOptions.data = {
        {"layout", {{"x", 0}, {"y", 0}, {"width", frameWidth}, {"height", frameHeight}, {"alignment", "center"}}},
        {"backgroundOffset", fillUnderRim}};
    frameOptions.data.update(frameImages());
    const auto box = CompNinesliceInfo::create(frameOptions);
    const auto frame = box ? box->getViewObject() : nullptr;
    if (!frame) {
        qvlib::logging::getLogger("TUTORIAL").error("the tutorial text frame could not be made");
        return;
    }
    frame->x = qvlib::numberOr(qvlib::member(point, "x"), 0);
    frame->y = qvlib::numberOr(qvlib::member(point, "y"), 0);
    frame_ = box;

    const std::string& character = options.text.character;
    const bool withCharacter = character == "good" || character == "bad";
    if (withCharacter) {
        const auto holder = Ui::createContainer(partOptions(frame, {{"layout", "viewTutorialv3Text.characterGoodBottom"},
                                                                    {"img", character == "bad" ? badCharacterImage
                                                                                               : goodCharacterImage}}));
        character_ = holder;
    }
    // Wrapped in its box, centred in it (so clear of the frame's rim) and shrunk when it is long.
    auto textOptions = partOptions(frame, {{"layout", textBoxLayout(withCharacter)},
                                           {"style", "defaultCenterBold"},
                                           {"fontSize", 13},
                                           {"txtAlignHorizontal", "center"},
                                           {"txtAlignVertical", "center"},
                                           {"fitText", true},
                                           // The backend's text is a key of the string tables; one without a row shows as sent.
                                           {"txt", qvlib::loca::LocaManager::getInstance().getText(options.text.text)}});
    textOptions->renderer = &pellux::renderer::textfieldlabelrenderer2;
    text_ = Ui::createLabel(textOptions);

    if (onTap_) {
        // In the bottom-right corner of the frame's fill, where the rounded rim leaves room: on
        // the screen's corner the text ran past the frame's rim (and, above the menu bar, below
        // the frame).
        const auto label = Ui::createLabel(partOptions(frame, {{"layout", {{"x", 0}, {"y", 0}}},
                                                               {"style", "defaultCenterBold"},
                                                               {"fontSize", 12},
                                                               {"txt", _T(tapText)}}));
        if (label) {
            const auto fill = box->piece("inside");
            const auto room = fill ? fill->contentBounds() : frame->contentBounds();
            const DrawnTextSize roomSize(room), labelSize(label->contentBounds());
            const Value place = layouts.getDataFor("tapHelper.tapLabel", &roomSize, &labelSize);
            const auto centre = frame->contentToLocal({(room.xMin + room.xMax) / 2, (room.yMin + room.yMax) / 2});
            label->x = centre.x + qvlib::numberOr(qvlib::member(place, "x"), 0);
            label->y = centre.y + qvlib::numberOr(qvlib::member(place, "y"), 0);
        }
        tapLabel_ = label;
    }
}

void ViewTutorialV3Text::buildTapCatcher() {
    const auto view = getViewObject();
    auto catcher = platform::display::newRect(view.get(), -catcherExtent / 2, -catcherExtent / 2, catcherExtent,
                                              catcherExtent);
    catcher->isVisible = false;
    catcher->isHitTestable = true;
    catcher->addTouchListener([weak = self_](const platform::display::TouchEvent& event) {
        const auto self = weak.lock();
        // Answered on the next tick: the tap may remove this view.
        if (self && event.phase == platform::display::TouchPhase::ended)
            util::onNextTick(self->lifetime_, [raw = self.get()] { raw->tapped(); });
        return true;
    });
}

void ViewTutorialV3Text::tapped() {
    const auto onTap = std::move(onTap_);
    onTap_ = nullptr;
    if (onTap) onTap();
}

}  // namespace ui::components::tutorialv3
