// What an opener hands an overlay beside its params that a record cannot carry: card widgets and
// callbacks with arguments. The opener pushes the overlay through `pushWith`, which keeps the
// objects under a one-use token written into the overlay's params while the push runs; the
// overlay's factory takes them by that token. Whatever the push leaves untaken (an unregistered
// path, a factory that gave up) is dropped when the push returns, so it never reaches another
// overlay; an overlay opened any other way (by a backend action or the launch option) finds nothing
// and treats its data as missing.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "qvlib/value.h"

namespace ui::screens::overlays {

class OverlayHandoff {
public:
    static constexpr const char* tokenKey = "handoff";

    static OverlayHandoff& getInstance();

    // Pushes the overlay at `path` with `objects` for its factory.
    void pushWith(const std::string& path, std::any objects);
    // The objects handed with the push these params came from, once; nothing when none or of
    // another type.
    template <typename Objects>
    std::optional<Objects> take(const Value& params) {
        const auto it = held_.find(tokenOf(params));
        if (it == held_.end()) return std::nullopt;
        const std::any objects = std::move(it->second);
        held_.erase(it);
        if (const auto* typed = std::any_cast<Objects>(&objects)) return *typed;
        return std::nullopt;
    }

private:
    static long long tokenOf(const Value& params);

    std::map<long long, std::any> held_;
    long long lastToken_ = 0;
};

}  // namespace ui::screens::overlays
