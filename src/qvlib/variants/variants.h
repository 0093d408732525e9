// The A/B-test variants the analytics user service assigns to the device, kept in the settings
// store one setting per variant: "variants.<key>" holds the JSON text of the variant's value.
// A new variants record replaces the old one whole. The owner subscribes the store to the
// tracker's "variantsData" (`variantsDataHandler`); the store never subscribes itself.
#pragma once

#include <string>

#include "qvlib/eventlistener.h"
#include "qvlib/value.h"

namespace qvlib::tracking {
class Tracker;
}  // namespace qvlib::tracking

namespace qvlib::variants {

class Variants : public EventListener {
public:
    static constexpr const char* keyPrefix = "variants.";
    static constexpr const char* invalidJson = "Error parsing JSON! Invalid JSON Format!";

    static Variants& getInstance();
    static void resetForTests();

    // Keeps the tracker, which then hears of variants that do not decode; does not subscribe.
    void setTracker(tracking::Tracker* tracker) { tracker_ = tracker; }
    // Deletes every stored variant, then stores each of the record's.
    void variantsDataHandler(const Value& variants);
    void deleteAllVariants();
    // The stored value, or `fallback` when none is stored or it does not decode.
    Value getVariant(const std::string& key, const Value& fallback) const;

private:
    Variants();
    tracking::Tracker* tracker_ = nullptr;
};

}  // namespace qvlib::variants
