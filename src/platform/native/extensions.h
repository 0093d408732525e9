// The app's native extension modules, loaded by name. The desktop build carries none of the
// platform extensions, so every name answers "missing" and the callers use their substitutes;
// a module registered here (a test's fake, a later desktop module) is found by its name.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform::native {

class ExtensionModule {
public:
    virtual ~ExtensionModule() = default;
};

// The extension names the app knows.
inline constexpr std::array<std::string_view, 24> knownExtensions{
    "accountmanager", "androidgcm", "appsflyer",       "chartboost",  "crashreporting",     "facebookmai",
    "filepath",       "flurry",     "gcloudsave",      "googleplaystore", "hasoffers",      "helpshift",
    "heyzap",         "icloud",     "nativepushregister", "nativetouch", "networkconnectivity", "playheaven",
    "softkeyboard",   "sponsorpay", "store",           "swrve",       "tapjoy",             "vungle"};

class Extensions {
public:
    static Extensions& getInstance();
    static void resetForTests();

    // The module of that name, or nullptr ("missing", logged once per name).
    std::shared_ptr<ExtensionModule> load(std::string_view name);
    void add(std::string name, std::shared_ptr<ExtensionModule> module);

private:
    std::map<std::string, std::shared_ptr<ExtensionModule>, std::less<>> modules_;
    std::map<std::string, bool, std::less<>> reportedMissing_;
};

}  // namespace platform::native
