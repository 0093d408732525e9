/*
 * Builds the record for one tracking event, normalising its attributes and payload.
 */
#include "qvlib/tracking/trackinginterface.h"

namespace qvlib::tracking {

namespace {
// Only null and the empty list become a record; a list with elements passes unchanged.
Value asRecord(Value value) {
    if (value.is_null() || (value.is_array() && value.empty())) return Value::object();
    return value;
}
}  // namespace

Value eventRecord(const std::string& sid, const std::string& action, const Value& attributes, Value payload,
                  double sessionLengthMs) {
    Value record = {{"sid", sid}, {"action", action}, {"attr", asRecord(attributes)}};
    record["payload"] = asRecord(std::move(payload));
    // A payload that is no record gets no length; an existing `sessionlength` is overwritten.
    if (record["payload"].is_object()) record["payload"]["sessionlength"] = sessionLengthMs;
    return record;
}

}  // namespace qvlib::tracking
