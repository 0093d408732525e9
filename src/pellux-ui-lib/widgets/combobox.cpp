/*
 * Builds a drum from the caller's display objects and stands it at element 0, or logs and returns
 * nullptr when there is no first element or the build fails.
 */
#include "pellux-ui-lib/widgets/combobox.h"

#include <algorithm>

#include "qvlib/logging/logger.h"

namespace pellux::widgets {

void ComboBox::show(std::function<void(int)> callBack, std::function<void()> finalCallBack) {
    model->callBack = std::move(callBack);
    // The model passes the face to its final callback; this wrapper drops it and also accepts an
    // empty function.
    model->finalCallBack = [finalCallBack = std::move(finalCallBack)](int) {
        if (finalCallBack) finalCallBack();
    };
    DrumWidget::show();
}

ComboBoxPtr createComboBox(ComboBoxOptionsPtr options) {
    auto& log = qvlib::logging::log();
    if (!options || options->elems.empty() || !options->elems.front()) {
        log.err("combobox: the option elems must hold at least one element");
        return nullptr;
    }
    ComboBoxPtr box(new ComboBox());
    const auto count = std::min<std::size_t>(options->elems.size(), ComboBox::numSlots);
    // Filled before build, because the renderer's init puts these objects into the slot group.
    box->faceObjects.assign(options->elems.begin(), options->elems.begin() + static_cast<std::ptrdiff_t>(count));
    const double firstHeight = options->elems.front()->height();
    try {
        // The first tile starts far above and comes into range by one wrap per layout pass.
        box->build(options, ComboBox::numSlots, static_cast<int>(count), firstHeight, -1000);
    } catch (const WidgetError& error) {
        log.err(error.what());
        box->removeSelf();
        return nullptr;
    }
    // A new model stands at angle 0, below the lower limit: 3 elements on 10 slots allow 288° to
    // 360°. Left there, the first frame would clamp it to the lower limit and show the last
    // element.
    box->model->actualAngle = box->model->upperLimit();
    box->model->layOut();
    box->render();
    return box;
}

}  // namespace pellux::widgets
