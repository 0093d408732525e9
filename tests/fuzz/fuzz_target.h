// A fuzz target is a function of one input's bytes that must neither crash nor trip a sanitizer.
// Built by scripts/fuzz (clang, libFuzzer) with GAME_LIBFUZZER defined, the program's one target
// becomes libFuzzer's entry point; built into the test program, each target registers under its
// name and the corpus regression runs it on every committed input of tests/fuzz/<name>/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace fuzz {

using Target = void (*)(std::string_view input);

bool registerTarget(const std::string& name, Target target);
const std::map<std::string, Target>& targets();

// The fresh process state a target starts from and leaves behind, with the log discarded (the
// inputs are meant to be bad, and writing their complaints would only slow the fuzzer down).
void freshProcess();

}  // namespace fuzz

#ifdef GAME_LIBFUZZER
#define FUZZ_TARGET(name)                                                                     \
    static void fuzzTarget_##name(std::string_view input);                                   \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {       \
        fuzzTarget_##name(std::string_view(reinterpret_cast<const char*>(data), size));      \
        return 0;                                                                             \
    }                                                                                         \
    static void fuzzTarget_##name(std::string_view input)
#else
#define FUZZ_TARGET(name)                                                                     \
    static void fuzzTarget_##name(std::string_view input);                                   \
    [[maybe_unused]] static const bool fuzzRegistered_##name =                                \
        ::fuzz::registerTarget(#name, &fuzzTarget_##name);                                    \
    static void fuzzTarget_##name(std::string_view input)
#endif
