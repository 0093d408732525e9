// A developer test screen of the scrollable tile map: a 4 × 4 tile region with clouds and a few
// labelled items, dragged, flung and pinched by touch or injected multi-finger input. Multitouch
// is on while the screen is entered.
#pragma once

#include <memory>

#include "qvlib/utils/threadmanager.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_scrollable_map.h"

namespace ui::screens::dev {

class MapScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.map_screen";
    static constexpr int tilesPerSide = 4;
    static constexpr double tileSize = 256;  // map units

    static std::shared_ptr<MapScreen> create();

    void enter() override;
    void exit() override;

    const std::shared_ptr<components::CompScrollableMap>& map() const { return map_; }

private:
    void build();

    std::unique_ptr<qvlib::utils::ThreadManager> threads_;
    std::shared_ptr<components::CompScrollableMap> map_;
};

}  // namespace ui::screens::dev
