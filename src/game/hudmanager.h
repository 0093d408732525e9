// The HUD: the layers on the stage root, the waiting indicator with the server-wait banner, the
// content-update progress and the exit question. Back to front the stage root holds the screen
// board's transition blocker, the board stage (screens, overlays and the HUD bars), the tutorial
// group, the FX group and the top group. Whenever the board raises its fade rectangle
// ("fadeRaised") the HUD bars go above it.
//
// The waiting indicator is a dimming click catcher with the server-wait banner above it in the top
// group, and the exit question a popup in the top group above everything else; the common
// components make both (start-up installs their factories). The status bar at the top and the
// menu bar at the bottom are HUD elements the components make through the bar factory start-up
// installs; without it each bar is an empty group.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    // The exit question, entered and shown: it answers the ok button with true, the close button
    // and the back key (which it takes over while shown) with false.
    class ExitQuestion {
    public:
        virtual ~ExitQuestion() = default;
        virtual platform::display::ObjectPtr view() const = 0;
        // The ok (true) or close button.
        virtual platform::display::ObjectPtr button(bool ok) const = 0;
    };
    using ExitQuestionFactory = std::function<std::unique_ptr<ExitQuestion>(std::function<void(bool leave)> answer)>;
    // Without a factory the HUD shows no exit question.
    static void setExitQuestionFactory(ExitQuestionFactory factory);

    // A bar of the HUD, addressed by its elements' name ("statusBar", "menu"). Buttons and fly
    // targets go by HUD button id ("back", "help", "coins", "deck", ...); an id the bar lacks is
    // ignored.
    class HudElement {
    public:
        virtual ~HudElement() = default;
        virtual platform::display::GroupPtr getViewObject() const = 0;
        virtual void enter() = 0;
        virtual void lockButtons() = 0;
        virtual void unlockButtons() = 0;
        virtual void lockButton(const std::string& id) = 0;
        virtual void unlockButton(const std::string& id) = 0;
        // The named buttons glow, all others stop glowing.
        virtual void setHighlightButton(const std::vector<std::string>& ids) = 0;
        // Slides the bar in or out.
        virtual void show(bool visible) = 0;
        // Flies the object into the target of that id, then calls back; another id is ignored.
        virtual void receiveObject(const std::string& id, const platform::display::ObjectPtr& object,
                                   const std::function<void()>& callback) = 0;
        virtual void update() = 0;
        virtual double getHeight() const = 0;
        // The status bar's own: its back button (none: as going back is possible) and the switch
        // of its premium-shop button.
        virtual void updateBackBtn(std::optional<bool>) {}
        virtual void disablePremiumShop() {}
        virtual void enablePremiumShop() {}
    };
    // (element name, inline layout entry) → the bar, built hidden and not entered.
    using HudElementFactory = std::function<std::shared_ptr<HudElement>(const std::string& name, const Value& layout)>;
    static void setHudElementFactory(HudElementFactory factory);

    struct WaitingOptions {
        bool immediate = false;         // dimmed at once, the banner without delay
        bool clickCatcherOnly = false;  // no banner
    };

    // Builds the layers on the first call.
    static HudManager& getInstance();
    static void resetForTests();

    // Dims and blocks the screen and opens the banner with "Please wait ...".
    void showWaitingIndicator(WaitingOptions options);
    void showWaitingIndicator() { showWaitingIndicator(WaitingOptions()); }
    void hideWaitingIndicator();
    bool isWaitingIndicatorShown() const { return waitingShown_; }
    // The banner opens after the delay (ms) unless aborted first.
    void scheduleWaitingIndicator(double delay, const std::string& text);
    // Ignored while the waiting indicator is shown.
    void abortWaitingIndicator();
    void showCustomText(const std::string& text);
    void hideCustomText();

    void startContentUpdateProgress();
    // The total is taken when `done` is 1.
    void setContentUpdateProgress(double done, double total);
    void stopContentUpdateProgress();

    // Every bar operation but setHighlightButton does nothing while the bars do not exist. Names
    // are element names; none means both bars (the menu bar, then the status bar).
    void lockHud(const std::vector<std::string>& names = {});
    void unlockHud(const std::vector<std::string>& names = {});
    void showHud(const std::vector<std::string>& names = {});
    void hideHud(const std::vector<std::string>& names = {});
    // True from locking both bars until they are unlocked or rebuilt.
    bool isLocked() const { return locked_; }
    // HUD button ids, for every bar.
    void lockButtons(const std::vector<std::string>& ids);
    void unlockButtons(const std::vector<std::string>& ids);
    void setHighlightButton(const std::vector<std::string>& ids = {});
    void updateBackBtn(std::optional<bool> visible = std::nullopt);
    double getStatusBarHeight() const;
    double getMenuBarHeight() const;
    void receiveObject(const std::string& id, const platform::display::ObjectPtr& object,
                       const std::function<void()>& callback);
    void disablePremiumShop();
    void enablePremiumShop();
    // The status bar's, then the menu bar's update.
    void update();
    // The bar of that element name; nullptr before the bars exist or without the bar factory.
    std::shared_ptr<HudElement> getHudElement(const std::string& name) const;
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
    // The question's ok and close buttons while it is shown.
    platform::display::ObjectPtr exitPopupButton(bool ok) const;

    // The banner's lines as shown (text, custom text, progress), empty while it is hidden.
    std::string bannerText() const;

private:
    HudManager();
    void answerExit(bool leave);

    platform::display::GroupPtr tutorialGroup_;
    platform::display::GroupPtr fxGroup_;
    platform::display::GroupPtr topGroup_;
    // Each named element, or both bars, that exists.
    std::vector<std::shared_ptr<HudElement>> barsNamed(const std::vector<std::string>& names) const;
    void buildBar(const std::string& name, const Value& layout);

    std::map<std::string, platform::display::ObjectPtr> elements_;
    std::map<std::string, std::shared_ptr<HudElement>> bars_;
    bool locked_ = false;

    std::unique_ptr<WaitingIndicator> waiting_;
    bool waitingShown_ = false;
    platform::runtime::Lifetime::Id catcherFade_ = 0;

    std::unique_ptr<ExitQuestion> exitPopup_;
    std::function<void(bool)> exitCallback_;
    qvlib::EventListener boardListener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game
