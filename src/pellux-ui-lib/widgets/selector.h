// The selector: a horizontal drum of 6 faces that turns without end, each face showing the
// image of one selection entry, and that can clamp a composed value between a minimum and a
// maximum.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "pellux-ui-lib/widgets/drumwidget.h"

namespace pellux::widgets {

class Selector : public DrumWidget {
public:
    static constexpr int numElems = 6;

    // Both callbacks get no arguments; the value is read with `getValue` or `getId`. Once the
    // drum comes to rest it snaps to its value, then `finalCallBack` runs. Fades the widget in.
    void show(std::function<void()> callBack, std::function<void()> finalCallBack = nullptr);
    using DrumWidget::hide;
    // The selected face, 0..5.
    int getValue() const { return model->selected(); }
    // The `id` of the selection entry on the selected face; null when that face has none.
    Value getId() const;
    void setValue(int k) { model->setNum(k); }
    void setMin(double value) { min_ = value; }
    void setMax(double value) { max_ = value; }
    // `value` modulo 10 to the power of the option `numSlots` (when given), raised to the
    // minimum and then lowered to the maximum, when set.
    double getFinalValue(double value) const;

private:
    friend std::shared_ptr<Selector> createSelector(OptionsPtr options);
    Selector() : DrumWidget(DrumModel::Kind::selector) {}

    Value ids_ = Value::array();
    std::optional<double> min_;
    std::optional<double> max_;
};
using SelectorPtr = std::shared_ptr<Selector>;

// Options: the drum options of DrumRenderer, `selection` (required: a list of {id, src}, the
// first six on the faces), `elemHeight` (else the height of the image whose id is 1) and
// `numSlots`. nullptr (and a log line) without a selection.
SelectorPtr createSelector(OptionsPtr options);

}  // namespace pellux::widgets
