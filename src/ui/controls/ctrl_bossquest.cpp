#include "ui/controls/ctrl_bossquest.h"

#include "pellux-ui-lib/widgets/ui.h"
#include "server/server.h"

namespace ui::controls {

std::shared_ptr<CtrlBossQuest> CtrlBossQuest::create(const Options& options) {
    auto viewOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    viewOptions->parent = options.parent;
    viewOptions->data = {{"layout", options.layout}};
    const auto view = pellux::widgets::Ui::createContainer(viewOptions);
    if (!view) return nullptr;
    view->isVisible = false;
    auto handle = view->own(std::make_shared<CtrlBossQuest>());
    handle->view_ = view;
    return handle;
}

void CtrlBossQuest::enter() {}
void CtrlBossQuest::exit() {}
void CtrlBossQuest::destroy() { exit(); }
void CtrlBossQuest::requestBossDeck(const Value& questId) { server::ServerInterface::getInstance().requestBossDeck(questId); }
void CtrlBossQuest::spawnBoss(const Value&) {}
void CtrlBossQuest::bossFightResumed() {}
bool CtrlBossQuest::isBossFightActive() const { return false; }
bool CtrlBossQuest::isBossFightDone() const { return false; }
pellux::widgets::WidgetPtr CtrlBossQuest::getViewObject() const { return view_.lock(); }

}  // namespace ui::controls
