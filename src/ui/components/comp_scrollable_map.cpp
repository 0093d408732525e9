/*
 * Shows a large tiled map through a window whose centre is the origin of the view. `mapLayer_`
 * carries tiles, items and clouds, and its position and scale are what gestures, flings, jumps and
 * tweens change. While entered, `onFrame` turns that state into a range of cells, shows the tiles
 * and items in it and hides those that have left it. Tile images are made when first needed, or
 * ahead of that by the coroutine that `enter` starts, one tile per step. `exit` ends the
 * listening, the frame work, the tween and the clouds, but keeps the tiles made.
 */
#include "ui/components/comp_scrollable_map.h"

#include <algorithm>
#include <cmath>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/runtime/frame_watchers.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "util/util.h"

namespace ui::components {

namespace {

using platform::display::ObjectPtr;
using platform::display::Point;
using platform::transition::Property;
using util::pinchzoomhandler::Gesture;
using util::pinchzoomhandler::GestureData;

const qvlib::logging::Logger& scrollableMapLogger() { return qvlib::logging::getLogger("SCROLLABLE_MAP"); }

using platform::runtime::timerMs;

// Packs a cell into one int, so column 2, row 3 becomes 2 * rowsPerKey + 3. `columnOf` and `rowOf`
// undo this only for rows from 0 to rowsPerKey - 1; a larger row would read as a cell of the next
// column.
int keyOf(int column, int row) { return column * CompScrollableMap::rowsPerKey + row; }
int columnOf(int key) { return key / CompScrollableMap::rowsPerKey; }
int rowOf(int key) { return key % CompScrollableMap::rowsPerKey; }

// The cell of a map coordinate, held between 0 and one past the last cell a tile can have.
int cellOf(double coordinate, double tileSize) {
    // The limit is applied to the double, before the cast, so that a far-off coordinate cannot
    // overflow the int. With tiles of 100, 250 gives cell 2 and -30 gives cell 0.
    const double cell = std::floor(coordinate / tileSize);
    return cell >= 0 ? static_cast<int>(std::min(cell, double(CompScrollableMap::rowsPerKey))) : 0;
}

// Accepts whole numbers from 0 to rowsPerKey - 1: a missing index, -1 or 2.5 fails, which keeps
// each key in `tiles_` unique to its cell.
bool isCell(const std::optional<double>& index) {
    return index && *index >= 0 && *index < CompScrollableMap::rowsPerKey && *index == std::floor(*index);
}

}  // namespace

// Returns null when the view cannot be made. The view owns the map, and `self_` is what the
// loading coroutine later gets as its weak reference. A thread manager passed in stays the
// caller's and has to outlive its use by `enter`; without one the map makes its own.
std::shared_ptr<CompScrollableMap> CompScrollableMap::create(const pellux::widgets::WidgetOptions& options,
                                                             qvlib::utils::ThreadManager* threadManager) {
    auto viewOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    viewOptions->data = {{"layout", options.data.value("layout", Value("default.center"))}};
    viewOptions->parent = options.parent;
    const auto view = pellux::widgets::Ui::createContainer(viewOptions);
    if (!view) return nullptr;
    auto map = std::make_shared<CompScrollableMap>();
    map->view_ = view;
    if (!threadManager) {
        map->ownThreadManager_ = qvlib::utils::ThreadManager::create();
        threadManager = map->ownThreadManager_.get();
    }
    map->threadManager_ = threadManager;
    map->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(map));
    handle->self_ = handle;
    util::destroyOnRemoval(*view, handle);
    handle->build(*view, options.data);
    return handle;
}

