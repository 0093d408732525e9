/*
 * Keeps the last known network state and emits "connectivity" when part of it changes. setHost
 * starts the polling; each check reads the network kind at once and sends a ping whose answer
 * arrives separately, so one check can lead to two events. Platform reports take another way in,
 * through networkListener, but update the same three flags. Each path stores the new flags before
 * it emits, so listeners see the current state.
 */
#include "qvlib/network/connectivitychecker.h"

#include <memory>

#include "platform/singleton.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/native/androidconnectivity.h"

namespace qvlib::network {

namespace net = platform::network;

namespace {

using ConnectivityCheckerSlot = platform::Singleton<ConnectivityChecker>;

Value valueOf(const std::optional<bool>& flag) { return flag ? Value(*flag) : Value(); }

// A field that is missing or not a boolean counts as unknown, not as false. The contains check
// must come first, since reading an absent key of a const record is undefined.
std::optional<bool> flagOf(const Value& report, const char* field) {
    if (!report.is_object() || !report.contains(field) || !report[field].is_boolean()) return std::nullopt;
    return report[field].get<bool>();
}

void logNetwork(logging::LogParts parts) {
    auto& logger = logging::DebugLogger::getInstance();
    logger.logmsg(3, logger.aspect("ASPECT_NETWORK"), 3, parts);
}

}  // namespace

ConnectivityChecker& ConnectivityChecker::getInstance() {
    return ConnectivityCheckerSlot::get([] { return new ConnectivityChecker(); });
}

void ConnectivityChecker::resetForTests() { ConnectivityCheckerSlot::reset(); }

ConnectivityChecker::~ConnectivityChecker() {
    // The ping's callback holds a plain pointer to this object, so it must not outlive it.
    if (ping_) net::Network::getInstance().cancel(ping_);
}

void ConnectivityChecker::setHost(const std::string& host) {
    host_ = host;
    // The desktop platform reports no reachability changes, so the checker always polls.
    static_assert(!net::Network::reachabilitySupported());
    // The timer first fires after a full interval, so the check that follows gives the new host
    // its first ping without that wait.
    setCheckInterval(pollIntervalMs);
    checkConnectivity();
}

void ConnectivityChecker::forceCheck() { checkConnectivity(); }

void ConnectivityChecker::checkConnectivity() {
    const auto state = native::androidconnectivity().getNetworkConnectivity();
    logNetwork({"ConnectivityChecker:checkConnectivity", "got connectivity: cellular " +
                                                            std::string(state.cellular ? "true" : "false") +
                                                            " | wifi " + (state.wifi ? "true" : "false")});
    const bool changed = wifi_ != state.wifi || cellular_ != state.cellular;
    wifi_ = state.wifi;
    cellular_ = state.cellular;
    // The ping's result is not part of the comparison above; pingListener reports a change of
    // reachability itself.
    pingHost();
    if (changed) informAboutStatus();
}

void ConnectivityChecker::pingHost() {
    // Without a host, a check still updates the network kind but leaves reachability as it was.
    if (!host_) return;
    // A new ping replaces one still under way, so a single id in ping_ is enough; 0 means that
    // none is running.
    if (ping_) net::Network::getInstance().cancel(ping_);
    net::Request request;
    request.url = *host_;
    // A redirect answer tells that the host is there; it is never followed to another host.
    request.followRedirects = false;
    ping_ = net::Network::getInstance().request(std::move(request), [this](const net::Event& event) {
        ping_ = 0;
        pingListener(event);
    });
}

void ConnectivityChecker::pingListener(const net::Event& event) {
    // Only isError decides; the answer's status is not looked at.
    const bool reachable = !event.isError;
    // An empty optional differs from both true and false, so the first answer always counts as a
    // change.
    const bool changed = reachable_ != reachable;
    reachable_ = reachable;
    if (changed) informAboutStatus();
}

void ConnectivityChecker::networkListener(const Value& report) {
    logNetwork({"ConnectivityChecker:networkListener", report});
    const auto reachable = flagOf(report, "hostIsReachable");
    const auto wifi = flagOf(report, "hostReachableViaWiFi");
    const auto cellular = flagOf(report, "hostReachableViaCellular");
    const bool changed = reachable != reachable_ || wifi != wifi_ || cellular != cellular_;
    // The report replaces all three flags: a field it lacks becomes unknown again, even if it was
    // known before.
    reachable_ = reachable;
    wifi_ = wifi;
    cellular_ = cellular;
    if (changed) informAboutStatus();
}

void ConnectivityChecker::setCheckInterval(double ms) {
    // Cancelling the old timer keeps a changed interval from leaving two polls running.
    lifetime_.cancel(pollTimer_);
    pollTimer_ = lifetime_.repeatWithDelay(ms, 0, *this, &ConnectivityChecker::checkConnectivity);
}

void ConnectivityChecker::informAboutStatus() {
    emit("connectivity", {{"hostIsReachable", valueOf(reachable_)},
                          {"hostReachableViaWiFi", valueOf(wifi_)},
                          {"hostReachableViaCellular", valueOf(cellular_)}});
}

}  // namespace qvlib::network
