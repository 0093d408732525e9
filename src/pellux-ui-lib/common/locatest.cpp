/*
 * Swaps a text for filler while a widget lays itself out, then restores it. A `LocaTestPass`
 * copies the update, lets the hook replace `txt` on construction and undo it on destruction. The
 * hook holds one remembered text, so passes through the same hook must not overlap.
 */
#include "pellux-ui-lib/common/locatest.h"

#include <cmath>

#include "platform/singleton.h"

namespace pellux::common {

std::string LocaTest::filler(const std::string& text) const {
    const auto length = static_cast<std::size_t>(std::ceil(static_cast<double>(text.size()) * options_.scale));
    std::string made;
    const std::size_t n = options_.chars.size();
    // With `chars` a, b, c the filler runs b, c, a, b.
    for (std::size_t k = 1; k <= length; ++k) made += n ? options_.chars[k % n] : "w";
    return made;
}

void LocaTest::locatest1(Value& update) {
    remembered_ = update.is_object() && update.contains("txt") ? update["txt"] : Value();
    if (remembered_.is_string()) update["txt"] = filler(remembered_.get<std::string>());
}

void LocaTest::locatest2(Value& update) const {
    if (!update.is_object()) return;
    if (remembered_.is_null()) {
        update.erase("txt");
    } else {
        update["txt"] = remembered_;
    }
}

namespace {
struct LocaTestSlot {
    std::shared_ptr<LocaTest> hook;
};
}  // namespace

std::shared_ptr<LocaTest>& locaTestHook() { return platform::Singleton<LocaTestSlot>::get().hook; }

// The pass keeps its own reference, so both calls reach the same hook even if the slot changes in
// between.
LocaTestPass::LocaTestPass(const Value& update, std::string text) : hook_(locaTestHook()), text_(std::move(text)) {
    if (!hook_) return;
    update_ = update;
    hook_->locatest1(update_);
    if (const auto it = update_.find("txt"); it != update_.end() && it->is_string()) text_ = it->get<std::string>();
}

LocaTestPass::~LocaTestPass() {
    if (hook_) hook_->locatest2(update_);
}

}  // namespace pellux::common
