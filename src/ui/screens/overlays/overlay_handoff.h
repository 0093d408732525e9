// What an opener hands an overlay beside its params that a record cannot carry: card widgets and
// callbacks with arguments. The opener puts them under the overlay's path right before it pushes
// the overlay, whose factory takes them; an overlay opened any other way (by a backend action or
// the launch option) finds nothing and treats its data as missing.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

namespace ui::screens::overlays {

class OverlayHandoff {
public:
    static OverlayHandoff& getInstance();

    void put(const std::string& path, std::any objects) { held_[path] = std::move(objects); }
    // The objects put under the path, once; nothing when none or of another type.
    template <typename Objects>
    std::optional<Objects> take(const std::string& path) {
        const auto it = held_.find(path);
        if (it == held_.end()) return std::nullopt;
        const std::any objects = std::move(it->second);
        held_.erase(it);
        if (const auto* typed = std::any_cast<Objects>(&objects)) return *typed;
        return std::nullopt;
    }

private:
    std::map<std::string, std::any> held_;
};

}  // namespace ui::screens::overlays
