// Text metrics for tests: the widths of listed texts, else `perByte` per byte at size 12 scaled
// with the size; every line is as high as its size.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "pellux-ui-lib/common/textfit.h"

namespace pellux::common::testing {

class TableMetrics : public TextMetrics {
public:
    std::map<std::string, double> widths;
    double perByte = 10;
    mutable int measured = 0;

    TextExtent measure(const std::string& text, const std::string&, double size) const override {
        ++measured;
        const auto it = widths.find(text);
        const double width = it != widths.end() ? it->second : static_cast<double>(text.size()) * perByte * size / 12;
        return {width, size};
    }
};

// Installs a fresh table for the test and returns it.
inline std::shared_ptr<TableMetrics> installTableMetrics() {
    auto metrics = std::make_shared<TableMetrics>();
    setTextMetrics(metrics);
    return metrics;
}

}  // namespace pellux::common::testing
