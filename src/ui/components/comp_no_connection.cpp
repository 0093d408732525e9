#include "ui/components/comp_no_connection.h"

#include <memory>

namespace ui::components {

namespace {
std::unique_ptr<CompNoConnection>& slot() {
    static std::unique_ptr<CompNoConnection> instance;
    return instance;
}
}  // namespace

CompNoConnection& CompNoConnection::getInstance() {
    if (!slot()) slot().reset(new CompNoConnection());
    return *slot();
}

void CompNoConnection::resetForTests() { slot().reset(); }

CompNoConnection::CompNoConnection() : group_(platform::display::Group::create()) { group_->isVisible = false; }

}  // namespace ui::components
