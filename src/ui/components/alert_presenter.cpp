/*
 * Draws open alerts one at a time as a modal and reports the player's answer. The Alerts service
 * calls in through two hooks set at install: a new alert leads to showNext(), a closed one to
 * closed(), which tears the modal down and shows the next. A tap or key only calls
 * Alerts::press(); the modal goes away when the close hook comes back. The presenter's view, alert
 * id, button count and held listeners belong together: build() sets them up and close() releases
 * them.
 */
#include "ui/components/alert_presenter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/widgetmanager.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/input/input.h"
#include "platform/native/alerts.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"

namespace ui::components {

namespace {

using platform::display::Group;
using platform::display::GroupPtr;
using platform::display::Stage;
using platform::native::Alert;
using platform::native::AlertId;
using platform::native::Alerts;

constexpr double panelWidth = 260;
constexpr double padding = 14;
constexpr double gap = 10;
constexpr double buttonHeight = 30;
constexpr double buttonGap = 8;
constexpr double titleSize = 15;
constexpr double textSize = 12;
constexpr double labelSize = 13;

// Button numbers start at 1 here, in press() and in the key handling; only the loop over the
// alert's button list starts at 0.
std::string buttonId(std::size_t index) { return "alert_button_" + std::to_string(index); }

// The modal of the alert on display; it keeps itself above everything else on the stage.
class AlertPresenter {
public:
    static AlertPresenter& getInstance() {
        return platform::Singleton<AlertPresenter>::get([] { return new AlertPresenter(); });
    }
    // The key interceptor and frame listener capture this object, so they have to be removed
    // before it goes.
    ~AlertPresenter() { close(); }

    // Shows the oldest open alert unless one is on display.
    void showNext() {
        // A set view_ means an alert is on display. One that opens meanwhile is not lost: closed()
        // calls showNext() again.
        if (view_) return;
        if (const Alert* alert = Alerts::getInstance().oldestOpen()) build(*alert);
    }
    void closed(AlertId id) {
        // An alert can close while it is still waiting its turn; the one on display then stays.
        if (!view_ || id != shown_) return;
        close();
        showNext();
    }

private:
    AlertPresenter() = default;

    void build(const Alert& alert) {
        shown_ = alert.id;
        // The count is kept because the back key and close() need it after build() has returned
        // and the alert reference is gone.
        buttons_ = alert.buttons.size();
        auto& stage = Stage::getInstance();
        view_ = Group::create(&stage.root());

        // The dimmed screen covers the letterbox bands too and takes every touch.
        auto dim = platform::display::newRect(view_.get(), stage.screenOriginX(), stage.screenOriginY(),
                                              stage.viewableContentWidth(), stage.viewableContentHeight());
        dim->setFillColor(0, 0, 0, 0.55f);
        dim->isHitTestable = true;
        dim->addTouchListener([](const platform::display::TouchEvent&) { return true; });

        // 260 less 14 on either side leaves 232 for text and buttons.
        const double inner = panelWidth - 2 * padding;
        auto panel = Group::create(view_.get());
        // Created before the texts and buttons so that it lies behind them. The height of 10 is
        // provisional; the real one is known only after the rows are laid out.
        auto frame = platform::display::newRoundedRect(panel.get(), 0, 0, panelWidth, 10, 10);
        frame->setFillColor(0.12f, 0.14f, 0.2f, 0.97f);
        frame->setStrokeColor(0.78f, 0.8f, 0.86f);
        frame->stroke.width = 1.5;

        // The running top edge of the next row, measured from the panel's top; at the end it
        // becomes the panel's height.
        double y = padding;
        const auto addText = [&](const std::string& text, const char* font, double size, float shade) {
            // An empty or blank title or text takes up neither a row nor a gap.
            if (text.find_first_not_of(' ') == std::string::npos) return;
            auto line = platform::display::newText(panel.get(), {.text = text, .left = padding, .top = y,
                                                                 .width = inner, .font = font, .fontSize = size,
                                                                 .align = platform::draw::TextAlign::center});
            line->setFillColor(shade, shade, shade);
            y += line->height() + gap;
        };
        addText(alert.title, platform::draw::systemBoldFont, titleSize, 1);
        addText(alert.text, platform::draw::systemFont, textSize, 0.86f);

        // Two buttons stand side by side, more stand one under the other.
        const bool inRow = alert.buttons.size() <= 2;
        // Two buttons get (232 - 8) / 2 = 112 each, a single one the full 232.
        const double width =
            inRow ? (inner - buttonGap * (static_cast<double>(alert.buttons.size()) - 1)) / alert.buttons.size() : inner;
        for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
            // Two buttons start at 14 and 14 + 112 + 8 = 134, so the second ends at 246, one
            // padding short of the panel's edge.
            const double left = inRow ? padding + static_cast<double>(i) * (width + buttonGap) : padding;
            addButton(*panel, alert.buttons[i], i + 1, left, y, width);
            if (!inRow) y += buttonHeight + buttonGap;
        }
        // A row has not moved y yet, so its height and the bottom padding are added here. A column
        // has already added a gap after its last button, which is taken back: three buttons add 3
        // * 38 + 14 - 8 = 120. Without buttons only the padding is added.
        y += inRow && !alert.buttons.empty() ? buttonHeight + padding : padding - (inRow ? 0 : buttonGap);

