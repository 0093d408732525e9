// The widget factory, the toolkit's front door: every widget constructor under one name, and the
// builders that make widgets from the `widget` section of layout entries — one entry (`create`),
// a whole group (`createFromLayout`) or a row of copies of one entry (`createIterated`).
// Renderer and component paths named in a section resolve through the compiled registries.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pellux-ui-lib/common/particle/psmanager.h"
#include "pellux-ui-lib/widgets/button.h"
#include "pellux-ui-lib/widgets/combobox.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/horiview.h"
#include "pellux-ui-lib/widgets/input.h"
#include "pellux-ui-lib/widgets/label.h"
#include "pellux-ui-lib/widgets/listview.h"
#include "pellux-ui-lib/widgets/proxy.h"
#include "pellux-ui-lib/widgets/selector.h"
#include "pellux-ui-lib/widgets/shutter.h"
#include "pellux-ui-lib/widgets/slider.h"
#include "pellux-ui-lib/widgets/tiledcontainer.h"

namespace pellux::widgets {

// A component's constructor: it builds the component, hands it to its view (`own`) and returns
// the view.
using ComponentConstructor = std::function<WidgetPtr(OptionsPtr)>;

// The button module's constructor, published as both `createBtn` and `createButton`.
ButtonPtr buildButton(OptionsPtr options);

// The target of `createFromLayout`: the parent of entries that name none, and the widgets made.
struct LayoutTarget {
    GroupPtr parent;
    std::map<std::string, WidgetPtr> widgets;
};

class Ui {
public:
    static Ui& getInstance();
    // Start-up installs the factory right after the widget base: the toolkit's components.
    static void install();

    static constexpr auto createContainer = &widgets::createContainer;
    static constexpr auto createBtn = &buildButton;
    static constexpr auto createButton = &buildButton;
    static constexpr auto createLabel = &widgets::createLabel;
    static constexpr auto createLabeledIcon = &widgets::createLabel;
    static constexpr auto createProxy = &widgets::createProxy;
    static constexpr auto createInput = &widgets::createInput;
    static constexpr auto createTiledContainer = &widgets::createTiledContainer;
    static constexpr auto createSlider = &widgets::createSlider;
    static constexpr auto createComboBox = &widgets::createComboBox;
    static constexpr auto createSelector = &widgets::createSelector;
    static constexpr auto createPSManager = &common::particle::createPSManager;
    static constexpr auto createHoriView = &widgets::CreateHoriView;
    static constexpr auto createListView = &listview::CreateListView;
    static constexpr auto createShutter = &widgets::CreateShutter;

    void registerComponent(const std::string& modulePath, ComponentConstructor constructor);

    // The widget of the options' `layout` entry (or of `entry` when given), built by its section's
    // `widgetType`; nullptr after a logged error.
    WidgetPtr create(OptionsPtr options, const Value* entry = nullptr);
    // Builds every entry of the group but those in `skip`, in their sections' `order` (entries
    // without one first), each inside the entry its section names as `parent` when that was
    // built before, else in the target's parent. Throws WidgetError "Could not create layout:
    // <name> index:<n>" when building an entry throws.
    void createFromLayout(LayoutTarget& target, const std::string& groupId, const std::set<std::string>& skip);
    // `count` widgets of the entry with `iterationIndex` 1, 2, ...; an empty place where one failed.
    std::vector<WidgetPtr> createIterated(const GroupPtr& parent, const Value& layoutId, int count);
    // One widget per item, each item's fields copied into its own options.
    std::vector<WidgetPtr> createIterated(const GroupPtr& parent, const Value& layoutId,
                                          const std::vector<Value>& items);

private:
    Ui() = default;
    std::map<std::string, ComponentConstructor> components_;
};

}  // namespace pellux::widgets
