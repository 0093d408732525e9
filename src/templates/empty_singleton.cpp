/*
 * Leaves creation to `platform::Singleton`, passing a lambda that can reach the private
 * constructor.
 */
#include "templates/empty_singleton.h"

#include "platform/singleton.h"

namespace templates {

EmptySingleton& EmptySingleton::getInstance() {
    return platform::Singleton<EmptySingleton>::get([] { return new EmptySingleton(); });
}

}  // namespace templates
