/*
 * Feeds an inner list view a sliding slice of a longer model. The list reports back to listMoved,
 * which finds the top entry from the entries' heights and, near an end of the slice, shifts
 * start_, hands over the new slice through refresh and sets the position anew. A new model arrives
 * through update, which either slides in at the front or shifts the slice by one. start_ counts in
 * the model and current_ in the slice, both from 1.
 */
#include "pellux-ui-lib/widgets/clipping_listview.h"

#include <algorithm>
#include <optional>

#include "qvlib/valuefields.h"

namespace pellux::widgets::clipping_listview {

ClippingListViewPtr create(Options options) {
    auto view = std::make_shared<ClippingListView>();
    view->adapter_ = options.adapter;
    view->list = listview2::ListView::create(options.parent, std::move(options.listOptions));
    view->list->setAdapter(options.adapter);
    // The view owns the list and the list keeps this callback, so a shared pointer captured here
    // would keep both alive for ever.
    view->list->setUpdateCallback(
        [weak = std::weak_ptr<ClippingListView>(view)](double position,
                                                       const std::vector<listview2::ElementGroupPtr>& elements) {
            if (const auto held = weak.lock()) held->listMoved(position, elements);
        });
    view->reset();
    return view;
}

void ClippingListView::reset() {
    model_.clear();
    elements_.clear();
    start_ = current_ = 1;
    list->updateModel({});
}

void ClippingListView::toFront() {
    for (const auto& element : list->getElements()) element->toFront();
}

double ClippingListView::height(std::size_t k) const {
    const auto& group = elements_[k - 1];
    const auto parent = adapter_ ? adapter_->getParent(group->widget) : group->widget;
    return parent ? parent->height() : 0;
}

double ClippingListView::heightsUpTo(int k) const {
    double sum = 0;
    for (int i = 1; i <= k && i <= static_cast<int>(elements_.size()); ++i) sum += height(i);
    return sum;
}

void ClippingListView::listMoved(double position, const std::vector<listview2::ElementGroupPtr>& elements) {
    elements_ = elements;
    if (elements_.size() < 2) return;
    // The element at the top of the view and how far (zero or negative) its end lies above it.
    const double depth = -position;
    int top = 0;
    // Stays empty when the depth lies beyond the sum of all heights. top is then 0, which is also
    // below backBelow, so the back branches test rest first.
    std::optional<double> rest;
    double sum = 0;
    for (std::size_t k = 1; k <= elements_.size(); ++k) {
        sum += height(k);
        if (depth <= sum) {
            top = static_cast<int>(k);
            rest = depth - sum;
            break;
        }
    }
    if (top == current_) return;
    current_ = top;
    const int length = static_cast<int>(model_.size());
    const double firstFive = heightsUpTo(5);
    if (top > forwardAfter && start_ < length - windowLength) {
        start_ += step;
        current_ = 6;
        refresh();
        list->setPosition(-(firstFive - *rest));
    } else if (rest && top < backBelow && start_ >= step) {
        start_ = std::max(1, start_ - step);
        current_ = 6;
        refresh();
        list->setPosition(-(firstFive - *rest));
    } else if (rest && top < backBelow && start_ == 2) {
        const double above = heightsUpTo(top - 1);
        start_ = 1;
        refresh();
        list->setPosition(-(above - *rest));
    }
}

// Turns the 1-based start_ into a half-open range cut to the model: with 40 entries and start_ 27
// it hands over indexes 26 to 39, so 14 entries. A start_ past the end gives an empty range.
void ClippingListView::refresh() {
    const auto first = std::min<std::size_t>(static_cast<std::size_t>(start_ - 1), model_.size());
    const auto last = std::min<std::size_t>(static_cast<std::size_t>(start_ + windowLength), model_.size());
    list->updateModel({model_.begin() + static_cast<std::ptrdiff_t>(first),
                       model_.begin() + static_cast<std::ptrdiff_t>(last)},
                      doneCallback_);
}

void ClippingListView::update(const std::vector<Value>& model, bool force) {
    // Sizes are compared first, so std::equal cannot read past the end of model_.
    const bool changed = model.size() != model_.size() ||
                         !std::equal(model.begin(), model.end(), model_.begin(), [](const Value& a, const Value& b) {
                             return qvlib::member(a, "id") == qvlib::member(b, "id");
                         });
    // Stored even when the ids match, so that changed fields of an entry are there for the next
    // refresh.
    model_ = model;
    if (!changed && !force) return;
    if ((start_ == 1 || start_ == 2) && current_ == 1) {
        list->setPosition(elements_.empty() ? 0 : -height(1));
        list->startTransition(slideMs, 0);
    } else {
        ++start_;
        ++current_;
    }
    refresh();
}

}  // namespace pellux::widgets::clipping_listview
