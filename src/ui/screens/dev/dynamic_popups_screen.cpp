/*
 * Builds four popup frames from a table of options and lays them out in the quarters of the
 * screen. build() does all the work: it makes the content widgets inside a temporary holder,
 * describes each sample, then creates, places and shrinks the frames one by one. The buttons given
 * a callback here report through logPress.
 */
#include "ui/screens/dev/dynamic_popups_screen.h"

#include <string>

#include "factory/uifactory2.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "ui/components/small/view_text_with_border.h"

namespace ui::screens::dev {

namespace {

using components::popups::CompDynamicDefaultPopup;
using platform::display::Stage;

// Applied to the finished frame's view, so each popup still works out its layout at full size and
// only the result is shrunk.
constexpr double frameScale = 0.5;

// The text is captured by value because the callback runs long after the caller's string is gone.
std::function<void()> logPress(const std::string& what) {
    return [what] { qvlib::logging::getLogger("DEV").info("dynamic popups screen: " + what + " pressed"); };
}

// A plain coloured block standing in for a popup's own content.
pellux::widgets::WidgetPtr block(const pellux::widgets::WidgetPtr& parent, double width, double height) {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->parent = parent;
    options->data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}}};
    const auto holder = pellux::widgets::createContainer(options);
    if (!holder) return nullptr;
    // The rectangle is placed by its corner, so it starts at minus half its size to be centred on
    // the holder's origin: a width of 240 runs from -120 to 120.
    const auto rect = platform::display::newRect(holder.get(), -width / 2, -height / 2, width, height);
    rect->setFillColor(0.25f, 0.45f, 0.7f);
    return holder;
}

// A count on the reward frame, shrunk to 120 × 60.
pellux::widgets::WidgetPtr borderedText(const pellux::widgets::WidgetPtr& parent, const std::string& text) {
    pellux::widgets::WidgetOptions frame;
    frame.parent = parent;
    frame.data = {{"layout", {{"x", 0}, {"y", 0}, {"width", 120}, {"height", 60}, {"alignment", "center"}}},
                  {"img", "assets/gfx/hud/popupframe/rewardframe/reward_frame_big.png"}};
    components::small::ViewTextWithBorder::Create options;
    options.parent = parent;
    options.options.text.txt = text;
    options.options.text.fontSize = 16;
    // The image is created first and passed in as a finished widget; ViewTextWithBorder gets the
    // frame through its options and the text through `text`.
    options.options.backgroundImg = factory::uifactory2::createImage(frame);
    const auto view = components::small::ViewTextWithBorder::create(options);
    return view ? view->getViewObject() : nullptr;
}

}  // namespace

std::shared_ptr<DynamicPopupsScreen> DynamicPopupsScreen::create() {
    auto screen = std::make_shared<DynamicPopupsScreen>();
    screen->build();
    return screen;
}

void DynamicPopupsScreen::build() {
    const auto view = getView();
    auto background = platform::display::newRect(view.get(), -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.12f, 0.12f, 0.16f);
    auto title = qvlib::display::newTextFixed(view.get(), "Dynamic popups", 0, 0, std::nullopt, std::nullopt, "", 16, "center");
    title->y = -225;

    // The content widgets start in a holder of their own; each frame moves its content in.
    auto holderOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    holderOptions->parent = view;
    // Must come before the table below, whose initialisers already create widgets inside it.
    const auto holder = pellux::widgets::createContainer(holderOptions);

    // Creating this table has side effects, as each `content` is a real widget under the holder.
    // Options not named keep their defaults. The last sample shows a close X without a callback
    // from this screen, so pressing it logs nothing here.
    const std::vector<CompDynamicDefaultPopup::Options> samples = {
        {.headerTxt = "Header and buttons",
         .content = block(holder, 240, 120),
         .buttons = {{"Ok", logPress("Ok")}, {"Cancel", logPress("Cancel")}},
         .paddingContent = {.top = 10, .bottom = 10},
         .paddingButtons = {.bottom = 30},
         .showCloseXBtn = true,
         .closeXBtnCallback = logPress("close X")},
        {.headerTxt = "Header strip",
         .enableHeaderBorder = true,
         .content = holder ? borderedText(holder, "x 12") : nullptr,
         .paddingContent = {.top = 20, .bottom = 20}},
        {.header = false,
         .content = block(holder, 200, 160),
         .buttons = {{"Continue", logPress("Continue")}},
         .paddingContent = {.top = 20, .bottom = 10},
         .paddingButtons = {.bottom = 30},
         .enableFullBackground = true},
        {.headerTxt = "Capped width",
         .content = block(holder, 340, 80),
         .paddingContent = {.top = 10, .bottom = 10},
         .showCloseXBtn = true},
    };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Even indices go left and the first two go up, so index 2 lands at minus a quarter of the
        // width and plus a quarter of the height, the lower left.
        const double x = (i % 2 == 0 ? -1 : 1) * Stage::contentWidth / 4;
        const double y = (i < 2 ? -1 : 1) * Stage::contentHeight / 4;
        const auto frame = CompDynamicDefaultPopup::create(
            {.layout = Value{{"x", 0}, {"y", 0}, {"alignment", "center"}},
             .parent = view,
             .transparentClickCatcher = true,
             .options = samples[i]});
        // A frame that can't be built leaves its quarter empty and the others keep their places,
        // since the position comes from i. frames_ may then hold fewer entries than there are
        // samples.
        if (!frame || !frame->getViewObject()) continue;
        frame->getViewObject()->x = x;
        frame->getViewObject()->y = y;
        frame->getViewObject()->xScale = frame->getViewObject()->yScale = frameScale;
        // frames_ stores weak pointers, so it doesn't keep a popup alive after this loop; users of
        // frames() must lock each entry and check it.
        frames_.push_back(frame);
    }
}

}  // namespace ui::screens::dev
