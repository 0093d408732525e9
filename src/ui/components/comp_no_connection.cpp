#include "ui/components/comp_no_connection.h"

#include <memory>

namespace ui::components {

namespace {
std::shared_ptr<CompNoConnection>& slot() {
    static std::shared_ptr<CompNoConnection> instance;
    return instance;
}
}  // namespace

CompNoConnection& CompNoConnection::getInstance() {
    if (!slot()) {
        const auto view = platform::display::Group::create();
        view->isVisible = false;
        slot() = view->own(std::shared_ptr<CompNoConnection>(new CompNoConnection()));
        slot()->group_ = view;
    }
    return *slot();
}

void CompNoConnection::resetForTests() { slot().reset(); }

}  // namespace ui::components