void CompScrollableMap::build(pellux::widgets::Widget& view, const Value& data) {
    const auto& stage = platform::display::Stage::getInstance();
    width_ = qvlib::numberField(data, "width").value_or(stage.viewableContentWidth());
    height_ = qvlib::numberField(data, "height").value_or(stage.viewableContentHeight());
    mapWidth_ = qvlib::numberField(data, "mapWidth").value_or(0) * mapUnitsPerDataUnit;
    mapHeight_ = qvlib::numberField(data, "mapHeight").value_or(0) * mapUnitsPerDataUnit;
    tileSize_ = qvlib::numberField(data, "tileSize").value_or(defaultTileSize);
    // Cell numbers come from dividing by the tile size, so zero or less must not get through.
    if (tileSize_ <= 0) {
        scrollableMapLogger().warn("tile size", tileSize_, "is not positive; using", defaultTileSize);
        tileSize_ = defaultTileSize;
    }

    const Value& tileData = qvlib::member(data, "tileData");
    if (tileData.is_array()) {
        for (const Value& record : tileData) {
            const auto column = qvlib::numberField(record, "x");
            const auto row = qvlib::numberField(record, "y");
            if (!isCell(column) || !isCell(row)) {
                scrollableMapLogger().warn("skipping a tile without a valid column and row:", record.dump());
                continue;
            }
            // A later record for the same cell replaces the earlier one. The image stays null
            // until `showTile` makes it.
            tiles_[keyOf(static_cast<int>(*column), static_cast<int>(*row))] = Tile{record, nullptr, {}};
        }
    }

    // An invisible window-sized back lets touches between tiles reach the map.
    auto catcher = platform::display::newRect(&view, -width_ / 2, -height_ / 2, width_, height_);
    catcher->isVisible = false;
    catcher->isHitTestable = true;
    // The layer's origin is the map's top left corner, placed here on the window's top left
    // corner. Items and clouds are children of this layer and so scroll and zoom with it.
    mapLayer_ = platform::display::Group::create(&view);
    mapLayer_->x = -width_ / 2;
    mapLayer_->y = -height_ / 2;
    itemLayer_ = platform::display::Group::create(mapLayer_.get());
    cloudLayer_ = platform::display::Group::create(mapLayer_.get());
    for (const double speed : cloudSpeeds) {
        if (auto clouds = CompClouds::create(*cloudLayer_, {mapWidth_, mapHeight_, speed})) {
            clouds_.push_back(std::move(clouds));
        }
    }
    // The second layer steps with the faster first, so that both redraw the screen in the same frames.
    static_assert(cloudSpeeds[0] < cloudSpeeds[1], "the first cloud layer is the fastest");
    for (std::size_t k = 1; k < clouds_.size(); ++k) clouds_[0]->lead(clouds_[k]);
    setCloudOpacity();
    pinch_ = std::make_unique<util::pinchzoomhandler::PinchZoomHandler>(
        lifetime_.guard([this](Gesture gesture, const GestureData& data) { onGesture(gesture, data); }));
}

// Clouds thin out as the map is zoomed in: alpha is 1 at `minScale`, 0.75 at 1.5 times that and
// 0.5 at twice that. Whatever changes the scale has to call this afterwards.
void CompScrollableMap::setCloudOpacity() {
    const double alpha = 0.5 + 0.5 * (1 - (scale() - minScale) / minScale);
    cloudLayer_->alpha = alpha;
    for (const auto& clouds : clouds_) {
        if (const auto view = clouds->getViewObject()) view->alpha = alpha;
    }
}

// Keeps the map's edges from coming inside the window. With a window 400 wide and a map 1000 wide
// at scale 1, x stays between -800 and -200; at scale 0.5 between -300 and -200. On a map narrower
// than the window the second test wins and the right edges line up. The result depends on the
// current scale, so a new scale must be set before the call.
Point CompScrollableMap::clamp(Point position) const {
    const double s = scale();
    if (position.x > -width_ / 2) position.x = -width_ / 2;
    if (position.x < -mapWidth_ * s + width_ / 2) position.x = -mapWidth_ * s + width_ / 2;
    if (position.y > -height_ / 2) position.y = -height_ / 2;
    if (position.y < -mapHeight_ * s + height_ / 2) position.y = -mapHeight_ * s + height_ / 2;
    return position;
}

void CompScrollableMap::moveBy(double dx, double dy) {
    const Point position = clamp({mapLayer_->x + dx, mapLayer_->y + dy});
    mapLayer_->x = position.x;
    mapLayer_->y = position.y;
}

// Map-layer coordinates of view-container points: (point − position) / scale.
CompScrollableMap::Range CompScrollableMap::rangeOf(Point first, Point last) const {
    const double s = scale();
    const auto inMap = [&](Point p) { return Point{(p.x - mapLayer_->x) / s, (p.y - mapLayer_->y) / s}; };
    const Point a = inMap(first);
    const Point b = inMap(last);
    return {cellOf(a.x, tileSize_), cellOf(a.y, tileSize_), cellOf(b.x, tileSize_), cellOf(b.y, tileSize_)};
}

// The window reaches from -width/2 to width/2, so this range adds half a window on each side and
// tiles appear before they scroll into sight. With a width of 400, tiles of 100, scale 1 and the
// layer at x = -200, the window covers map x 0 to 400, while the range runs up to cell 6.
CompScrollableMap::Range CompScrollableMap::tileRange() const { return rangeOf({-width_, -height_}, {width_, height_}); }

