/*
 * Recycles text objects through two lists, in use and unused. `get` moves or makes an object at
 * the end of the used list, and `update` hands the whole list back behind the older unused ones,
 * which keeps the unused list in order of age.
 */
#include "pellux-ui-lib/common/labelcache.h"

#include <algorithm>

namespace pellux::common::labelcache {

ReusableLRU::ReusableLRU(std::size_t capacity, std::size_t keep, Maker maker, Assigner assigner, Releaser releaser)
    : capacity_(capacity),
      keep_(keep),
      maker_(std::move(maker)),
      assigner_(std::move(assigner)),
      releaser_(std::move(releaser)) {}

TextPtr ReusableLRU::get(const std::string& value) {
    auto it = std::find_if(unused_.rbegin(), unused_.rend(), [&](const Slot& slot) { return slot.value == value; });
    if (it != unused_.rend()) {
        // `base()` points one past its reverse iterator, so advancing first yields the found slot
        // itself; splicing moves the node without copying it.
        used_.splice(used_.end(), unused_, std::next(it).base());
    } else if (!unused_.empty()) {
        used_.splice(used_.end(), unused_, unused_.begin());
    } else {
        used_.push_back({maker_(), ""});
    }
    Slot& slot = used_.back();
    slot.value = value;
    assigner_(slot.object, value);
    slot.object->isVisible = true;
    return slot.object;
}

void ReusableLRU::organize() {
    if (size() <= capacity_) return;
    while (size() > keep_ && !unused_.empty()) {
        unused_.front().object->removeSelf();
        unused_.pop_front();
    }
}

void ReusableLRU::map(const Releaser& fn) const {
    for (const Slot& slot : used_) fn(slot.object);
}

void ReusableLRU::mapUnused() { unused_.splice(unused_.end(), used_); }

void ReusableLRU::update() {
    // Trimming first spares the objects used since the last update: with 90 in use and 30 unused,
    // the 30 go and 90 stay, although `keep_` is 70.
    organize();
    map(releaser_);
    mapUnused();
}

std::unique_ptr<ReusableLRU> create() {
    return std::make_unique<ReusableLRU>(
        100, 70,
        [] {
            auto text = qvlib::display::newTextFixed(nullptr, "", 0, 0, std::nullopt, std::nullopt, "Myriad Apple", 14);
            text->setFillColor(0, 0, 0);
            return text;
        },
        [](const TextPtr& text, const std::string& value) { text->setText(value); },
        [](const TextPtr& text) { text->isVisible = false; });
}

}  // namespace pellux::common::labelcache
