#include "qvlib/utils/launchargparser.h"

#include <cctype>
#include <string>

#include "platform/singleton.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/valuefields.h"

namespace qvlib::utils {

namespace {

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

Value pairsOf(const std::string& url) {
    Value pairs = Value::object();
    std::size_t matchedUpTo = 0;  // pairs do not overlap
    for (std::size_t eq = url.find('='); eq != std::string::npos; eq = url.find('=', eq + 1)) {
        std::size_t nameStart = eq;
        while (nameStart > matchedUpTo && isWordChar(url[nameStart - 1])) --nameStart;
        std::size_t valueEnd = eq + 1;
        while (valueEnd < url.size() && isWordChar(url[valueEnd])) ++valueEnd;
        if (nameStart == eq || valueEnd == eq + 1) continue;
        pairs[url.substr(nameStart, eq - nameStart)] = url.substr(eq + 1, valueEnd - eq - 1);
        matchedUpTo = valueEnd;
    }
    return pairs;
}

}  // namespace

LaunchArgParser& LaunchArgParser::getInstance() {
    return platform::Singleton<LaunchArgParser>::get();
}

Value LaunchArgParser::parse(const Value& arguments) const {
    if (arguments.is_null()) return Value();
    if (const Value& url = member(arguments, "url"); url.is_string()) return pairsOf(url.get<std::string>());
    if (arguments.is_object() && arguments.contains("notification")) {
        const Value& notification = arguments["notification"];
        return notification.is_object() ? notification.value("custom", Value()) : Value();
    }
    auto& logger = logging::DebugLogger::getInstance();
    logger.logmsg(3, logger.aspect("ASPECT_INIT"), 3, {""});
    return Value::object();
}

}  // namespace qvlib::utils
