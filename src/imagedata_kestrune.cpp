/*
 * Loads the image index on the first call and returns that same constant value from then on.
 */
#include "imagedata_kestrune.h"

#include "platform/files/files.h"
#include "qvlib/logging/logger.h"

namespace imagedata_kestrune {

const Value& getImageData() {
    static const Value index = [] {
        const auto text =
            platform::files::Files::getInstance().read(platform::files::BaseDir::resources, "imagedata_kestrune.json");
        // With false as the last argument, malformed text gives a non-object value instead of an
        // exception, so it ends in the error branch just like a missing file.
        Value parsed = text ? Value::parse(*text, nullptr, false) : Value();
        if (parsed.is_object()) return parsed;
        qvlib::logging::getLogger("DISPLAY").error("The image index imagedata_kestrune.json could not be read");
        return Value(Value::object());
    }();
    return index;
}

}  // namespace imagedata_kestrune