// The same widened area as in `tileRange`, but in map coordinates and not limited to the cells, so
// it can be negative at the map's edge.
CompScrollableMap::Rect CompScrollableMap::getVisiblePixels() const {
    const double s = scale();
    return {(-width_ - mapLayer_->x) / s, (-height_ - mapLayer_->y) / s, (width_ - mapLayer_->x) / s,
            (height_ - mapLayer_->y) / s};
}

CompScrollableMap::Tile* CompScrollableMap::tileAt(int column, int row) {
    // `rangeOf` may yield rowsPerKey itself, whose key would be that of row 0 in the next column.
    if (row >= rowsPerKey) return nullptr;
    const auto it = tiles_.find(keyOf(column, row));
    return it != tiles_.end() ? &it->second : nullptr;
}

const CompScrollableMap::Tile* CompScrollableMap::tileAt(int column, int row) const {
    // The lookup changes nothing, so the cast merely shares it between both overloads.
    return const_cast<CompScrollableMap*>(this)->tileAt(column, row);
}

bool CompScrollableMap::tileMade(int column, int row) const {
    const Tile* tile = tileAt(column, row);
    return tile && tile->image;
}

bool CompScrollableMap::tileShown(int column, int row) const {
    const Tile* tile = tileAt(column, row);
    return tile && tile->image && tile->image->isVisible;
}

// Makes the tile's image on first use and tells whether there is one. `show` sets the visibility
// of a new image only; one made before becomes visible in either case, so the loader's false does
// not hide a tile that a frame has already shown. After a failure nothing is stored, and the next
// call tries again.
bool CompScrollableMap::showTile(int column, int row, bool show) {
    Tile* tile = tileAt(column, row);
    if (!tile) return false;
    if (tile->image) {
        tile->image->isVisible = true;
        return true;
    }
    const std::string img = qvlib::stringField(tile->record, "img");
    // Through the asset facade, so that a backend's remote tile name is served by the image cache.
    auto image = pellux::common::Assets::getInstance().getImage(img);
    if (!image) {
        scrollableMapLogger().warn("no image for the tile at", column, row, ":", img);
        return false;
    }
    mapLayer_->insert(image);
    // A tile narrower or lower than a cell sits flush with the cell's left or top edge.
    const double w = image->width();
    const double h = image->height();
    // With tiles of 100, an image 60 wide in column 2 is centred at 230 and covers 200 to 260,
    // while one 100 wide is centred at 250.
    image->x = w < tileSize_ ? column * tileSize_ + w / 2 : (column + 0.5) * tileSize_;
    image->y = h < tileSize_ ? row * tileSize_ + h / 2 : (row + 0.5) * tileSize_;
    // The new tile goes beneath everything in the layer; then the items and after them the clouds
    // come forward, in this order so that the clouds stay above the items.
    image->toBack();
    itemLayer_->toFront();
    cloudLayer_->toFront();
    image->isVisible = show;
    tile->image = std::move(image);
    madeOrder_.push_back(keyOf(column, row));
    return true;
}

// Visits the tiles that exist in the range by whichever way is shorter: a range of 10 by 10 cells
// over 30 tiles walks the 30 tiles, over 500 tiles it looks up the 100 cells. The order of visits
// differs between the two, so no visitor may rely on it, nor add or remove tiles.
template <typename Visit>
void CompScrollableMap::forEachTileIn(const Range& range, Visit visit) {
    const int lastColumn = std::min(range.lastColumn, rowsPerKey - 1);
    const int lastRow = std::min(range.lastRow, rowsPerKey - 1);
    // A range wholly past the last cell starts at rowsPerKey, and the cut above leaves it empty
    // here.
    if (lastColumn < range.firstColumn || lastRow < range.firstRow) return;
    // Counted in double because the product of two large spans may not fit an int.
    const double cells = double(lastColumn - range.firstColumn + 1) * double(lastRow - range.firstRow + 1);
    if (cells > double(tiles_.size())) {
        for (auto& [key, tile] : tiles_) {
            const int column = columnOf(key), row = rowOf(key);
            if (column >= range.firstColumn && column <= lastColumn && row >= range.firstRow && row <= lastRow)
                visit(column, row, tile);
        }
        return;
    }
    for (int column = range.firstColumn; column <= lastColumn; ++column) {
        for (int row = range.firstRow; row <= lastRow; ++row) {
            if (Tile* tile = tileAt(column, row)) visit(column, row, *tile);
        }
    }
}

