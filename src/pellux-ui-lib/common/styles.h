// The program-wide colour palette and the table of named text styles. `updateOptions` completes
// a widget's options from its named style and a fallback style; a game installs its own styles
// and merges its colours into the palette with `setStyles`.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "qvlib/value.h"

namespace pellux::common {

// A colour record {r, g, b, a}, components from 0 to 255.
Value color(int r, int g, int b, int a = 255);

class Styles {
public:
    static Styles& getInstance();
    static void resetForTests();

    // Fields of `options` that are absent, null or false take the named style's value (the
    // options' `style`), then the fallback style's ("default" when none is named or found).
    void updateOptions(Value& options, const std::optional<std::string>& fallback = std::nullopt) const;
    // Makes `styleTable` the only style table and merges `colorTable` into the palette in place.
    void setStyles(Value styleTable, const Value& colorTable);

    // The palette; one object for the whole run, so a reference taken early sees later merges.
    Value& colors() { return colors_; }
    const Value& colors() const { return colors_; }
    const Value& styles() const { return styles_; }

private:
    Styles();

    Value colors_;
    Value styles_;
};

}  // namespace pellux::common
