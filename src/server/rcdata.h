// The client-info record of a purchase or shop-info request: the purchase data with the device's
// identity and an HMAC-SHA512 hash over its key fields, keyed with the build's shop hash key.
#pragma once

#include <string>

#include "qvlib/value.h"

namespace server::rcdata {

struct Params {
    Value pid;
    Value receipt;
    Value version;
    Value key;
    Value uid;
    bool sandbox = false;
    Value usergroup{};  // "default" unless a non-empty group is given
    Value clientinfo{};
    Value userlevel;
    Value sessionid{};  // the current analytics session id
    Value shopitemid{};
    Value googlesignature{};
};

Value create(const Params& params);

// The hash of a record: HMAC-SHA512 of the texts of pid, receipt, sandbox, version, key, uid,
// sessionid, usergroup and lang, one after the other ("null" for an absent value, "en" for an
// absent lang).
std::string hashOf(const Value& record);

}  // namespace server::rcdata
