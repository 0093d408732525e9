/*
 * Builds a drum from the first entries of a selection list and translates its resting face back
 * into an entry id. `createSelector` fills the images and ids in step, so one face index serves
 * both. `show` wraps the caller's argument-free callbacks for the drum model. `getFinalValue`
 * works apart from the drum, on a number the caller has composed.
 */
#include "pellux-ui-lib/widgets/selector.h"

#include <cmath>

#include "pellux-ui-lib/common/assets.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/random.h"
#include "qvlib/valuefields.h"

namespace pellux::widgets {

void Selector::show(std::function<void()> callBack, std::function<void()> finalCallBack) {
    model->callBack = [callBack = std::move(callBack)](int) {
        if (callBack) callBack();
    };
    model->finalCallBack = [this, finalCallBack = std::move(finalCallBack)](int) {
        setValue(getValue());
        if (finalCallBack) finalCallBack();
    };
    DrumWidget::show();
}

Value Selector::getId() const {
    // A negative face becomes a huge unsigned number here, so it too yields null instead of
    // reading outside the list.
    const auto face = static_cast<std::size_t>(getValue());
    return face < ids_.size() ? ids_[face] : Value();
}

double Selector::getFinalValue(double value) const {
    // With `numSlots` 2, 345 becomes 45; `fmod` keeps the sign, so -345 becomes -45. The limits
    // apply afterwards: a minimum of 50 lifts 45 to 50.
    if (const auto digits = qvlib::numberField(initOptions->data, "numSlots"))
        value = std::fmod(value, std::pow(10.0, *digits));
    if (min_ && value < *min_) value = *min_;
    // Tested last, so the maximum wins should the minimum be larger.
    if (max_ && value > *max_) value = *max_;
    return value;
}

SelectorPtr createSelector(OptionsPtr options) {
    auto& log = qvlib::logging::log();
    const Value& selection = options ? qvlib::member(options->data, "selection") : Value();
    if (!selection.is_array() || selection.empty()) {
        log.err("selector: the option selection must list at least one {id, src}");
        return nullptr;
    }
    SelectorPtr selector(new Selector());
    std::optional<double> idOneHeight;
    for (const Value& entry : selection) {
        // Entries past the sixth are ignored, and their images are not requested.
        if (selector->faceObjects.size() == Selector::numElems) break;
        auto image = common::Assets::getInstance().getImage(qvlib::stringField(entry, "src"));
        if (qvlib::member(entry, "id") == Value(1)) idOneHeight = image->height();
        selector->faceObjects.push_back(image);
        selector->ids_.push_back(qvlib::member(entry, "id"));
    }
    try {
        // The tiles start at a random place so that two selectors side by side differ.
        selector->build(options, Selector::numElems, Selector::numElems,
                        idOneHeight.value_or(selector->faceObjects.front()->height()),
                        static_cast<double>(qvlib::utils::randomInt(0, 100)));
    } catch (const WidgetError& error) {
        log.err(error.what());
        selector->removeSelf();
        return nullptr;
    }
    return selector;
}

}  // namespace pellux::widgets
