/*
 * Emits the data while `loadPage` is still running, so listeners must subscribe before; after
 * `cleanup` loading does nothing.
 */
#include "qvlib/splashpage/splashpageinterface.h"

#include "qvlib/splashpage/init.h"

namespace qvlib::splashpage {

void SplashPageInterface::loadPage() {
    if (!application_) return;
    splashLog({"SplashPageInterface:loadPage ", application_->getName()});
    emitReceivedData({{"name", application_->getName()}, {"id", application_->getIdentifier()}});
}

}  // namespace qvlib::splashpage
