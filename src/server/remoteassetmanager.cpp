/*
 * Turns remote image names into display objects, from disk when the file is there and otherwise
 * through a placeholder and a download. Both loadImage and prefetchFile first call describe, which
 * yields the address, cache file name and box, and then fileExists; a miss goes to download, which
 * keeps one pending entry per address and adds later callers to it as waiters. When the transport
 * ends, finish looks for the file on disk, updates known_ and calls the waiters. Shipped images
 * share known_ with downloaded ones, so they take the same path up to buildImage.
 * registerRemoteImageLoaders connects this to the request queue and the toolkit.
 */
#include "server/remoteassetmanager.h"

#include <algorithm>
#include <iterator>
#include <charconv>
#include <cmath>
#include <set>
#include <utility>

#include "build_flags.h"
#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/widgets/proxy.h"
#include "platform/display/stage.h"
#include "platform/files/files.h"
#include "platform/json/json.h"
#include "platform/network/network.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "qvlib/native/icloud.h"
#include "qvlib/utils/mathutils.h"
#include "qvlib/utils/util.h"
#include "server/http.h"

namespace server {

namespace {

using platform::files::BaseDir;
using platform::files::Files;
using qvlib::logging::DebugLogger;

constexpr double downloadPriority = 5;
constexpr double profilePictureSize = 100;
// The w and h of a name count four pixels to a content unit, so w=400 describes a box 100 units
// wide.
constexpr double contentUnitsPerPixel = 0.25;

using RemoteAssetManagerSlot = platform::Singleton<RemoteAssetManager>;

qvlib::logging::Logger& remoteAssetLogger() { return qvlib::logging::getLogger("REMOTEASSET"); }

// compare clamps its range to the text, so a text shorter than the prefix simply compares unequal.
bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// Runs `fn` once when it is called, or, should every copy of it be dropped uncalled, `dropped`.
class OnceEvenIfDropped {
public:
    OnceEvenIfDropped(std::function<void()> fn, std::function<void()> dropped)
        : fn_(std::move(fn)), dropped_(std::move(dropped)) {}
    // A copy would hold its own fn_ and could run it, or dropped_, a second time; sharing goes
    // through a shared_ptr instead.
    OnceEvenIfDropped(const OnceEvenIfDropped&) = delete;
    OnceEvenIfDropped& operator=(const OnceEvenIfDropped&) = delete;
    // A filled fn_ means that operator() never ran, because the call empties it.
    ~OnceEvenIfDropped() {
        if (fn_ && dropped_) dropped_();
    }
    void operator()() {
        // fn_ is emptied before the call, so a second or re-entrant call finds nothing to run and
        // the destructor stays quiet.
        if (const auto fn = std::exchange(fn_, nullptr)) fn();
    }

private:
    std::function<void()> fn_;
    std::function<void()> dropped_;
};

// A completion that runs `fn` once: when it is called, or, should every copy of it be dropped
// uncalled (a request queue reset, forgotten waiters), on the next tick of the owner's lifetime.
std::function<void()> onceEvenIfDropped(platform::runtime::Lifetime& lifetime, std::function<void()> fn) {
    // The drop is noticed inside a destructor, for example while resetCallbackTable is clearing
    // pending_. Delaying fn to the next tick keeps it from running in the middle of that and
    // changing the same map.
    auto dropped = lifetime.guard([&lifetime, fn] { lifetime.performWithDelay(0, fn); });
    // std::function needs a copyable target, so the copies share one object; its destructor runs
    // only when the last copy is gone.
    return [once = std::make_shared<OnceEvenIfDropped>(std::move(fn), std::move(dropped))] { (*once)(); };
}

// Letters, digits and "._-@", and neither "." nor "..": such a name stays inside the cache.
bool isSafeCacheName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-' || c == '@';
    });
}

