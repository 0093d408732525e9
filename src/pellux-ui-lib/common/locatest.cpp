#include "pellux-ui-lib/common/locatest.h"

#include <cmath>

namespace pellux::common {

std::string LocaTest::filler(const std::string& text) const {
    const auto length = static_cast<std::size_t>(std::ceil(static_cast<double>(text.size()) * options_.scale));
    std::string made;
    const std::size_t n = options_.chars.size();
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

}  // namespace pellux::common
