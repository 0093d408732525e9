#include "ui/screens/sets/new_card_notify_comp.h"

#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace ui::screens::sets {

using platform::runtime::Runtime;

std::shared_ptr<NewCardNotifyComp> NewCardNotifyComp::create(const Options& options) {
    std::shared_ptr<NewCardNotifyComp> banner(new NewCardNotifyComp());
    banner->group_ = platform::display::Group::create(options.parent);
    for (const auto& [key, coordinate] : {std::pair{"x", &banner->group_->x}, std::pair{"y", &banner->group_->y}}) {
        if (const auto value = qvlib::numberField(options.layout, key)) *coordinate = *value;
    }
    const auto line = [&banner](const std::string& text, double top) {
        platform::display::TextOptions options;
        options.text = text;
        options.top = top;
        return platform::display::newText(banner->group_.get(), options);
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

NewCardNotifyComp::~NewCardNotifyComp() { exit(); }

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
    timer_ = Runtime::getInstance().performWithDelay(2 * slideMs + holdMs, [this, to, onDone = std::move(onDone)]() mutable {
        timer_.reset();
        cardCount_ = to;
        showValues();
        if (auto done = std::move(onDone)) done();
    });
}

void NewCardNotifyComp::exit() {
    if (timer_) Runtime::getInstance().cancel(*timer_);
    timer_.reset();
}

}  // namespace ui::screens::sets
