// Fonts by role: the installed font table maps a role ("std", "bold", ...) to the font of each
// platform name; whatever the table does not answer is the platform's system font.
#pragma once

#include <memory>
#include <string>

#include "platform/draw/fonts.h"
#include "qvlib/value.h"

namespace pellux::common {

// The font value that stands for the platform's own system font.
inline constexpr const char* systemFont = platform::draw::systemFont;

class Fonts {
public:
    static constexpr const char* STANDARD = "std";
    static constexpr const char* BOLD = "bold";
    static constexpr const char* THIN = "thin";
    static constexpr const char* EXTRABOLD = "extrabold";
    static constexpr const char* GOOGLEBOLD = "googlebold";

    // The platform name is read from the runtime when the instance is made.
    static Fonts& getInstance();
    static void resetForTests();

    // Installs `table` (role → platform name → font), replacing any earlier one.
    void initFonts(Value table);
    std::string getFont(const std::string& role) const;
    std::string getStdFont() const { return getFont(STANDARD); }
    std::string getBoldFont() const { return getFont(BOLD); }
    std::string getThinFont() const { return getFont(THIN); }
    const std::string& platformName() const { return platformName_; }

private:
    Fonts();

    std::string platformName_;
    Value table_;
};

}  // namespace pellux::common