// Shows every tile of the range with its items; collects the keys and the items shown.
bool CompScrollableMap::showRangeWithItems(std::vector<int>* keys,
                                           std::vector<const platform::display::DisplayObject*>* marked) {
    bool revealed = false;
    forEachTileIn(tileRange(), [&](int column, int row, Tile& tile) {
        // Has to be read before `showTile`, which makes the image visible; the result tells the
        // caller whether anything new came into view.
        const bool wasShown = tile.image && tile.image->isVisible;
        if (!showTile(column, row, true)) return;
        revealed = revealed || !wasShown;
        if (keys) keys->push_back(keyOf(column, row));
        for (const auto& weak : tile.items) {
            if (const auto item = weak.lock()) {
                revealed = revealed || !item->isVisible;
                // Runs for each shown tile on every frame, so hiding an item from outside through
                // `isVisible` does not last while it is in range.
                item->isVisible = true;
                if (marked) marked->push_back(item.get());
            }
        }
    });
    return revealed;
}

// Advances a fling, then brings tiles and items in line with the layer's position. Returns whether
// anything changed on screen, which the frame watcher passes on.
bool CompScrollableMap::onFrame() {
    const double time = timerMs();
    // The first frame after `enter` has no predecessor and moves nothing; after a long stall the
    // step is capped at `maxFrameMs`, so the map does not leap.
    const double dt = previousFrame_ ? std::min(maxFrameMs, time - *previousFrame_) : 0;
    previousFrame_ = time;
    bool changed = false;
    if (inertia_) {
        const Point before{mapLayer_->x, mapLayer_->y};
        moveBy(dt * inertia_->x, dt * inertia_->y);
        changed = mapLayer_->x != before.x || mapLayer_->y != before.y;
        // The decay is applied per frame, not per millisecond, so the frame rate affects how long
        // a fling lasts.
        inertia_->x *= flingDecay;
        inertia_->y *= flingDecay;
        // A fling that has all but stopped ends, rather than moving the map by crumbs.
        if (std::hypot(inertia_->x, inertia_->y) < stillSpeed) inertia_.reset();
    }

    std::vector<int> keys;
    std::vector<const platform::display::DisplayObject*> marked;
    // Showing comes before hiding, because the hiding below needs the full list of items that some
    // visible tile still claims.
    if (showRangeWithItems(&keys, &marked)) changed = true;
    for (const int key : previousKeys_) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        Tile& tile = tiles_.at(key);
        if (tile.image && tile.image->isVisible) {
            tile.image->isVisible = false;
            changed = true;
        }
        for (const auto& weak : tile.items) {
            const auto item = weak.lock();
            // An item may lie across several tiles. It is hidden only if no tile in the present
            // range marked it, otherwise it would vanish as soon as one of its tiles left.
            if (item && item->isVisible && std::find(marked.begin(), marked.end(), item.get()) == marked.end()) {
                item->isVisible = false;
                changed = true;
            }
        }
    }
    previousKeys_ = std::move(keys);
    return changed;
}

void CompScrollableMap::onGesture(Gesture gesture, const GestureData& data) {
    if (!scrollable_) return;
    switch (gesture) {
        case Gesture::start:
            // A new touch stops a running fling.
            inertia_.reset();
            break;
        case Gesture::dragged:
            moveBy(data.dx, data.dy);
            break;
        case Gesture::zoom: {
            const double s = scale();
            // The map point under the fingers is fixed at the first zoom event and kept until the
            // gesture ends, so that rounding and clamping do not let it drift.
            if (!zoomAnchor_) zoomAnchor_ = Point{(data.center.x - mapLayer_->x) / s, (data.center.y - mapLayer_->y) / s};
            const double next = std::clamp(s * data.scale, minScale, maxScale);
            mapLayer_->xScale = mapLayer_->yScale = next;
            setCloudOpacity();
            const Point anchorAt{mapLayer_->x + zoomAnchor_->x * next, mapLayer_->y + zoomAnchor_->y * next};
            // Shifts the layer until the anchor is under the fingers again. With the layer at x =
            // -200, scale 1 and the fingers at 0, the anchor is 200; scale 1.5 would put it at
            // 100, so the layer moves by -100 to -300, and -300 + 200 * 1.5 is 0. `moveBy` may cut
            // this short at the map's edge.
            moveBy(data.center.x - anchorAt.x, data.center.y - anchorAt.y);
            break;
        }
        case Gesture::ended:
            // Without a velocity the map simply stays where it was let go.
            if (data.velocity) {
                inertia_ = Point{std::clamp(data.velocity->x, -maxFlingSpeed, maxFlingSpeed),
                                 std::clamp(data.velocity->y, -maxFlingSpeed, maxFlingSpeed)};
            }
            zoomAnchor_.reset();
            break;
    }
}

void CompScrollableMap::intoLayer(platform::display::Group& layer, const ObjectPtr& object) {
    if (object) layer.insert(object);
}

// Places the item in map coordinates and enters it in each existing tile that its bounds touch;
// these tiles then show and hide it. The tiles refer to it weakly, so it can go away without being
// taken out first.
void CompScrollableMap::addItem(double x, double y, const ObjectPtr& item) {
    if (!item) return;
    intoLayer(*itemLayer_, item);
    item->x = x;
    item->y = y;
    itemLayer_->toFront();
    cloudLayer_->toFront();
    // Measured after inserting and placing, since the bounds depend on both. They are converted to
    // the view's coordinates because `rangeOf` expects those.
    const auto bounds = item->contentBounds();
    const auto view = getViewObject();
    const Point first = view->contentToLocal({bounds.xMin, bounds.yMin});
    const Point last = view->contentToLocal({bounds.xMax, bounds.yMax});
    forEachTileIn(rangeOf(first, last), [&](int, int, Tile& tile) { tile.items.push_back(item); });
}

// Finds the tiles again from the item's present bounds, so call it before moving or resizing the
// item. It ends the tiles' control of the item but leaves the object in its layer.
void CompScrollableMap::removeItem(const ObjectPtr& item) {
    if (!item) return;
    const auto bounds = item->contentBounds();
    const auto view = getViewObject();
    const Range range = rangeOf(view->contentToLocal({bounds.xMin, bounds.yMin}), view->contentToLocal({bounds.xMax, bounds.yMax}));
    forEachTileIn(range, [&](int, int, Tile& tile) {
        std::erase_if(tile.items, [&](const auto& weak) { return weak.lock() == item; });
    });
}

// The scale is stored along with the position, because the same position shows another part of the
// map at another scale.
Value CompScrollableMap::getMemento() const {
    return {{"lastPosition",
             {{"x", mapLayer_->x}, {"y", mapLayer_->y}, {"xScale", mapLayer_->xScale}, {"yScale", mapLayer_->yScale}}}};
}

// Fields that are missing keep their present value, and a memento without "lastPosition" changes
// nothing.
void CompScrollableMap::applyMemento(const Value& memento) {
    const Value& last = qvlib::member(memento, "lastPosition");
    if (!last.is_object()) return;
    mapLayer_->x = qvlib::numberField(last, "x").value_or(mapLayer_->x);
    mapLayer_->y = qvlib::numberField(last, "y").value_or(mapLayer_->y);
    mapLayer_->xScale = qvlib::numberField(last, "xScale").value_or(mapLayer_->xScale);
    mapLayer_->yScale = qvlib::numberField(last, "yScale").value_or(mapLayer_->yScale);
    setCloudOpacity();
}

// The layer position that brings a map point to the window's centre. At scale 2 with the layer at
// x = -300, the centre shows map x 150; for point 200 the result is -300 + (150 - 200) * 2 = -400.
// Points near the edge end up off centre, because the result is clamped.
Point CompScrollableMap::centreTarget(double x, double y) const {
    const double s = scale();
    const Point centre{-mapLayer_->x / s, -mapLayer_->y / s};
    return clamp({mapLayer_->x + (centre.x - x) * s, mapLayer_->y + (centre.y - y) * s});
}

void CompScrollableMap::jumpTo(double x, double y) {
    const Point target = centreTarget(x, y);
    mapLayer_->x = target.x;
    mapLayer_->y = target.y;
    // Shows the tiles at the new place at once instead of on the next frame, which then hides
    // those left behind.
    showRangeWithItems(nullptr, nullptr);
}

void CompScrollableMap::moveTo(double x, double y) {
    // Two tweens on the same layer would both write its position, so the earlier one goes first.
    if (moveTween_) lifetime_.cancel(moveTween_);
    const Point target = centreTarget(x, y);
    platform::transition::Params params;
    params.time = moveMs;
    params.easing = platform::transition::easing::inOutQuad;
    params.to = {{Property::x, target.x}, {Property::y, target.y}};
    moveTween_ = lifetime_.to(mapLayer_, std::move(params));
}

