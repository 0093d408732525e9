// The main loop's frame meter (--frame-times FILE): one line a frame of the loop, for a benchmark
// to read the ticks a player feels:
//
//   <start> <cpu> <line> <resident>
//
// the frame's start in milliseconds after the run started, the main thread's processor time from
// that start to the next frame's start in milliseconds (the frame's work, the timers and network
// completions handled while it waited, not the waiting), the line of the input script's step that
// was due next when the frame started (0 without a script or once every step ran) and the
// process's resident memory in KB then. The lines go to the file as the frames end.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace platform::app {

class FrameMeter {
public:
    // The meter writing to the file; null (logged) when the file cannot be written.
    static std::unique_ptr<FrameMeter> open(const std::string& file);
    ~FrameMeter();

    // A frame starts: the frame before it ends here and its line is written.
    void frameStarts(double startMs, std::size_t scriptLine);

    // The processor time the calling thread has used, in milliseconds.
    static double threadCpuMs();

private:
    explicit FrameMeter(std::FILE* file) : file_(file) {}
    void writeFrame(double endCpuMs);

    std::FILE* file_;
    bool started_ = false;
    double startMs_ = 0;
    double startCpuMs_ = 0;
    std::size_t scriptLine_ = 0;
    long long residentKb_ = 0;
};

}  // namespace platform::app
