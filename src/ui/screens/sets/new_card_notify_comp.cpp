#include "ui/screens/sets/new_card_notify_comp.h"

#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace ui::screens::sets {

std::shared_ptr<NewCardNotifyComp> NewCardNotifyComp::create(const Options& options) {
    const auto view = platform::display::Group::create(options.parent);
    const auto banner = view->own(std::shared_ptr<NewCardNotifyComp>(new NewCardNotifyComp()));
    banner->group_ = view;
    banner->lifetime_.bindTo(*view);
    for (const auto& [key, coordinate] : {std::pair{"x", &view->x}, std::pair{"y", &view->y}}) {
        if (const auto value = qvlib::numberField(options.layout, key)) *coordinate = *value;
    }
    const auto line = [&view](const std::string& text, double top) {
        platform::display::TextOptions options;
        options.text = text;
        options.top = top;
        return platform::display::newText(view.get(), options);
    };
    line(_T("Card added to Set:"), 0);
    banner->nameLabel_ = line("", 14);
    banner->progressLabel_ = line("", 28);
    banner->showValues();
    return banner;
}

void NewCardNotifyComp::showValues() {
    nameLabel_->setText(setName_);
    progressLabel_->setText(qvlib::logging::textForm(Value(cardCount_)) + "/" +
                            qvlib::logging::textForm(Value(cardsInSet_)));
}

void NewCardNotifyComp::update(const Value& data) {
    if (!data.is_object()) return;
    if (const Value& name = qvlib::member(data, "setName"); name.is_string()) setName_ = name.get<std::string>();
    if (const auto count = qvlib::numberField(data, "cardsInSet")) cardsInSet_ = *count;
    if (const auto count = qvlib::numberField(data, "cardCount")) cardCount_ = *count;
    showValues();
}

void NewCardNotifyComp::animateProgress(double from, double to, std::function<void()> onDone) {
    exit();
    progress_ = {from, to};
    cardCount_ = from;
    showValues();
    lifetime_.performWithDelay(2 * slideMs + holdMs, *this, &NewCardNotifyComp::endProgress, to, std::move(onDone));
}

void NewCardNotifyComp::endProgress(double to, const std::function<void()>& onDone) {
    cardCount_ = to;
    showValues();
    if (onDone) onDone();
}

void NewCardNotifyComp::exit() { lifetime_.cancelAll(); }

}  // namespace ui::screens::sets
