/*
 * Builds queue entries as nested objects and checks that decoded ones have a push object and a
 * numeric due time.
 */
#include "qvlib/localpush/localpushmodel.h"

#include "qvlib/valuefields.h"

namespace qvlib::localpush::localpushmodel {

Value create(const std::string& alert, double badge, const std::string& sound, const Value& custom,
             std::int64_t scheduledTime, const Value& pushid) {
    return {{"push",
             {{"alert", alert}, {"badge", badge}, {"sound", sound.empty() ? defaultSound : sound}, {"custom", custom}}},
            {"scheduledTime", scheduledTime},
            {"pushid", pushid}};
}

bool isEntry(const Value& entry) {
    // A missing pushid, or missing fields inside push, does not disqualify an entry.
    return member(entry, "push").is_object() && numberField(entry, "scheduledTime").has_value();
}

}  // namespace qvlib::localpush::localpushmodel
