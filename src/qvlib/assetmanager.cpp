/*
 * Finds theme images on disk and fetches remote pictures through the temporary directory. Both
 * routes end in imageOfFile, which yields nothing for a file that is missing, so callers must
 * expect a null image. fetchImage returns its proxy's group at once; the picture is put into the
 * proxy either immediately from a stored file or later, when the download reports back to
 * downloaded.
 */
#include "qvlib/assetmanager.h"

#include "platform/display/shapes.h"
#include "platform/draw/images.h"
#include "platform/network/network.h"
#include "platform/singleton.h"
#include "qvlib/display/autohd.h"
#include "qvlib/io/directoryinterface.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "qvlib/qvlib.h"

namespace qvlib {

namespace {

using platform::display::Group;
using platform::display::ObjectPtr;
using platform::files::BaseDir;
using platform::files::Files;

const logging::Logger& displayLogger() { return logging::getLogger("DISPLAY"); }

// A name that stays inside the temporary directory: no folder part, no "." or "..".
bool isPlainFileName(const std::string& name) {
    // The name becomes part of a path that is read and written, so both kinds of slash are
    // refused, as is a null character, at which C file functions would cut the name. "../a.png" is
    // refused, "..a.png" is taken.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The image of a file that exists, made by the plain image creation, its top-left corner at the
// parent's origin.
ObjectPtr imageOfFile(Group* parent, const std::filesystem::path& file) {
    // With an error code the check does not throw on a file system error; it reports false, and
    // the file counts as missing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    if (!platform::draw::imageFile(file.string()).found()) return nullptr;
    return display::AutoHD::getInstance().newPlainImage(parent, file.string());
}

void logNetwork(std::initializer_list<Value> parts) {
    auto& logger = logging::DebugLogger::getInstance();
    logger.logmsg(3, {logging::aspect("ASPECT_NETWORK"), logging::aspect("ASPECT_INIT")}, 3, parts);
}

}  // namespace

AssetManager& AssetManager::getInstance() {
    return platform::Singleton<AssetManager>::get([] { return new AssetManager(); });
}

std::string AssetManager::getCurrentThemePath() const { return Qvlib::getInstance().ASSET_PATH; }

ObjectPtr AssetManager::newImage(Group* parent, const std::string& path, BaseDir base) const {
    // "/img/a.png" becomes "img/a.png"; any other path is joined to the theme path as it stands,
    // so ASSET_PATH has to end with its own slash. The empty test must come first, since front()
    // needs a character.
    const std::string relative = !path.empty() && path.front() == '/' ? path.substr(1) : getCurrentThemePath() + path;
    const auto file = Files::getInstance().pathFor(base, relative);
    return file ? imageOfFile(parent, *file) : nullptr;
}

ObjectPtr AssetManager::newImageOrPlaceholder(Group* parent, const std::string& path, double fallbackWidth,
                                              double fallbackHeight, const std::string& who) const {
    // The placeholder is used for every reason newImage gives nothing, not just for a missing
    // file.
    if (auto image = newImage(parent, path)) return image;
    displayLogger().warn(who + ": the theme image", path, "is missing; a placeholder stands in");
    auto box = platform::display::newRect(parent, 0, 0, fallbackWidth, fallbackHeight);
    box->setFillColor(0.45f, 0.45f, 0.5f, 0.9f);
    box->setStrokeColor(0.85f, 0.85f, 0.9f);
    box->stroke.width = 2;
    return box;
}

platform::display::GroupPtr AssetManager::fetchImage(const std::string& fileName, const std::string& url,
                                                     ImageCallback callback, bool skipCallback,
                                                     const ObjectPtr& placeholder) {
    // Created before any check, so every return below has a group to hand back, even for a refused
    // name.
    auto proxy = display::ImageProxy::create(placeholder);
    if (!isPlainFileName(fileName)) {
        displayLogger().warn("fetchImage: refused the file name", fileName, "(only a plain file name is taken)");
        return proxy->getDisplayGroup();
    }
    const io::DirectoryInterface temporary(BaseDir::temporary);
    if (temporary.fileExists(fileName)) {
        logNetwork({"fetchImage: using the stored", fileName});
        auto image = imageOfFile(nullptr, *temporary.getPathForFile(fileName));
        // The callback runs only after the proxy has taken the image; if putImage returns false,
        // it hears nothing.
        if (image && proxy->putImage(image) && !skipCallback && callback) callback(image);
        return proxy->getDisplayGroup();
    }
    logNetwork({"fetchImage: downloading", fileName});
    platform::network::Request request;
    request.url = url;
    // The download is written under the same name that the check above looks for, which is how a
    // later call finds it stored.
    request.file = *temporary.getPathForFile(fileName);
    platform::network::Network::getInstance().request(
        std::move(request), lifetime_.guard([this, proxy, fileName, callback](const platform::network::Event&) {
            downloaded(proxy, fileName, callback);
        }));
    return proxy->getDisplayGroup();
}

void AssetManager::downloaded(const std::shared_ptr<display::ImageProxy>& proxy, const std::string& fileName,
                              const ImageCallback& callback) {
    const io::DirectoryInterface temporary(BaseDir::temporary);
    // The event itself is not looked at; whether the file exists decides if the download worked.
    // Without it the proxy is left as it is and the callback is not called.
    if (!temporary.fileExists(fileName)) {
        logNetwork({"fetchImage: no file after the download of", fileName});
        return;
    }
    auto image = imageOfFile(nullptr, *temporary.getPathForFile(fileName));
    if (image && proxy->putImage(image) && callback) callback(image);
}

}  // namespace qvlib
