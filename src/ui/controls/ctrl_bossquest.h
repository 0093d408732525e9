// The boss quest controller of the quest screen: the boss's entrance, the boss fight and its
// routing. For now only its hidden group and the boss deck request exist.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "qvlib/value.h"
#include "ui/components/comp_minideck.h"
#include "ui/components/comp_progress_bar.h"

namespace ui::controls {

class CtrlBossQuest {
public:
    struct Options {
        pellux::widgets::WidgetPtr parent;            // the quest screen's boss layer
        std::string layout = "default.center";
        pellux::widgets::WidgetPtr bgImageContainer;  // the background group (lightning, shake)
        std::shared_ptr<ui::components::CompMiniDeck> miniDeck;
        std::shared_ptr<ui::components::CompProgressBar> progressBar;
        pellux::widgets::WidgetPtr fightStripe;       // the top stripe holding the progress bar
        std::optional<std::string> eventMapId;
    };
    static std::shared_ptr<CtrlBossQuest> create(const Options& options);  // owned by its view
    void enter();
    void exit();
    void destroy();  // = exit()
    void requestBossDeck(const Value& questId);
    void spawnBoss(const Value& questId);
    void bossFightResumed();
    bool isBossFightActive() const;
    bool isBossFightDone() const;
    pellux::widgets::WidgetPtr getViewObject() const;

private:
    std::weak_ptr<pellux::widgets::Widget> view_;
};

}  // namespace ui::controls
