/*
 * Puts a scrolling list view into a sliced-box frame and fills it with display objects. create
 * makes the frame and, beside it in the same parent, the container the list view measures itself
 * by. initList then starts the list, clears the former fill, adds the new one and hangs the
 * content group in the frame, which also supplies the touches.
 */
#include "ui/components/comp_list.h"

#include "pellux-ui-lib/widgets/ui.h"

namespace ui::components {

namespace {
constexpr const char* frameDir = "assets/gfx/hud/popupframe/largeframe/";
}  // namespace

std::shared_ptr<CompList> CompList::create(const Options& options) {
    pellux::widgets::WidgetOptions frameOptions;
    frameOptions.data = {{"layout", options.slicedLayout},
                         {"background", options.background},
                         {"border", {{"vertiLeft", std::string(frameDir) + "hud_nineframe04.png"},
                                     {"vertiRight", std::string(frameDir) + "hud_nineframe05.png"}}}};
    frameOptions.parent = options.parent;
    const auto frame = pellux::components::create(frameOptions);
    if (!frame) return nullptr;
    auto containerOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    containerOptions->data = {{"layout", options.layout}};
    containerOptions->parent = options.parent;
    const auto container = pellux::widgets::Ui::createContainer(containerOptions);
    if (!container) return nullptr;

    auto box = frame->own(std::make_shared<CompList>());
    box->frame_ = frame;
    box->list = CompListView::create(container);
    // The hook holds the box weakly, so it does not prolong the box's life.
    frame->addRemovalHook([weak = std::weak_ptr<CompList>(box)] {
        if (const auto alive = weak.lock()) alive->exit();
    });
    return box;
}

void CompList::initList(const std::vector<platform::display::ObjectPtr>& fill) {
    const auto frame = getViewObject();
    if (!list || !frame) return;
    CompListView::Options options;
    options.touchGrp = frame;
    list->init(options);
    for (const auto& entry : entries) entry->removeSelf();
    entries.clear();
    addEntries(fill);
    // Each init makes a new content group, so it is inserted again; an alpha given through
    // setAlpha stays with the former group.
    frame->insert(list->getGrp());
}

void CompList::addEntries(const std::vector<platform::display::ObjectPtr>& fill) {
    if (!list) return;
    for (const auto& entry : fill) {
        if (!entry) continue;
        list->addItem(entry);
        entries.push_back(entry);
    }
}

void CompList::setAlpha(double alpha) {
    if (const auto group = getList()) group->alpha = alpha;
}

void CompList::exit() {
    if (!list) return;
    list->exit();
    // Without a list, later calls of initList, addEntries and setAlpha do nothing.
    list.reset();
}

}  // namespace ui::components
