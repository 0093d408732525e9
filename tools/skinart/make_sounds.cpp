// Writes a sound for every file of the skin's sound table below the folder given as the first
// argument, at the file's path in the resources ("assets_kestrune/sfx/coin.mp3"), encoded as
// MP3 by lame (the second argument, default "lame" from the PATH). The same table gives the
// same bytes every run.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "audioassets_kestrune.h"
#include "skinart/sound_families.h"
#include "skinart/sound_synth.h"

namespace {

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// 16-bit mono PCM in a WAV container, the form lame reads from a pipe.
std::string wavOf(const std::vector<float>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, skinart::sampleRate, 4);
    putLittleEndian(out, skinart::sampleRate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (float s : samples) {
        const long value = std::lround(static_cast<double>(s) * 32767);
        putLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(std::clamp(value, -32767L, 32767L))), 2);
    }
    return out;
}

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

bool encode(const std::vector<float>& samples, const std::filesystem::path& target, const std::string& lame) {
    const std::string command = quoted(lame) + " --silent -m m -V 4 - " + quoted(target.string());
    FILE* pipe = popen(command.c_str(), "w");
    if (!pipe) return false;
    const std::string wav = wavOf(samples);
    const bool written = std::fwrite(wav.data(), 1, wav.size(), pipe) == wav.size();
    return pclose(pipe) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: make_sounds OUTPUT_FOLDER [LAME]\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::string lame = argc == 3 ? argv[2] : "lame";
    const auto table = skinart::tableFiles(audioassets_kestrune::table());
    const std::vector<std::pair<std::string, bool>> files(table.begin(), table.end());
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            const auto& [file, music] = files[i];
            const auto family = skinart::familyOf(file, music);
            const auto samples = skinart::synthesize(family, std::filesystem::path(file).stem().string());
            const std::filesystem::path target = root / file;
            std::error_code ec;
            std::filesystem::create_directories(target.parent_path(), ec);
            if (ec || !encode(samples, target, lame)) {
                std::cerr << "make_sounds: could not write " << target.string() << " with " << lame << "\n";
                failed = true;
            }
        }
    };
    // Each file depends on its name alone, so the workers' order changes no byte.
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++w) workers.emplace_back(work);
    for (auto& worker : workers) worker.join();
    return failed ? 1 : 0;
}
