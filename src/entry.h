// The entry of the game: registers the screen modules, hands the launch arguments to the
// lifecycle manager and starts it; the screens asked for with --open follow the home screen.
// Called once by the program's main after the runtime is set up.
#pragma once

namespace entry {
void run();
// Registers the screen modules and prints the path of each, one a line, in order.
void listScreens();
}  // namespace entry
