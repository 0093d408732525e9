/*
 * Wraps the construction of the widgets in free functions that give out shared pointers. The
 * editors and the icon list are built by make_shared, with the editors' arguments passed straight
 * through; the native text input comes from its own static create, whose result is handed on as it
 * is.
 */
#include "qvlib/widgets/widgets.h"

namespace qvlib::widgets {

std::shared_ptr<IconListView> newIconListView() { return std::make_shared<IconListView>(); }

std::shared_ptr<StringInput> newStringInput(const std::string& label, const std::string& key, const Value& value,
                                            double x, double y) {
    return std::make_shared<StringInput>(label, key, value, x, y);
}

std::shared_ptr<NumberInput> newNumberInput(const std::string& label, const std::string& key, const Value& value,
                                            double x, double y) {
    return std::make_shared<NumberInput>(label, key, value, x, y);
}

std::shared_ptr<BooleanInput> newBooleanInput(const std::string& label, const std::string& key, const Value& value,
                                              double x, double y) {
    return std::make_shared<BooleanInput>(label, key, value, x, y);
}

std::shared_ptr<NativeAndroidInput> newNativeAndroidInput() { return NativeAndroidInput::create(); }

}  // namespace qvlib::widgets
