// The audio engine in tests: started on a sound table and loaded, with every effect the platform
// layer started since then readable by its sound id.
#pragma once

#include <string>
#include <vector>

#include "qvlib/value.h"

namespace support {

// Starts a fresh engine on the table and loads it, every file lasting 30 s; without a table, on
// the skin's own.
void startAudioEngine(const qvlib::Value& table = qvlib::Value());
// The effects started since `startAudioEngine`, in order, named by their file without folder and
// extension (the skin's effects are named like their sound ids).
std::vector<std::string> playedEffects();

}  // namespace support
