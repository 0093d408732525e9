/*
 * Shows one tutorial step at a time in the HUD's tutorial layer, as a text box, an arrow or both.
 * show clears the previous step through hide, then hands the same ended callback to the text's tap
 * and to the arrow's loss of its start widget. The presenter holds the two views weakly, so hide
 * also copes with views that are already gone.
 */
#include "ui/components/tutorialv3/tutorial_presenter.h"

#include <cmath>

#include "game/hudmanager.h"
#include "game/widgetmanager.h"
#include "qvlib/logging/logger.h"
#include "ui/components/tutorialv3/view_tutorialv3_text.h"
#include "ui/effects/fx_tutorial_arrow.h"
#include "util/util.h"

namespace ui::components::tutorialv3 {

namespace {

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("TUTORIAL"); }

// Moves the object into `layer` where it stands on the screen, at the scale it shows with.
void moveKeepingPlace(const platform::display::GroupPtr& object, const platform::display::GroupPtr& layer) {
    // The origin and the two unit points are measured before the insert, because afterwards
    // localToContent would go through the new parent.
    const auto origin = object->localToContent({0, 0});
    const auto unitX = object->localToContent({1, 0});
    const auto unitY = object->localToContent({0, 1});
    layer->insert(object);
    const auto at = layer->contentToLocal(origin);
    const auto layerOrigin = layer->localToContent({0, 0});
    const auto layerUnit = layer->localToContent({1, 0});
    const double layerScale = std::hypot(layerUnit.x - layerOrigin.x, layerUnit.y - layerOrigin.y);
    object->x = at.x;
    object->y = at.y;
    // Scales are ratios of on-screen lengths: an object drawn at 0.5 in a layer drawn at 2 gets
    // 0.25. A layer scale of 0 counts as 1, which avoids a division by zero.
    object->xScale = std::hypot(unitX.x - origin.x, unitX.y - origin.y) / (layerScale > 0 ? layerScale : 1);
    object->yScale = std::hypot(unitY.x - origin.x, unitY.y - origin.y) / (layerScale > 0 ? layerScale : 1);
}

}  // namespace

void TutorialPresenter::show(const game::tutorial::Step& step, std::function<void()> ended) {
    hide();
    const auto& layer = game::HudManager::getInstance().getTutorialGroup();
    if (step.text) {
        ViewTutorialV3Text::Options options{layer, *step.text, nullptr};
        // Without tapToContinue onTap stays empty, and the text view then builds no tap catcher.
        if (step.tapToContinue) options.onTap = ended;
        if (const auto view = ViewTutorialV3Text::create(options)) {
            text_ = view->getViewObject();
            // Scripts and the help find the step's text box under its own id.
            game::WidgetManager::getInstance().registerWidget(textId, view->getViewObject());
        }
    }
    if (step.arrow) showArrow(*step.arrow, ended);
}

void TutorialPresenter::hide() {
    util::safeRemoveObject(text_.lock());
    util::safeRemoveObject(arrow_.lock());
    text_.reset();
    arrow_.reset();
}

void TutorialPresenter::showArrow(const game::tutorial::StepArrow& arrow, const std::function<void()>& ended) {
    auto& widgets = game::WidgetManager::getInstance();
    const auto from = widgets.getWidgetById(arrow.from, game::WidgetManager::tutorialKind);
    const auto to = widgets.getWidgetById(arrow.to, game::WidgetManager::tutorialKind);
    const auto start = std::dynamic_pointer_cast<platform::display::Group>(from);
    // The start must be a group and the end must exist; otherwise the step goes on without its
    // arrow.
    if (!start || !to) {
        logger().warn("tutorial arrow without its widgets:", arrow.from, "->", arrow.to);
        return;
    }
    const auto fx = effects::FxTutorialArrow::create({start, to, std::nullopt});
    if (!fx) return;
    const auto view = fx->getViewObject();
    moveKeepingPlace(view, game::HudManager::getInstance().getTutorialGroup());
    // Ended on the next tick: the arrow reports the loss from its own frame.
    arrowListener_.setHandler("lostParentHandler", [this, ended](qvlib::EventDispatcher&, const Value&) {
        // Going through lifetime_ ties the delayed call to this presenter.
        util::onNextTick(lifetime_, [ended] { ended(); });
    });
    fx->addEventListener(effects::FxTutorialArrow::lostParentEvent, arrowListener_);
    fx->pulse();
    fx->enter();
    arrow_ = view;
}

void installTutorialPresenter() {
    game::tutorial::TutorialManagerV3::setPresenter(std::make_shared<TutorialPresenter>());
}

}  // namespace ui::components::tutorialv3
