#include "qvlib/native/androidfilepath.h"

#include "platform/files/files.h"
#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class AndroidFilePathSubstitute : public AndroidFilePath {
public:
    bool isFrameworkAvailable() override { return true; }
    std::string getFilePath(const std::string&, const std::string& fileName) override {
        logSubstitute({"androidfilepath substitute: getFilePath in the documents directory", fileName});
        const auto path = platform::files::Files::getInstance().pathFor(platform::files::BaseDir::documents, fileName);
        return path ? path->string() : std::string();
    }
};
}  // namespace

AndroidFilePath& androidfilepath() { return loadBridgeOrSubstitute<AndroidFilePath, AndroidFilePathSubstitute>("filepath"); }

}  // namespace qvlib::native