// Returns the square of the distance from the window's centre, in map units: a point 3 across and
// 4 down gives 25, not 5. Compare it with squared limits.
double CompScrollableMap::getDistanceTo(double x, double y) const {
    const double s = scale();
    const double dx = -mapLayer_->x / s - x;
    const double dy = -mapLayer_->y / s - y;
    return dx * dx + dy * dy;
}

void CompScrollableMap::setMarkerObject(const ObjectPtr& object) {
    marker_ = object;
    intoLayer(*mapLayer_, object);
}

// Takes map coordinates, since the marker is a child of the map layer; without a marker it does
// nothing.
void CompScrollableMap::setMarkerPosition(double x, double y) {
    if (!marker_) return;
    marker_->x = x;
    marker_->y = y;
}

void CompScrollableMap::setPortal(const ObjectPtr& object) { intoLayer(*mapLayer_, object); }

void CompScrollableMap::setPortalPosition(const ObjectPtr& object, double x, double y) {
    if (!object) return;
    object->x = x;
    object->y = y;
}

// Reacts to a boolean "scrollable" alone. False blocks gestures, while a running fling, `jumpTo`
// and `moveTo` still move the map.
void CompScrollableMap::update(const Value& params) {
    const Value& scrollable = qvlib::member(params, "scrollable");
    if (scrollable.is_boolean()) scrollable_ = scrollable.get<bool>();
}

// May be called again without `exit`: `listening_` keeps the touch listener and the frame watcher
// from being added twice, while the loading and the clouds are started on each call.
void CompScrollableMap::enter() {
    previousKeys_.clear();
    if (!listening_) {
        const auto view = getViewObject();
        if (view) {
            touchListener_ = view->addTouchListener(
                [handler = lifetime_.guard([this](const platform::display::TouchEvent& event) { pinch_->touchHandler(event); })](
                    const platform::display::TouchEvent& event) {
                    handler(event);
                    return true;
                });
        }
        pinch_->activate();
        // A watcher: a frame that neither moved the map nor showed or hid a tile draws nothing.
        const auto id = platform::runtime::addFrameWatcher(
            [frame = lifetime_.guard([this](bool& changed) { changed = onFrame(); })] {
                // Stays false if the guarded call does not run, so the watcher then asks for no
                // redraw.
                bool changed = false;
                frame(changed);
                return changed;
            });
        frameSubscription_ = lifetime_.hold([id] { platform::runtime::removeFrameWatcher(id); });
        listening_ = true;
    }
    startLoading();
    for (const auto& clouds : clouds_) clouds->enter();
}

void CompScrollableMap::exit() {
    if (listening_) {
        if (const auto view = getViewObject()) view->removeTouchListener(touchListener_);
        pinch_->deactivate();
        lifetime_.cancel(frameSubscription_);
        // Otherwise the first frame after the next `enter` would count the pause as elapsed time.
        previousFrame_.reset();
        listening_ = false;
    }
    if (moveTween_) lifetime_.cancel(moveTween_);
    moveTween_ = 0;
    for (const auto& clouds : clouds_) clouds->exit();
}

void CompScrollableMap::startLoading() {
    threadManager_->addCoroutine(std::make_shared<qvlib::utils::Coroutine>(loadInBackground(self_)));
}

// Makes the images of all tiles hidden, one per resumption, so that scrolling later finds them
// ready. It looks the map up afresh for each tile and ends once the map is gone.
qvlib::utils::Coroutine CompScrollableMap::loadInBackground(std::weak_ptr<CompScrollableMap> weak) {
    std::vector<int> keys;
    {
        const auto map = weak.lock();
        if (!map) co_return;
        for (const auto& [key, tile] : map->tiles_) keys.push_back(key);
        const Range range = map->tileRange();
        // Squared distance in cells from the first cell of the range, not from its middle. If the
        // range starts at column 2, row 1, the tile at (2, 2) has 1 and the one at (3, 3) has 5,
        // so (2, 2) loads first. The order is fixed here and does not follow later scrolling.
        const auto distance = [&](int key) {
            const double dc = columnOf(key) - range.firstColumn;
            const double dr = rowOf(key) - range.firstRow;
            return dc * dc + dr * dr;
        };
        std::stable_sort(keys.begin(), keys.end(), [&](int a, int b) { return distance(a) < distance(b); });
    }
    co_yield {};
    for (const int key : keys) {
        const auto map = weak.lock();
        if (!map) co_return;
        map->showTile(columnOf(key), rowOf(key), false);
        co_yield {};
    }
}

}  // namespace ui::components
