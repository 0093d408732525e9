/*
 * Sets up a small tiled map that works with a thread manager owned by the screen. build() creates
 * the manager before the map, which receives a plain pointer to it. enter() starts the manager and
 * then the map, and exit() leaves them in the reverse order. If the map could not be created, both
 * methods just switch multitouch.
 */
#include "ui/screens/dev/map_screen.h"

#include <string>

#include "platform/display/shapes.h"
#include "platform/input/input.h"
#include "qvlib/display/autohd.h"

namespace ui::screens::dev {

namespace {

// The four tile pictures, laid out so that no two neighbours share one.
std::string tileImg(int column, int row) {
    // One column on adds 1 and one row down adds 2, modulo 4, so adjacent tiles always differ.
    // Column 1 of row 0 gives picture 2, and column 1 of row 1 gives (1 + 2) % 4 + 1 = 4.
    return "assets/gfx/hud/map/tiles/map_tile0" + std::to_string((column + 2 * row) % 4 + 1) + ".png";
}

Value regionTiles() {
    Value tiles = Value::array();
    for (int column = 0; column < MapScreen::tilesPerSide; ++column) {
        for (int row = 0; row < MapScreen::tilesPerSide; ++row) {
            tiles.push_back({{"x", column}, {"y", row}, {"img", tileImg(column, row)}});
        }
    }
    return tiles;
}

// A marker square with its name, riding on the map.
platform::display::ObjectPtr item(const std::string& name, float r, float g, float b) {
    auto group = platform::display::Group::create();
    auto square = platform::display::newRect(group.get(), -20, -20, 40, 40);
    square->setFillColor(r, g, b);
    auto label = qvlib::display::newTextFixed(group.get(), name, 0, 0, std::nullopt, std::nullopt, "", 12, "center");
    // The square reaches from -20 to 20 around the group's origin, so the name sits 10 units below
    // its lower edge.
    label->y = 30;
    return group;
}

}  // namespace

std::shared_ptr<MapScreen> MapScreen::create() {
    auto screen = std::make_shared<MapScreen>();
    screen->build();
    return screen;
}

void MapScreen::build() {
    threads_ = qvlib::utils::ThreadManager::create({5, 1});
    pellux::widgets::WidgetOptions options;
    options.parent = getView();
    // The map's size is given in data units but the tile size in map units: 4 tiles of 256 make
    // 1024 map units, which are divided by the map units per data unit.
    const double dataUnits = tilesPerSide * tileSize / components::CompScrollableMap::mapUnitsPerDataUnit;
    options.data = {{"tileData", regionTiles()}, {"mapWidth", dataUnits}, {"mapHeight", dataUnits}, {"tileSize", tileSize}};
    map_ = components::CompScrollableMap::create(options, threads_.get());
    if (!map_) return;
    map_->addItem(200, 300, item("camp", 0.85f, 0.3f, 0.2f));
    map_->addItem(520, 460, item("tower", 0.2f, 0.4f, 0.85f));
    map_->addItem(800, 820, item("cave", 0.3f, 0.75f, 0.3f));
    map_->jumpTo(300, 360);
}

void MapScreen::enter() {
    platform::input::Input::getInstance().setMultitouch(true);
    if (!map_) return;
    threads_->start();
    map_->enter();
}

void MapScreen::exit() {
    platform::input::Input::getInstance().setMultitouch(false);
    if (!map_) return;
    map_->exit();
    threads_->exit();
}

}  // namespace ui::screens::dev
