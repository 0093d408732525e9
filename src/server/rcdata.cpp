/*
 * Assembles the request record in one pass and signs it: create resolves defaults and device
 * values into the fields, then hands the record to hashOf, which reads nine of them back by name
 * and returns the hex digest.
 */
#include "server/rcdata.h"

#include <algorithm>
#include <cctype>

#include "appversion.h"
#include "build_flags.h"
#include "platform/crypto/crypto.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/util.h"

namespace server::rcdata {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string storeId() {
    using qvlib::utils::Util;
    if (Util::isIPhone()) return "apple";
    if (Util::isWindows()) return "windows";
    return "gplay";
}

}  // namespace

std::string hashOf(const Value& record) {
    std::string message;
    // The order of the names is part of the hash: swapping two of them changes the digest of the
    // same record.
    for (const char* field : {"pid", "receipt", "sandbox", "version", "key", "uid", "sessionid", "usergroup"}) {
        message += qvlib::logging::textForm(record.value(field, Value()));
    }
    const Value& lang = record.value("lang", Value());
    message += lang.is_null() ? "en" : qvlib::logging::textForm(lang);
    return platform::crypto::hmacSha512Hex(build_flags::shopHashKey, message);
}

Value create(const Params& params) {
    const auto& identity = appversion::get();
    const auto& system = platform::runtime::Runtime::getInstance().system();
    // A null, a non-string and "" all become "default", and that text is what gets hashed.
    const bool hasGroup = params.usergroup.is_string() && !params.usergroup.get<std::string>().empty();
    Value record = {
        {"pid", params.pid},
        {"receipt", params.receipt},
        {"sandbox", params.sandbox},
        {"version", params.version},
        {"key", params.key},
        {"uid", params.uid},
        {"sessionid", params.sessionid},
        {"usergroup", hasGroup ? params.usergroup : Value("default")},
        {"shopitemid", params.shopitemid},
        {"clientinfo", params.clientinfo},
        {"userlevel", params.userlevel},
        {"googlesignature", params.googlesignature},
        {"lang", lower(system.language)},
        {"storeid", storeId()},
        {"gameid", identity.gameid},
        {"appversion", identity.versionCode},
        {"clienttime", platform::runtime::Runtime::getInstance().wallClockSeconds() * 1000},
        {"clientversion", identity.version},
        {"lidentifier", system.locale},
    };
    // This comes last because the hash covers the usergroup and lang resolved above; changing a
    // hashed field afterwards would leave a stale hash.
    record["hash"] = hashOf(record);
    return record;
}

}  // namespace server::rcdata
