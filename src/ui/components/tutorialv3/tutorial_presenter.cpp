#include "ui/components/tutorialv3/tutorial_presenter.h"

#include "game/hudmanager.h"
#include "game/widgetmanager.h"
#include "qvlib/logging/logger.h"
#include "ui/components/tutorialv3/view_tutorialv3_text.h"
#include "util/util.h"

namespace ui::components::tutorialv3 {

namespace {
qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("TUTORIAL"); }
}  // namespace

void TutorialPresenter::show(const game::tutorial::Step& step, std::function<void()> ended) {
    hide();
    const auto& layer = game::HudManager::getInstance().getTutorialGroup();
    if (step.text) {
        ViewTutorialV3Text::Options options{layer, *step.text, nullptr};
        if (step.tapToContinue) options.onTap = ended;
        if (const auto view = ViewTutorialV3Text::create(options)) text_ = view->getViewObject();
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
    if (!from || !to) {
        logger().warn("tutorial arrow without its widgets:", arrow.from, "->", arrow.to);
        return;
    }
    (void)ended;
}

void installTutorialPresenter() {
    game::tutorial::TutorialManagerV3::setPresenter(std::make_shared<TutorialPresenter>());
}

}  // namespace ui::components::tutorialv3
