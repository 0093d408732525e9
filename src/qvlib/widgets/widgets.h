// The constructor table of the framework's small widgets: the three editors (each built for one
// named value with its label's top left corner at (x, y)), the icon list and the native text input.
#pragma once

#include <memory>
#include <string>

#include "qvlib/value.h"
#include "qvlib/widgets/booleaninput.h"
#include "qvlib/widgets/iconlistview.h"
#include "qvlib/widgets/nativeandroidinput.h"
#include "qvlib/widgets/numberinput.h"
#include "qvlib/widgets/stringinput.h"

namespace qvlib::widgets {

std::shared_ptr<IconListView> newIconListView();
std::shared_ptr<StringInput> newStringInput(const std::string& label, const std::string& key, const Value& value,
                                            double x, double y);
std::shared_ptr<NumberInput> newNumberInput(const std::string& label, const std::string& key, const Value& value,
                                            double x, double y);
std::shared_ptr<BooleanInput> newBooleanInput(const std::string& label, const std::string& key, const Value& value,
                                              double x, double y);
std::shared_ptr<NativeAndroidInput> newNativeAndroidInput();

}  // namespace qvlib::widgets
