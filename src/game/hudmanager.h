// The HUD: the layers on the stage root, the waiting indicator with the server-wait banner, the
// content-update progress and the exit question. Back to front the stage root holds the screen
// board's transition blocker, the board stage (screens, overlays and the HUD bars), the tutorial
// group, the FX group and the top group. Whenever the board raises its fade rectangle
// ("fadeRaised") the HUD bars go above it.
//
// The waiting indicator is a dimming click catcher with the server-wait banner above it in the top
// group; the common components make both (start-up installs their factory). The status and menu
// bars and the exit question are the common components' own; until they exist the HUD shows
// plain stand-ins of them (an empty group per bar, a text with two tappable boxes for the
// question).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"

namespace game {

class HudManager {
public:
    static constexpr double fadeMs = 200;

    // The waiting indicator's two pieces: the dimming catcher and the server-wait banner.
    class WaitingIndicator {
    public:
        virtual ~WaitingIndicator() = default;
        virtual platform::display::ObjectPtr catcherView() const = 0;
        // Active: drawn, in front, swallowing every touch; inactive: hidden, touches pass.
        virtual void setCatcherActive(bool active) = 0;
        virtual platform::display::ObjectPtr bannerView() const = 0;
        virtual bool isBannerActive() const = 0;
        virtual void scheduleTimer(double delay, const std::string& text) = 0;
        virtual void abort() = 0;
        virtual void activateProgress() = 0;
        virtual void deactivateProgress() = 0;
        virtual void activateCustomText(const std::string& text) = 0;
        virtual void deactivateCustomText() = 0;
        virtual void setMaxProgress(double max) = 0;
        virtual void setProgress(double value) = 0;
        // The banner's lines on screen, joined by blanks; empty while it is hidden.
        virtual std::string shownText() const = 0;
    };
    using WaitingIndicatorFactory = std::function<std::unique_ptr<WaitingIndicator>()>;
    // Called when the manager is built; without a factory the HUD has no waiting indicator.
    static void setWaitingIndicatorFactory(WaitingIndicatorFactory factory);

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
    // Unlocks every button of both bars, also those locked before.
    void unlockHud();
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

    // The banner's lines as shown (text, custom text, progress), empty while it is hidden.
    std::string bannerText() const;

private:
    HudManager();
    void answerExit(bool leave);

    platform::display::GroupPtr tutorialGroup_;
    platform::display::GroupPtr fxGroup_;
    platform::display::GroupPtr topGroup_;
    std::map<std::string, platform::display::ObjectPtr> elements_;
    bool locked_ = false;

    std::unique_ptr<WaitingIndicator> waiting_;
    bool waitingShown_ = false;
    platform::runtime::Lifetime::Id catcherFade_ = 0;

    platform::display::GroupPtr exitPopup_;
    std::function<void(bool)> exitCallback_;
    // Takes the back key ("backButtonPressed") while the exit question is shown.
    qvlib::EventListener exitListener_;
    qvlib::EventListener boardListener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game
