// A developer test screen hosting the pieces tab alone, as the PvP landing screen hosts it: the
// arena's background, the tab in a container over the whole screen with the screen's view as its
// scene group, and a thread manager of its own for the tab's rebuilds. Entering creates the tab
// once (refresh, then enter); a refresh of the screen (an overlay above it closing) refreshes the
// tab. The HUD shows, so the gems the hunt and the purchase take can be seen.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/utils/threadmanager.h"
#include "ui/common/screenhelper.h"
#include "ui/controls/ctrl_pvp_piece_list.h"

namespace ui::screens::dev {

class CardPiecesScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.cardpieces";

    static std::shared_ptr<CardPiecesScreen> create();
    void enter() override;
    void refresh() override;
    void exit() override;

    std::shared_ptr<controls::CtrlPvpPieceList> tab() const { return tab_.lock(); }

private:
    std::shared_ptr<qvlib::utils::ThreadManager> threads_;
    std::weak_ptr<controls::CtrlPvpPieceList> tab_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::dev
