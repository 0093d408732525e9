// The clipping list view: shows a window of at most 16 entries of a long model in a recycling
// list view, so that only the window's entries have display objects. The window moves on by 3
// entries when the top of the view passes its tenth entry and back by 3 when it comes above the
// third; a model with a new entry in front keeps the view on the same entries.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "pellux-ui-lib/widgets/listview2.h"

namespace pellux::widgets::clipping_listview {

struct Options {
    platform::display::GroupPtr parent{};
    listview2::Options listOptions;
    // Its `getParent` gives each widget the object whose height is the entry's height.
    std::shared_ptr<listview2::Adapter> adapter;
};

class ClippingListView : public std::enable_shared_from_this<ClippingListView> {
public:
    static constexpr int windowLength = 15;  // the window holds entries s to s + 15
    static constexpr int step = 3;
    static constexpr int forwardAfter = 9;
    static constexpr int backBelow = 3;
    static constexpr double slideMs = 250;

    listview2::ListViewPtr list;

    // Empties the model, s = c = 1, and gives the inner list an empty model.
    void reset();
    void setDoneCallback(std::function<void()> fn) { doneCallback_ = std::move(fn); }
    // Takes a new full model; an unchanged one (same ids in the same order) only when forced.
    void update(const std::vector<Value>& model, bool force = false);
    void jumpToBegin() { list->moveTo(0); }
    void toFront();
    void exit() { list->exit(); }

    // The first model entry shown (1-based) and the entry at the top of the view (within the
    // window, 1-based).
    int windowStart() const { return start_; }
    int currentTop() const { return current_; }

private:
    friend std::shared_ptr<ClippingListView> create(Options options);
    void listMoved(double position, const std::vector<listview2::ElementGroupPtr>& elements);
    void refresh();
    double height(std::size_t k) const;  // of the remembered element k (1-based)
    double heightsUpTo(int k) const;

    std::shared_ptr<listview2::Adapter> adapter_;
    std::vector<Value> model_;
    std::vector<listview2::ElementGroupPtr> elements_;
    int start_ = 1;
    int current_ = 1;
    std::function<void()> doneCallback_;
};
using ClippingListViewPtr = std::shared_ptr<ClippingListView>;

ClippingListViewPtr create(Options options);

}  // namespace pellux::widgets::clipping_listview
