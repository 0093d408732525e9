// The HUD: the layers on the stage root, the waiting indicator with the server-wait banner, the
// content-update progress and the exit question. Back to front the stage root holds the screen
// board's transition blocker, the board stage (screens, overlays and the HUD bars), the tutorial
// group, the FX group and the top group. Whenever the board raises its fade rectangle
// ("fadeRaised") the HUD bars go above it.
//
// The status and menu bars, the banner and the exit question are the common components' own;
// until they exist the HUD shows plain stand-ins of them (an empty group per bar, a text line
// for the banner, a text with two tappable boxes for the question).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "qvlib/eventlistener.h"

namespace game {

class HudManager {
public:
    static constexpr double fadeMs = 200;
    static constexpr double dimmedAlpha = 0.5;

    // Builds the layers on the first call.
    static HudManager& getInstance();
    static void resetForTests();

    void showWaitingIndicator();
    void hideWaitingIndicator();
    void showCustomText(const std::string& text);
    void hideCustomText();

    void startContentUpdateProgress();
    // The total is taken when `done` is 1.
    void setContentUpdateProgress(double done, double total);
    void stopContentUpdateProgress();

    // Both do nothing while the bars do not exist.
    void lockHud();
    void hideHud();
    bool isLocked() const { return locked_; }
    // True when both bars ("statusBar" and "menu") exist.
    bool isInitialized() const;
    // Builds the menu bar and then the status bar anew.
    void resetHud();
    // Stores the element under the name and inserts it into the board stage.
    void addHudElement(const std::string& name, const platform::display::ObjectPtr& element);
    // Once both bars exist: the menu bar, then the status bar, to the front of the board stage.
    void hudToFront();

    // Brings the top group to the front of the stage root, then puts the object on top of it.
    void addToTopGroup(const platform::display::ObjectPtr& object);
    const platform::display::GroupPtr& getTutorialGroup() const { return tutorialGroup_; }
    const platform::display::GroupPtr& getFXGroup() const { return fxGroup_; }
    const platform::display::GroupPtr& getTopGroup() const { return topGroup_; }

    // Asks whether to leave the game: callback(true) to leave, callback(false) to stay (also for
    // the back key, which the question takes over while it is shown).
    void showExitAppPopup(std::function<void(bool leave)> callback);
    void hideExitAppPopup();
    // The question's ok and cancel boxes while it is shown.
    platform::display::ObjectPtr exitPopupButton(bool ok) const;

    // The banner's lines as shown (custom text, progress), empty while it is hidden.
    std::string bannerText() const;

private:
    HudManager();
    void showBanner();
    void updateBanner();
    void fade(const platform::display::ObjectPtr& object, double alpha, bool hideAtEnd);
    void answerExit(bool leave);

    platform::display::GroupPtr tutorialGroup_;
    platform::display::GroupPtr fxGroup_;
    platform::display::GroupPtr topGroup_;
    std::map<std::string, platform::display::ObjectPtr> elements_;
    bool locked_ = false;

    std::shared_ptr<platform::display::Rect> clickCatcher_;
    std::shared_ptr<platform::display::Text> banner_;
    bool waiting_ = false;
    std::optional<std::string> customText_;
    std::optional<std::pair<double, double>> progress_;
    double progressTotal_ = 0;

    platform::display::GroupPtr exitPopup_;
    std::function<void(bool)> exitCallback_;
    // Takes the back key ("backButtonPressed") while the exit question is shown.
    qvlib::EventListener exitListener_;
    qvlib::EventListener boardListener_;
};

}  // namespace game