        frame->setSize(panelWidth, y);
        // The frame is placed by its centre, so half its size puts its top left corner on the
        // panel's origin, from which the rows are measured.
        frame->x = panelWidth / 2;
        frame->y = y / 2;
        panel->x = (Stage::contentWidth - panelWidth) / 2;
        panel->y = (Stage::contentHeight - y) / 2;

        const auto keys = platform::input::Input::getInstance().addKeyInterceptor(
            [this](const platform::input::KeyEvent& event) { return key(event); });
        // Held in lifetime_ so that close() can cancel it along with the frame listener.
        lifetime_.hold([keys] { platform::input::Input::getInstance().removeKeyInterceptor(keys); });
        // Screens, the HUD and fades that come later are put on top of the stage; the modal goes
        // back above them each frame while it shows.
        const auto frameListener = platform::runtime::Runtime::getInstance().addFrameListener([this] { keepOnTop(); });
        lifetime_.hold([frameListener] { platform::runtime::Runtime::getInstance().removeFrameListener(frameListener); });
    }

    void addButton(Group& panel, const std::string& label, std::size_t index, double left, double top, double width) {
        auto button = Group::create(&panel);
        auto face = platform::display::newRoundedRect(button.get(), left, top, width, buttonHeight, 6);
        // The first button is the default, the one Enter presses, and gets the brighter blue.
        if (index == 1) face->setFillColor(0.22f, 0.47f, 0.82f);
        else face->setFillColor(0.32f, 0.36f, 0.46f);
        auto text = platform::display::newText(button.get(), {.text = label, .left = left, .top = top + 7,
                                                              .width = width, .font = platform::draw::systemBoldFont,
                                                              .fontSize = labelSize,
                                                              .align = platform::draw::TextAlign::center});
        text->setFillColor(1, 1, 1);
        face->addTapListener([this, index](const platform::display::TapEvent&) {
            press(index);
            return true;
        });
        game::WidgetManager::getInstance().registerWidget(buttonId(index), face);
    }

    // Every key is the modal's while it shows; the answer goes with the key's release.
    bool key(const platform::input::KeyEvent& event) {
        // Other phases are swallowed without an answer, so holding a key down does not press
        // anything.
        if (event.phase == "up") {
            if (event.keyName == "enter") press(1);
            else if (event.keyName == "back") press(buttons_);
        }
        return true;
    }

    void press(std::size_t index) {
        // The back key passes the button count, which is 0 for an alert without buttons; such a
        // press is dropped.
        if (index >= 1) Alerts::getInstance().press(shown_, static_cast<int>(index));
    }

    void keepOnTop() {
        const Group* parent = view_ ? view_->parent() : nullptr;
        // Raised only when something else is last among the siblings, so most frames change
        // nothing.
        if (parent && parent->children().back() != view_) view_->toFront();
    }

    void close() {
        // Cancelled first, so that neither a key nor a frame callback can reach a modal being
        // taken down.
        lifetime_.cancelAll();
        if (view_) {
            // The destructor comes through here too, when there may be no widget manager left;
            // then there is nothing to unregister.
            if (auto* widgets = platform::Singleton<game::WidgetManager>::find()) {
                for (std::size_t i = 1; i <= buttons_; ++i) widgets->unregisterWidget(buttonId(i));
            }
            view_->removeSelf();
            view_.reset();
        }
        // Reset last, because the loop above needs the count to rebuild the button ids.
        buttons_ = 0;
    }

    GroupPtr view_;
    AlertId shown_ = 0;
    std::size_t buttons_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace

void installAlertPresenter() {
    auto& alerts = Alerts::getInstance();
    // The alert passed in is not used: showNext() picks the oldest open one itself, which keeps
    // the order.
    alerts.setPresenter([](const Alert&) { AlertPresenter::getInstance().showNext(); });
    alerts.setCloseListener([](AlertId id) {
        if (auto* presenter = platform::Singleton<AlertPresenter>::find()) presenter->closed(id);
    });
    // Alerts opened before the install show now.
    AlertPresenter::getInstance().showNext();
}

}  // namespace ui::components
