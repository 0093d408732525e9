// The framework views' art and remote pictures. Theme-relative paths ("common/menu_okbutton.png")
// are read from the theme folder `ASSET_PATH`, looked up at every call; a path beginning with "/"
// is taken without that character from a base directory, the resources by default. Remote
// pictures are downloaded once into the temporary directory and reused from there; `fetchImage`
// hands back a stand-by group at once (see ImageProxy).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/files/files.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/display/imageproxy.h"

namespace qvlib {

class AssetManager {
public:
    using ImageCallback = std::function<void(const platform::display::ObjectPtr& image)>;

    static AssetManager& getInstance();

    std::string getCurrentThemePath() const;
    // The theme folder changes only through `ASSET_PATH`.
    void setAssetPath(const std::string&) {}

    // The image at its own size with its top-left corner at the parent's origin; nothing when the
    // file is missing.
    platform::display::ObjectPtr newImage(platform::display::Group* parent, const std::string& path,
                                          platform::files::BaseDir base = platform::files::BaseDir::resources) const;
    // As `newImage`; a missing file is logged under `who` and drawn as a grey box of the fallback
    // size, so a view keeps its layout without its art.
    platform::display::ObjectPtr newImageOrPlaceholder(platform::display::Group* parent, const std::string& path,
                                                       double fallbackWidth, double fallbackHeight,
                                                       const std::string& who) const;

    // The picture `fileName` of the temporary directory, downloaded from `url` first when it is
    // not there. The callback hears the image once it is in the proxy (at once for a stored file
    // unless `skipCallback`). A name that is not a plain file name is refused with a log line:
    // the proxy keeps the placeholder and nothing is read or written.
    platform::display::GroupPtr fetchImage(const std::string& fileName, const std::string& url,
                                           ImageCallback callback = {}, bool skipCallback = false,
                                           const platform::display::ObjectPtr& placeholder = nullptr);

private:
    AssetManager() = default;
    void downloaded(const std::shared_ptr<display::ImageProxy>& proxy, const std::string& fileName,
                    const ImageCallback& callback);

    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib
