// Images that the backend names but the app does not ship: card art, banners, animation frames
// and players' profile pictures. They are named by text and served through the toolkit's image
// loaders:
//
//   "remoteAsset://" host/path/file.ext "?w=" W "&h=" H ["&s=" S]   (S with "," or "." as point)
//   "fbimg://" id "|" picture address without its scheme
//
// Each image is downloaded once, in the resolution of the device (file@F.ext, F = 1, 2 or 4),
// into a flat cache in the documents directory, and served from there afterwards; a profile
// picture is fetched again on its first use in a run and 24 hours after its last fetch. Images
// listed as shipped come from the resources instead. While a download runs the caller gets a
// placeholder with the loading spinner that is filled when the file is there.
//
// Cache file names are made only of letters, digits and "._-@" and are never "." or "..": a
// name that would give another file name yields no image and a warning, and no file is touched.
// A download that ends without its file (given up, or dropped by a reset of the request queue)
// is forgotten, so its waiters are called and the next use starts a new download; an answer of
// a download that has been forgotten never ends a newer download of the same address.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace server {

// What a remote name stands for.
struct RemoteImage {
    std::string address;   // the download address, with its scheme
    std::string fileName;  // the cache file name in the documents directory
    double width = 0;      // the box in content units
    double height = 0;
    bool isProfilePicture = false;
};

class RemoteAssetManager {
public:
    // Passed to the callbacks of `loadImage` and `prefetchFile`.
    static constexpr int imageReady = 0;
    static constexpr int imageMissing = 1;
    static constexpr double profilePictureMaxAgeSeconds = 86400;
    // The device whose pictures are taken at factor 1 and shown at scale 0.5.
    static constexpr const char* firstIPad = "iPad1,1";

    // Called once the download has ended, whether or not the file is there.
    using Done = std::function<void()>;
    // Downloads address into the documents directory under fileName, then calls done.
    using NetworkFn = std::function<void(const std::string& address, const std::string& fileName, Done done)>;
    using SpinnerFactory = std::function<platform::display::ObjectPtr(double width, double height)>;
    using Callback = std::function<void(int status)>;

    static RemoteAssetManager& getInstance();
    static void resetForTests();

    static const char* getPrefix() { return "remoteAsset://"; }
    static const char* getFbPrefix() { return "fbimg://"; }
    // True for a name the cache downloads (either prefix); any other name is a shipped picture.
    static bool isRemoteName(const std::string& name) {
        return name.starts_with(getPrefix()) || name.starts_with(getFbPrefix());
    }

    // The device's display scale S (0.25, 0.5 or 1) and resolution factor F = 1 / S.
    double displayScale() const { return scale_; }
    int resolutionFactor() const { return factor_; }

    // What a remote name stands for on this device; nothing for a name that is not a valid
    // remote name or would give an unsafe cache file name (with a warning).
    std::optional<RemoteImage> describe(const std::string& name) const;

    void setNetworkFn(NetworkFn fn) { networkFn_ = std::move(fn); }
    void setSpinnerFactory(SpinnerFactory factory) { spinnerFactory_ = std::move(factory); }
    // Registers the shipped-image list {key: {filename, factor}}; malformed entries are skipped.
    void setPrepackagedFiles(const Value& list);

    // The image, or a placeholder that is filled when its download has ended; callback(0) then.
    // An invalid name gives an empty group.
    platform::display::ObjectPtr loadImage(const std::string& name, Callback callback = {});
    // Whether the cache file name is known or found in the documents directory.
    bool fileExists(const std::string& fileName);
    // Makes sure the image is in the cache; callback(0) at once when it is, else when its
    // download has ended (callback(1) when the file did not come).
    void prefetchFile(const std::string& name, Callback callback = {});
    // Prefetches every name; callback() once, when the last of them has ended.
    void prefetchFiles(const std::vector<std::string>& names, std::function<void()> callback = {});
    // The distinct "remoteAsset://" texts among the values of a nested structure.
    static std::vector<std::string> extractPrefetchableFiles(const Value& data);
    // Forgets every pending download and its waiters; their answers then call no one.
    void resetCallbackTable() { pending_.clear(); }

    std::size_t pendingDownloadCount() const { return pending_.size(); }

private:
    struct Shipped {
        std::string path;  // full path in the resources
        double factor = 1;
    };
    struct Pending {
        std::uint64_t id = 0;
        std::vector<std::function<void(bool stored)>> waiters;
    };

    RemoteAssetManager();
    std::optional<RemoteImage> describeAsset(const std::string& rest) const;
    std::optional<RemoteImage> describeProfilePicture(const std::string& rest) const;
    bool isDueForRefetch(const std::string& fileName);
    void removeCacheFile(const std::string& fileName);
    platform::display::ObjectPtr buildImage(const RemoteImage& image) const;
    platform::display::ObjectPtr buildPlaceholder(const std::string& name, const RemoteImage& image,
                                                  Callback callback);
    void download(const RemoteImage& image, std::function<void(bool stored)> waiter);
    void finish(const std::string& address, const std::string& fileName, std::uint64_t id);

    double scale_ = 1;
    int factor_ = 1;
    NetworkFn networkFn_;
    SpinnerFactory spinnerFactory_;
    std::map<std::string, Pending> pending_;  // by download address
    std::map<std::string, bool> known_;       // by cache file name
    std::map<std::string, double> fetchTimes_;
    std::map<std::string, Shipped> shipped_;
    std::uint64_t nextDownloadId_ = 0;
    platform::runtime::Lifetime lifetime_;
};

// Wires the cache for the game: its loader for both prefixes in the toolkit's assets, downloads
// through the request queue at priority 5, and the skin's shipped-image list from the resources
// when it opens. The loading spinner belongs to a higher layer: BOOTUP sets it as the factory.
void registerRemoteImageLoaders();

}  // namespace server
