// The combo box: a vertical drum of 10 faces carrying the caller's ready display objects, one
// element per face, that stops at its first and last element. A new combo box shows element 0:
// its drum starts at the angle of element 0 inside its limits.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "pellux-ui-lib/widgets/drumwidget.h"

namespace pellux::widgets {

// The drum options of DrumRenderer plus the elements (required; at most the first 10 are shown)
// and `elemHeight` (else the first element's height).
struct ComboBoxOptions : WidgetOptions {
    std::vector<ObjectPtr> elems;
};
using ComboBoxOptionsPtr = std::shared_ptr<ComboBoxOptions>;

class ComboBox : public DrumWidget {
public:
    static constexpr int numSlots = 10;

    // `callBack` hears the selected element every frame while the drum moves; `finalCallBack`
    // hears (without the element) that the drum came to rest. Fades the widget in.
    void show(std::function<void(int)> callBack, std::function<void()> finalCallBack = nullptr);
    using DrumWidget::hide;
    void setCallBack(std::function<void(int)> callBack) { model->callBack = std::move(callBack); }
    // Snaps to element k (0-based).
    void setNum(int k) { model->setNum(k); }

private:
    friend std::shared_ptr<ComboBox> createComboBox(ComboBoxOptionsPtr options);
    ComboBox() : DrumWidget(DrumModel::Kind::comboBox) {}
};
using ComboBoxPtr = std::shared_ptr<ComboBox>;

// nullptr (and a log line) without elements.
ComboBoxPtr createComboBox(ComboBoxOptionsPtr options);

}  // namespace pellux::widgets
