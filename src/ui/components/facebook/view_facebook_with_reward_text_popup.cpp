#include "ui/components/facebook/view_facebook_with_reward_text_popup.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "ui/components/small/label_parts.h"
#include "util/util.h"

namespace ui::components::facebook {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

// The two columns stand this far either side of the centre; with the reward frame on the left,
// the 145-point text on the right and the margins that keep them off the frame's rim they stay
// within the popup frame's widest.
constexpr double columnX = 66;
constexpr double rimMargin = 8;
constexpr double rewardImageY = -20;
constexpr double rewardTextY = 45;
constexpr double buttonY = 51;
constexpr double rewardFrameWidth = 120;
constexpr double rewardFrameHeight = 46;
constexpr double rewardFontSize = 18;
constexpr double rightFontSize = 15;
constexpr double headerFontSize = 18;

Value box(double x, double y, double width, double height) {
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"alignment", "center"}};
}

void placeRewardImage(const WidgetPtr& content, const std::string& name) {
    if (name.empty()) return;
    auto& remote = server::RemoteAssetManager::getInstance();
    if (remote.describe(name)) {
        if (const auto image = remote.loadImage(name)) {
            content->insert(image);
            image->x = -columnX;
            image->y = rewardImageY;
        }
        return;
    }
    WidgetOptions options;
    options.parent = content;
    options.data = {{"layout", box(-columnX, rewardImageY, 0, 0)}, {"img", name}};
    factory::uifactory2::createImage(options);
}

}  // namespace

Value colourOr(const Value& colour, const Value& fallback) {
    return colour.is_object() && colour.contains("r") ? colour : fallback;
}

Value paletteColour(const char* name) { return pellux::common::Styles::getInstance().colors().value(name, Value()); }

Value rewardTextColour(const Value& rewardInfo) {
    const Value& textColor = qvlib::member(rewardInfo, "textColor");
    return textColor.is_null() ? qvlib::member(rewardInfo, "color") : textColor;
}

std::shared_ptr<ViewFacebookWithRewardTextPopup> ViewFacebookWithRewardTextPopup::create(const Create& create) {
    auto made = std::make_shared<ViewFacebookWithRewardTextPopup>();
    const WidgetPtr content = made->buildContent(create);
    popups::CompDynamicDefaultPopup::Options options;
    options.headerTxt = create.header.txt;
    options.headerTxtColor = colourOr(create.header.txtColor, paletteColour("facebook"));
    options.headerFontSize = create.header.fontSize.value_or(headerFontSize);
    options.content = content;
    options.paddingContent = {.left = rimMargin, .right = rimMargin};
    options.showCloseXBtn = true;
    options.closeXBtnCallback = create.closeXBtnCallback;
    options.clickCatcherCallback = create.clickCatcherCallback ? create.clickCatcherCallback : [] {};
    return onFrame(std::move(made), create.layout, create.parent, options);
}

WidgetPtr ViewFacebookWithRewardTextPopup::buildContent(const Create& create) {
    auto holder = std::make_shared<WidgetOptions>();
    holder->data = {{"layout", box(0, 0, 0, 0)}};
    const auto content = pellux::widgets::createContainer(holder);
    if (!content) return nullptr;
    placeRewardImage(content, create.rewardImg);
    WidgetOptions border;
    border.parent = content;
    border.data = {{"layout", box(-columnX, rewardTextY, rewardFrameWidth, rewardFrameHeight)}};
    const WidgetPtr rewardFrame = factory::uifactory2::createSlicedBorder(border);
    small::ViewTextWithBorder::Options rewardText{.text = {.txt = create.rewardTxt.txt,
                                                           .txtColor = colourOr(create.rewardTxt.txtColor, paletteColour("white")),
                                                           .fontSize = create.rewardTxt.fontSize.value_or(rewardFontSize)}};
    if (rewardFrame) rewardText.backgroundImg = rewardFrame;
    rewardText_ = small::ViewTextWithBorder::create(
        {.layout = box(-columnX, rewardTextY, 0, 0), .parent = content, .options = rewardText});

    WidgetOptions label;
    label.parent = content;
    label.data = {{"layout", "viewFacebookPopup.textRightLbl"},
                  {"txt", create.textRight.txt},
                  {"txtColor", colourOr(create.textRight.txtColor, paletteColour("white"))},
                  {"fontSize", create.textRight.fontSize.value_or(rightFontSize)},
                  {"fitText", true}};
    if (const auto text = factory::uifactory2::createLabel(label)) text->x += columnX;

    WidgetOptions button;
    button.parent = content;
    button.data = {{"layout", box(columnX, buttonY, 0, 0)}, {"txt", create.faceBookBtn.txt}};
    button.cb = [callback = create.faceBookBtn.callback](WidgetOptions&) {
        if (const auto call = callback) call();
    };
    button_ = factory::uifactory2::createLongOvalButton(button).get<widgets::DefaultButton>();
    return content;
}

}  // namespace ui::components::facebook
