/*
 * Downloads the page document to a file and reads it back from there; the file is the only way the
 * content travels. `SplashPaperInterface` emits the stored copy, starts a download, and on success
 * reads the file again and emits once more. Listeners can therefore get two documents from one
 * `loadPage` and must replace the first with the second.
 */
#include "qvlib/splashpage/splashpaperinterface.h"

#include <random>

#include "platform/files/files.h"
#include "platform/json/json.h"
#include "qvlib/logging/logger.h"
#include "qvlib/splashpage/init.h"
#include "qvlib/utils/random.h"

namespace qvlib::splashpage {

namespace {
using platform::files::BaseDir;
using platform::files::Files;
}  // namespace

void downloadPage(const std::string& address, const platform::runtime::Lifetime& lifetime,
                  std::function<void(const platform::network::Event&)> done) {
    const double fraction = std::uniform_real_distribution<double>(0, 1)(utils::randomEngine());
    platform::network::Request request;
    // The address must already carry a query, as the parameter is joined with "&": an ending
    // "?id=7" becomes "?id=7&rand=0.250000" for the fraction 0.25.
    request.url = address + "&rand=" + std::to_string(fraction);
    request.file = Files::getInstance().pathFor(BaseDir::documents, pageFileName).value_or("");
    // The callbacks passed in here capture their object, so the guard must keep them from running
    // once that object's lifetime has ended.
    platform::network::Network::getInstance().request(std::move(request), lifetime.guard(std::move(done)));
}

std::optional<Value> storedPage() {
    const auto text = Files::getInstance().read(BaseDir::documents, pageFileName);
    // A missing file is normal before the first download and is not logged.
    if (!text) return std::nullopt;
    splashLog({"SplashPaperInterface:emitFileContents ", *text});
    auto parsed = platform::json::parse(*text);
    // Valid JSON that is not an object, such as a list, is refused as well, because readers look
    // up fields by name.
    if (!parsed || !parsed.value->is_object()) {
        logging::getLogger("SPLASHPAGE").warn("The stored page document does not decode:", parsed.error);
        return std::nullopt;
    }
    return std::move(*parsed.value);
}

void SplashPaperInterface::loadPage() {
    splashLog({"SplashPaperInterface:fetch "});
    emitFileContents();
    downloadPage(address_, lifetime_, [this](const platform::network::Event& event) { networkRequestHandler(event); });
}

void SplashPaperInterface::emitFileContents() {
    if (auto page = storedPage()) emitReceivedData(*page);
}

void SplashPaperInterface::networkRequestHandler(const platform::network::Event& event) {
    // On an error or a status outside 200 to 299, listeners keep what the first emit gave them.
    if (event.isError || event.status < 200 || event.status >= 300) return;
    emitFileContents();
}

}  // namespace qvlib::splashpage
