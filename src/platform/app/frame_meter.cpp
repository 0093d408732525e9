/*
 * Writes one line of timings for each frame of the main loop. A meter exists only once its file is
 * open, and it owns that file. Each frameStarts call ends the frame before it and notes the
 * figures of the new one, so the last frame's line is written by the destructor before the file is
 * closed.
 */
#include "platform/app/frame_meter.h"

#include <ctime>

#include "platform/log.h"
#include "platform/runtime/process_memory.h"

namespace platform::app {

std::unique_ptr<FrameMeter> FrameMeter::open(const std::string& file) {
    std::FILE* opened = std::fopen(file.c_str(), "w");
    if (!opened) {
        log(LogLevel::error, "app: the frame times cannot be written to " + file);
        return nullptr;
    }
    return std::unique_ptr<FrameMeter>(new FrameMeter(opened));
}

FrameMeter::~FrameMeter() {
    if (started_) writeFrame(threadCpuMs());
    std::fclose(file_);
}

void FrameMeter::frameStarts(double startMs, std::size_t scriptLine) {
    // The first call has no earlier frame to end, so it writes nothing.
    if (started_) writeFrame(threadCpuMs());
    started_ = true;
    startMs_ = startMs;
    scriptLine_ = scriptLine;
    residentKb_ = runtime::residentMemoryBytes() / 1024;
    // The meter's own writing and reading count in no frame.
    startCpuMs_ = threadCpuMs();
}

double FrameMeter::threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void FrameMeter::writeFrame(double endCpuMs) {
    std::fprintf(file_, "%.3f %.3f %zu %lld\n", startMs_, endCpuMs - startCpuMs_, scriptLine_, residentKb_);
}

}  // namespace platform::app
