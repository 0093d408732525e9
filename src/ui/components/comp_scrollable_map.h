// The window onto a quest region: a picture cut into square tiles, larger than the window, that
// one finger drags (flinging on a release in motion) and two fingers zoom between 0.75 and 1.5.
// Tiles are made when near the view, or in the background in order of nearness when the map is
// entered, and hidden (never freed) when they leave the view's neighbourhood. Items, portals and
// the marker ride on the map; two cloud layers drift above everything.
//
// Coordinates are map units (a quarter of the region's data units) unless said otherwise. The
// map layer's origin is the map's top-left corner; its position is where that corner sits
// relative to the window's centre, and its scale is the zoom. Owned by its view container.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/utils/threadmanager.h"
#include "qvlib/value.h"
#include "ui/components/comp_clouds.h"
#include "util/pinchzoomhandler.h"

namespace ui::components {

class CompScrollableMap {
public:
    static constexpr double minScale = 0.75;
    static constexpr double maxScale = 1.5;
    static constexpr double mapUnitsPerDataUnit = 0.25;
    static constexpr double defaultTileSize = 256;
    static constexpr double maxFrameMs = 66;
    static constexpr double flingDecay = 0.96;
    static constexpr double stillSpeed = 1e-4;  // units per ms below which a fling ends
    static constexpr double maxFlingSpeed = 3;  // points per ms on each axis
    static constexpr double moveMs = 1000;
    static constexpr double cloudSpeeds[2] = {110000, 140000};
    // Columns and rows stay below this, so a tile key (column × rowsPerKey + row) fits.
    static constexpr int rowsPerKey = 1024;

    struct Range {
        int firstColumn = 0;
        int firstRow = 0;
        int lastColumn = 0;
        int lastRow = 0;
    };
    struct Rect {
        double minX = 0;
        double minY = 0;
        double maxX = 0;
        double maxY = 0;
    };

    // `options.data`: `layout` (default "default.center"), `tileData` [{`x` column, `y` row,
    // `img`}], `width` and `height` of the window (default the screen's), `mapWidth` and
    // `mapHeight` in data units, `tileSize` in map units (default 256). The background loading
    // runs on `threadManager`, which the owner starts; without one, on a manager of the map's
    // own that nothing starts.
    static std::shared_ptr<CompScrollableMap> create(const pellux::widgets::WidgetOptions& options,
                                                     qvlib::utils::ThreadManager* threadManager = nullptr);

    // Puts the item into the item layer at (x, y) and attaches it to every tile its bounds touch.
    void addItem(double x, double y, const platform::display::ObjectPtr& item);
    // Detaches the item from the tiles its present bounds touch; it stays where it is.
    void removeItem(const platform::display::ObjectPtr& item);
    // {`lastPosition` {`x`, `y`, `xScale`, `yScale`}}: the map layer's position and scale.
    Value getMemento() const;
    // Sets the position and scale from `lastPosition`, unclamped; without it nothing changes.
    void applyMemento(const Value& memento);
    // The map rectangle under the window enlarged by half its size on every side.
    Rect getVisiblePixels() const;
    // Centres the window on the map point (clamped) and shows the tiles near the new view.
    void jumpTo(double x, double y);
    // The same target, reached in 1000 ms (in-out-quad); a running move is cancelled first.
    void moveTo(double x, double y);
    // The squared distance between the map point at the window's centre and (x, y).
    double getDistanceTo(double x, double y) const;
    void setMarkerObject(const platform::display::ObjectPtr& object);
    void setMarkerPosition(double x, double y);
    void setPortal(const platform::display::ObjectPtr& object);
    void setPortalPosition(const platform::display::ObjectPtr& object, double x, double y);
    // `scrollable` switches the handling of touches on or off.
    void update(const Value& params);

    void enter();
    void exit();
    void destroy() { exit(); }

    // The map's answer to the pinch-zoom handler's gestures; touches reach it only while
    // `scrollable`.
    void onGesture(util::pinchzoomhandler::Gesture gesture, const util::pinchzoomhandler::GestureData& data);

    // The clamped map-layer position at the present scale.
    platform::display::Point clamp(platform::display::Point position) const;
    // The tile cells near the view (before skipping cells that hold no tile).
    Range tileRange() const;
    // Whether the tile has an image yet, and whether it is shown.
    bool tileMade(int column, int row) const;
    bool tileShown(int column, int row) const;
    // The keys of the tiles made, in the order they were made.
    const std::vector<int>& madeOrder() const { return madeOrder_; }

    std::shared_ptr<platform::display::Group> mapLayer() const { return mapLayer_; }
    double scale() const { return mapLayer_->xScale; }
    const std::shared_ptr<CompClouds>& clouds(int index) const { return clouds_.at(static_cast<std::size_t>(index)); }
    const std::optional<platform::display::Point>& inertia() const { return inertia_; }
    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

private:
    struct Tile {
        Value record;
        platform::display::ObjectPtr image;
        std::vector<std::weak_ptr<platform::display::DisplayObject>> items;
    };

    void build(pellux::widgets::Widget& view, const Value& data);
    Tile* tileAt(int column, int row);
    const Tile* tileAt(int column, int row) const;
    Range rangeOf(platform::display::Point first, platform::display::Point last) const;
    bool showTile(int column, int row, bool show);
    // Calls `visit(column, row, tile)` for each tile of the range, walking the cells of the range
    // or the tiles present, whichever are fewer.
    template <typename Visit>
    void forEachTileIn(const Range& range, Visit visit);
    // Whether it showed a tile or item that was hidden.
    bool showRangeWithItems(std::vector<int>* keys, std::vector<const platform::display::DisplayObject*>* marked);
    void moveBy(double dx, double dy);
    void setCloudOpacity();
    platform::display::Point centreTarget(double x, double y) const;
    void intoLayer(platform::display::Group& layer, const platform::display::ObjectPtr& object);
    // Whether the frame moved the map or showed or hid a tile or item.
    bool onFrame();
    void startLoading();
    // Makes every tile, nearest to the view's top-left cell first, one per resume.
    static qvlib::utils::Coroutine loadInBackground(std::weak_ptr<CompScrollableMap> map);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompScrollableMap> self_;
    double width_ = 0;
    double height_ = 0;
    double mapWidth_ = 0;   // map units
    double mapHeight_ = 0;
    double tileSize_ = defaultTileSize;
    std::map<int, Tile> tiles_;
    std::vector<int> madeOrder_;
    std::shared_ptr<platform::display::Group> mapLayer_;
    std::shared_ptr<platform::display::Group> itemLayer_;
    std::shared_ptr<platform::display::Group> cloudLayer_;
    std::vector<std::shared_ptr<CompClouds>> clouds_;
    platform::display::ObjectPtr marker_;
    std::vector<int> previousKeys_;
    std::optional<platform::display::Point> inertia_;
    std::optional<platform::display::Point> zoomAnchor_;
    std::optional<double> previousFrame_;
    bool scrollable_ = true;
    bool listening_ = false;
    std::unique_ptr<qvlib::utils::ThreadManager> ownThreadManager_;
    qvlib::utils::ThreadManager* threadManager_ = nullptr;
    std::unique_ptr<util::pinchzoomhandler::PinchZoomHandler> pinch_;
    platform::display::HandlerId touchListener_ = 0;
    platform::runtime::Lifetime::Id frameSubscription_ = 0;
    platform::runtime::Lifetime::Id moveTween_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
