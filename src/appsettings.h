// The log level that the display layer passes with its log lines.
#pragma once

namespace appsettings {
int logLevel();
}  // namespace appsettings
