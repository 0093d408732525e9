// The news page's data source: the page document "splashpage.json" of the documents directory,
// downloaded from the page's address (with "&rand=" and a random fraction appended, so no cache
// answers). It emits the stored copy at once and again after a successful download; a failed
// download keeps the earlier copy.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/network/network.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/splashpage/splashpageinterface.h"

namespace qvlib::splashpage {

inline constexpr const char* pageFileName = "splashpage.json";

// Downloads the page document from `address` into "splashpage.json"; `done` hears the outcome
// while `lifetime` lasts.
void downloadPage(const std::string& address, const platform::runtime::Lifetime& lifetime,
                  std::function<void(const platform::network::Event&)> done);
// The stored page document, decoded; nothing (logged when it does not decode) without one.
std::optional<Value> storedPage();

class SplashPaperInterface : public SplashPageInterface {
public:
    SplashPaperInterface(std::shared_ptr<Application> application, std::string address)
        : SplashPageInterface(std::move(application)), address_(std::move(address)) {}

    void loadPage() override;
    void emitFileContents();
    void networkRequestHandler(const platform::network::Event& event);

private:
    std::string address_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::splashpage