// The text after the first `key` up to the next "&" (or the end).
std::optional<std::string> queryPart(const std::string& query, const std::string& key) {
    // The key is searched as plain text and so brings its own punctuation: in "?w=400&h=300&s=0,5"
    // the key "w=" gives "400" and "&s=" gives "0,5".
    const auto at = query.find(key);
    if (at == std::string::npos) return std::nullopt;
    const auto begin = at + key.size();
    const auto end = query.find('&', begin);
    return query.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

std::optional<double> wholeNumber(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The number has to use up the whole text: "400" passes, while "", "400px" and a value too
    // large for long long give nothing.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return static_cast<double>(value);
}

std::optional<double> decimalNumber(std::string text) {
    // from_chars accepts only a point, whatever the locale, so "0,5" becomes "0.5" first.
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void collectRemoteNames(const Value& data, std::set<std::string>& seen, std::vector<std::string>& found) {
    if (data.is_string()) {
        const auto& text = data.get_ref<const std::string&>();
        // The set drops repeats while the vector keeps the order of first sight. Profile-picture
        // names have the other prefix and are not collected.
        if (startsWith(text, RemoteAssetManager::getPrefix()) && seen.insert(text).second) found.push_back(text);
    } else if (data.is_structured()) {
        // For an object this loop visits the values, so a remote name used as a key is not found.
        for (const auto& element : data) collectRemoteNames(element, seen, found);
    }
}

}  // namespace

RemoteAssetManager& RemoteAssetManager::getInstance() {
    return RemoteAssetManagerSlot::get([] { return new RemoteAssetManager(); });
}

void RemoteAssetManager::resetForTests() { RemoteAssetManagerSlot::reset(); }

RemoteAssetManager::RemoteAssetManager() {
    // Rounded, so that a scale halfway between two values (0.375) is a true tie.
    const double contentScale = std::round(platform::display::Stage::getInstance().contentScaleX() * 1e6) / 1e6;
    scale_ = qvlib::utils::MathUtil::match(contentScale, {0.25, 0.5, 1}).value_or(1);
    // A scale of 0.25 gives factor 4, 0.5 gives 2 and 1 gives 1; the factor becomes the "@F" part
    // of addresses and cache names.
    factor_ = static_cast<int>(std::lround(1 / scale_));
    // The first iPad takes the single-resolution files and shows them at half their pixel size
    // (the desktop's model option stands for the device's architecture info).
    if (platform::runtime::Runtime::getInstance().system().model == firstIPad) {
        // This is the one case where factor_ is not the inverse of scale_. buildImage uses both,
        // so neither can be derived from the other there.
        factor_ = 1;
        scale_ = 0.5;
    }
}

std::optional<RemoteImage> RemoteAssetManager::describe(const std::string& name) const {
    if (startsWith(name, getPrefix())) return describeAsset(name.substr(std::string(getPrefix()).size()));
    if (startsWith(name, getFbPrefix())) return describeProfilePicture(name.substr(std::string(getFbPrefix()).size()));
    remoteAssetLogger().warn("Not a remote image name; no image");
    return std::nullopt;
}

std::optional<RemoteImage> RemoteAssetManager::describeAsset(const std::string& rest) const {
    const auto queryStart = rest.find('?');
    // Without a "?" this takes the whole text, and the name is refused below.
    const std::string location = rest.substr(0, queryStart);
    const auto slash = location.rfind('/');
    const auto dot = location.rfind('.');
    const std::string file = location.substr(slash == std::string::npos ? 0 : slash + 1);
    // The dot must belong to the last path segment, since "@F" is inserted before it:
    // "cards.v2/ace?w=4&h=4" has a dot, but no extension.
    if (queryStart == std::string::npos || dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        remoteAssetLogger().warn("Remote asset name without query or extension; no image:", platform::network::urlForLog(location));
        return std::nullopt;
    }
    // Checking the name before "@F" goes in is enough, because the insertion adds only an allowed
    // sign and a digit.
    if (!isSafeCacheName(file)) {
        remoteAssetLogger().warn("Remote asset file name is not a safe cache name; no image");
        return std::nullopt;
    }
    const std::string query = rest.substr(queryStart);
    const auto width = wholeNumber(queryPart(query, "w="));
    const auto height = wholeNumber(queryPart(query, "h="));
    const auto sizeText = queryPart(query, "&s=");
    // A missing s means 1, but an s that is present and malformed makes the whole name invalid.
    const auto size = sizeText ? decimalNumber(*sizeText) : std::optional<double>(1);
    if (!width || !height || !size) {
        remoteAssetLogger().warn("Remote asset name without a valid size; no image:", platform::network::urlForLog(location));
        return std::nullopt;
    }
    RemoteImage image;
    image.address = location.substr(0, dot) + "@" + std::to_string(factor_) + location.substr(dot);
    if (!startsWith(image.address, "http")) image.address = "http://" + image.address;
    // Only the last segment is kept because the cache has no folders, so file names need to be
    // distinct across the backend's folders.
    image.fileName = image.address.substr(image.address.rfind('/') + 1);
    image.width = *width * contentUnitsPerPixel * *size;
    image.height = *height * contentUnitsPerPixel * *size;
    return image;
}

std::optional<RemoteImage> RemoteAssetManager::describeProfilePicture(const std::string& rest) const {
    // The first bar ends the id; further bars belong to the address.
    const auto bar = rest.find('|');
    if (bar == std::string::npos || bar + 1 == rest.size()) {
        remoteAssetLogger().warn("Profile-picture name without an address; no image");
        return std::nullopt;
    }
    const std::string id = rest.substr(0, bar);
    if (!isSafeCacheName(id)) {
        remoteAssetLogger().warn("Profile-picture id is not a safe cache name; no image");
        return std::nullopt;
    }
    RemoteImage image;
    image.address = "https://" + rest.substr(bar + 1);
    // The cache name depends on the id alone, so a new address for the same id still finds the old
    // file until a refetch is due.
    image.fileName = "fb_" + id + ".jpg";
    image.width = image.height = profilePictureSize;
    // This flag makes loadImage apply the age check; prefetchFile does not look at it.
    image.isProfilePicture = true;
    return image;
}

void RemoteAssetManager::setPrepackagedFiles(const Value& list) {
    if (!list.is_object()) {
        remoteAssetLogger().warn("The shipped-image list is not a JSON object; no shipped images");
        return;
    }
    for (const auto& [key, entry] : list.items()) {
        const Value filename = entry.is_object() ? entry.value("filename", Value()) : Value();
        const Value factor = entry.is_object() ? entry.value("factor", Value()) : Value();
        // The factor must be above zero because buildImage divides by it.
        if (!filename.is_string() || !factor.is_number() || factor.get<double>() <= 0) {
            remoteAssetLogger().warn("Skipping malformed shipped-image entry", key);
            continue;
        }
        const auto& path = filename.get_ref<const std::string&>();
        // The extension starts at the first dot of the whole path. With a dot in a folder name, as
        // in "img.v2/ace.png", the result contains a slash and is refused by the name check below.
        const auto dot = path.find('.');
        if (dot == std::string::npos) continue;
        const std::string fileName = key + "@" + std::to_string(factor_) + path.substr(dot);
        const auto resource = Files::getInstance().pathFor(BaseDir::resources, path);
        if (!isSafeCacheName(fileName) || !resource) {
            remoteAssetLogger().warn("Skipping unsafe shipped-image entry", key);
            continue;
        }
        // Both maps are written together: known_ makes fileExists answer true without looking in
        // the documents directory, and shipped_ then tells buildImage where the file really is.
        known_[fileName] = true;
        shipped_[fileName] = {resource->string(), factor.get<double>()};
    }
}

bool RemoteAssetManager::fileExists(const std::string& fileName) {
    // Only a true entry is taken at its word. A false or absent one leads to a look on disk, so a
    // file that has arrived in the meantime is still found.
    if (const auto it = known_.find(fileName); it != known_.end() && it->second) return true;
    if (!isSafeCacheName(fileName) || !Files::getInstance().exists(BaseDir::documents, fileName)) return false;
    known_[fileName] = true;
    return true;
}

bool RemoteAssetManager::isDueForRefetch(const std::string& fileName) {
    const double now = platform::runtime::Runtime::getInstance().getTimer() / 1000;
    const auto it = fetchTimes_.find(fileName);
    if (it != fetchTimes_.end() && now - it->second < profilePictureMaxAgeSeconds) return false;
    // Asking also starts a new period, so a second call right after a true answer returns false.
    // With a fetch noted at second 100, the picture is due again from second 86500. The note stays
    // when the download fails, but loadImage then tries again because the file is missing.
    fetchTimes_[fileName] = now;
    return true;
}

void RemoteAssetManager::removeCacheFile(const std::string& fileName) {
    // Cleared first, and even when no path is found; a leftover true would make fileExists report
    // the removed file.
    known_[fileName] = false;
    auto& files = Files::getInstance();
    const auto path = files.pathFor(BaseDir::documents, fileName);
    if (!path) return;
    const bool removed = files.remove(BaseDir::documents, fileName);
    DebugLogger::getInstance().msg({removed ? "file removed" : "file does not exist", path->string()});
}

platform::display::ObjectPtr RemoteAssetManager::loadImage(const std::string& name, Callback callback) {
    const auto image = describe(name);
    // An empty group stands in for an invalid name, so the caller gets an object to place; the
    // callback is not called in this case.
    if (!image) return platform::display::Group::create();
    const bool refetch = image->isProfilePicture && isDueForRefetch(image->fileName);
    if (refetch) removeCacheFile(image->fileName);
    // The refetch test forces the download even if the old file could not be removed. An image
    // already on hand is returned without calling the callback.
    if (!refetch && fileExists(image->fileName)) return buildImage(*image);
    return buildPlaceholder(name, *image, std::move(callback));
}

platform::display::ObjectPtr RemoteAssetManager::buildImage(const RemoteImage& image) const {
    // Shipped images come first, as their files lie in the resources and not in the documents
    // directory. They are scaled by their own factor and skip the box fitting below.
    if (const auto shipped = shipped_.find(image.fileName); shipped != shipped_.end()) {
        auto object = qvlib::display::newImage(nullptr, shipped->second.path);
        object->xScale = object->yScale = 1 / shipped->second.factor;
        return object;
    }
    const auto path = Files::getInstance().pathFor(BaseDir::documents, image.fileName);
    auto object = qvlib::display::newImage(nullptr, path ? path->string() : image.fileName);
    object->xScale = object->yScale = 1.0 / factor_;
    // An image short of its box in either direction grows, keeping its proportions, until one
    // side touches the box.
    const double designedWidth = object->width() * scale_;
    const double designedHeight = object->height() * scale_;
    // An image that reaches its box in both directions is left alone, and an empty box is skipped
    // because k divides by its sides. At scale_ 0.5, a 200 by 100 image is designed as 100 by 50;
    // in a 200 by 200 box k is max(0.5, 0.25) = 0.5, so both scales double and the width touches
    // the box.
    if (image.width > 0 && image.height > 0 && (designedWidth < image.width || designedHeight < image.height)) {
        const double k = std::max(designedWidth / image.width, designedHeight / image.height);
        // k is zero for an object without size, and dividing by it would give infinite scales.
        if (k > 0) {
            object->xScale /= k;
            object->yScale /= k;
        }
    }
    return object;
}

platform::display::ObjectPtr RemoteAssetManager::buildPlaceholder(const std::string& name, const RemoteImage& image,
                                                                 Callback callback) {
    auto proxy = pellux::widgets::createProxy();
    if (spinnerFactory_) {
        if (auto spinner = spinnerFactory_(image.width, image.height)) proxy->setDelegate(spinner);
    }
    // The waiter holds the placeholder weakly, so a running download does not keep alive an object
    // that its owner has let go.
    std::weak_ptr<pellux::widgets::Proxy> placeholder = proxy;
    download(image, [placeholder, name, callback = std::move(callback)](bool stored) {
        const auto proxy = placeholder.lock();
        // A placeholder that was never placed, or has been removed, is not filled, yet the
        // callback below still gets its status.
        if (stored && proxy && proxy->parent() && !proxy->_quorvel_object_removed()) {
            proxy->setDelegate();
            pellux::widgets::WidgetOptions call;
            call.data = {{"img", name}};
            // finish marks the file as known before it calls the waiters, so loading this name now
            // finds the image instead of starting another download.
            proxy->update(call);
            using platform::display::ReferencePoint;
            if (!proxy->children().empty()) {
                const auto& child = proxy->children().front();
                child->setReferencePoint(ReferencePoint::Center);
                child->x = child->y = 0;
            }
            proxy->setReferencePoint(ReferencePoint::Center);
            proxy->x = proxy->y = 0;
        }
        if (callback) callback(stored ? imageReady : imageMissing);
    });
    return proxy;
}

void RemoteAssetManager::prefetchFile(const std::string& name, Callback callback) {
    const auto image = describe(name);
    // Both outcomes that need no download are answered before this method returns. A cached
    // profile picture counts as ready whatever its age.
    if (!image || fileExists(image->fileName)) {
        if (callback) callback(image ? imageReady : imageMissing);
        return;
    }
    download(*image, [callback = std::move(callback)](bool stored) {
        if (callback) callback(stored ? imageReady : imageMissing);
    });
}

void RemoteAssetManager::prefetchFiles(const std::vector<std::string>& names, std::function<void()> callback) {
    // A shipped picture (a fight animation's frames, say) is on the device already.
    std::vector<std::string> list;
    std::copy_if(names.begin(), names.end(), std::back_inserter(list), isRemoteName);
    // With no names the counter below would never be brought down to zero, so the callback has to
    // run here.
    if (list.empty()) {
        if (callback) callback();
        return;
    }
    // The full count is set before the loop because cached names end at once, inside it. For three
    // names of which two are cached it goes from 3 to 1 during the loop, and the last download
    // brings it to 0. A failed download and a repeated name count like any other.
    auto remaining = std::make_shared<std::size_t>(list.size());
    for (const auto& name : list) {
        // A file whose waiter is forgotten counts as ended, so the list always completes once.
        prefetchFile(name, [ended = onceEvenIfDropped(lifetime_, [remaining, callback] {
                                if (--*remaining == 0 && callback) callback();
                            })](int) { ended(); });
    }
}

std::vector<std::string> RemoteAssetManager::extractPrefetchableFiles(const Value& data) {
    std::set<std::string> seen;
    std::vector<std::string> found;
    collectRemoteNames(data, seen, found);
    return found;
}

void RemoteAssetManager::download(const RemoteImage& image, std::function<void(bool stored)> waiter) {
    // The address is the key, so requests for one image in different boxes share a single
    // download.
    auto [entry, isNew] = pending_.try_emplace(image.address);
    if (isNew) entry->second.id = ++nextDownloadId_;
    entry->second.waiters.push_back(std::move(waiter));
    // The running download will call this waiter too, so there is nothing more to start.
    if (!isNew) return;

    // The completion keeps copies of the address, file name and id, since the entry may be gone by
    // the time it runs.
    const std::uint64_t id = entry->second.id;
    // A transport that drops the completion ends the download as failed, so no waiter hangs.
    auto finished = onceEvenIfDropped(lifetime_, lifetime_.guard([this, address = image.address,
                                                                  fileName = image.fileName, id] {
                                          finish(address, fileName, id);
                                      }));
    if (networkFn_) {
        networkFn_(image.address, image.fileName, [finished, fileName = image.fileName] {
            // The file is marked before finished runs, so the waiters come after the exclusion.
            if (qvlib::utils::Util::isIPhone()) qvlib::native::icloud().excludeFromiCloudBackup(fileName);
            finished();
        });
        return;
    }
    // Without a network function the request goes straight to the platform's network, with the
    // same completion.
    const auto path = Files::getInstance().pathFor(BaseDir::documents, image.fileName);
    if (!path) {
        finished();
        return;
    }
    platform::network::Request request;
    request.url = image.address;
    request.file = *path;
    platform::network::Network::getInstance().request(std::move(request),
                                                      [finished](const platform::network::Event&) { finished(); });
}

void RemoteAssetManager::finish(const std::string& address, const std::string& fileName, std::uint64_t id) {
    const auto it = pending_.find(address);
    // The id tells downloads of one address apart: if number 3 is forgotten by a reset and number
    // 4 starts, the late answer of 3 does not match and leaves the waiters of 4 in place.
    if (it == pending_.end() || it->second.id != id) return;  // forgotten, or a newer download runs
    // The waiters are moved out and the entry erased before any of them runs, because a waiter may
    // load or prefetch again and so change pending_; a retry of this address then starts a new
    // download.
    const auto waiters = std::move(it->second.waiters);
    pending_.erase(it);
    // The file on disk alone decides success; what the transport reported is not looked at.
    const bool stored = Files::getInstance().exists(BaseDir::documents, fileName);
    if (stored) {
        known_[fileName] = true;
    } else {
        known_[fileName] = false;
        remoteAssetLogger().warn("Download ended without its file:", platform::network::urlForLog(address));
    }
    for (const auto& waiter : waiters) waiter(stored);
}

void registerRemoteImageLoaders() {
    auto& cache = RemoteAssetManager::getInstance();
    // The network function and the shipped list are kept in the instance, so after resetForTests a
    // new instance has neither until this function runs again.
    cache.setNetworkFn([](const std::string& address, const std::string& fileName, RemoteAssetManager::Done done) {
        Http::getInstance().get(address, downloadPriority, Value::object(),
                                [done = std::move(done)](const platform::network::Event*) { done(); }, fileName);
    });
    const char* listName = build_flags::kestrune ? "prepackaged_kestrune.json" : "prepackaged.json";
    // A list that cannot be read from the resources is passed over silently; one that opens but
    // does not parse gives a warning. Either way the loaders are still registered.
    if (const auto text = Files::getInstance().read(BaseDir::resources, listName)) {
        const auto parsed = platform::json::parse(*text);
        if (parsed) {
            cache.setPrepackagedFiles(*parsed.value);
        } else {
            remoteAssetLogger().warn("The shipped-image list", listName, "is unreadable:", parsed.error);
        }
    }
    auto& assets = pellux::common::Assets::getInstance();
    for (const char* prefix : {RemoteAssetManager::getPrefix(), RemoteAssetManager::getFbPrefix()}) {
        // The loader asks for the instance on each call instead of capturing cache, so it does not
        // hold a reference that a reset would leave dangling.
        assets.addImageLoader([](const std::string& name) { return RemoteAssetManager::getInstance().loadImage(name); },
                              prefix);
    }
}

}  // namespace server
