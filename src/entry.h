// The entry of the game: hands the launch arguments to the lifecycle manager and starts it.
// Called once by the program's main after the runtime is set up.
#pragma once

namespace entry {
void run();
}  // namespace entry
