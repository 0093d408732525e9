#include "ui/components/comp_no_connection.h"
#include "platform/singleton.h"

#include <memory>

namespace ui::components {

namespace {
using Slot = platform::Singleton<CompNoConnection>;
}  // namespace

CompNoConnection& CompNoConnection::getInstance() {
    return Slot::get([] { return new CompNoConnection(); });
}

void CompNoConnection::resetForTests() { Slot::reset(); }

CompNoConnection::CompNoConnection() : group_(platform::display::Group::create()) { group_->isVisible = false; }

}  // namespace ui::components
