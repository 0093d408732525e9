#include "appsettings.h"

namespace appsettings {
int logLevel() { return 5; }
}  // namespace appsettings
