/*
 * Measures frames by putting its own frame runner into the driver while a play function runs.
 * Every Driver::Frame then reaches RunFrame, which simulates, draws and ends the frame, timing
 * drawing apart from the rest and taking file writing out of the simulation's share. The samples
 * gather in the meter until Figures reduces them to JSON.
 */
#include "drive/bench.h"

#include "drive/allocation_counter.h"
#include "engine/platform/files.h"
#include "engine/render/renderer.h"

#include <nlohmann/json.hpp>

#include <sys/resource.h>

#include <numeric>

namespace Drive {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Sorts its own copy, so the caller's samples keep their order. The index is rounded down: 200
// values at 0.99 give 197.01, hence element 197. The list must not be empty; Figures makes sure of
// that first, as each frame adds to both lists.
double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Linux gives this peak in kilobytes, and for the whole life of the process, not just the measured
// frames.
long PeakMemoryMegabytes() {
    constexpr long KILOBYTES_A_MEGABYTE = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / KILOBYTES_A_MEGABYTE;
}

// Runs the driver's frames, measured, for as long as it lives.
class FrameMeter {
public:
    explicit FrameMeter(Driver& driver) : _driver(driver) {
        _driver.SetFrameRunner([this] { RunFrame(); });
    }
    // Runs when play throws as well, so the driver is never left with a runner that points to a
    // dead meter.
    ~FrameMeter() { _driver.SetFrameRunner(nullptr); }
    // The runner holds this object's address, so the meter must not be copied.
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    Json Figures() const {
        if (_simMs.empty())
            throw DriveError("no frame was run");
        const auto frames = static_cast<double>(_simMs.size());
        return {{"frames", _simMs.size()},
                {"sim_ms_mean", std::accumulate(_simMs.begin(), _simMs.end(), 0.0) / frames},
                {"sim_ms_p99", Percentile(_simMs, 0.99)},
                {"sim_ms_max", std::ranges::max(_simMs)},
                {"save_ms_max", _saveMsMax},
                {"draw_ms_median", Percentile(_drawMs, 0.5)},
                {"draw_calls_max", _peak.drawCalls},
                {"triangles_max", _peak.triangles},
                {"sim_allocations_per_frame", static_cast<double>(_allocations) / frames},
                {"memory_mb_peak", PeakMemoryMegabytes()}};
    }

private:
    template <class Part>
    Clock::duration Simulated(Part part) {
        // The counter is read outside the timed span, so reading it adds nothing to the time.
        const std::uint64_t allocationsBefore = AllocationCount();
        const Clock::time_point start = Clock::now();
        part();
        const Clock::duration elapsed = Clock::now() - start;
        _allocations += AllocationCount() - allocationsBefore;
        return elapsed;
    }

    void Draw() {
        const Clock::time_point start = Clock::now();
        Renderer& renderer = _driver.Runtime().Draw();
        renderer.Finish();
        _drawMs.push_back(Milliseconds(Clock::now() - start));
        _peak.drawCalls = std::max(_peak.drawCalls, renderer.Stats().drawCalls);
        _peak.triangles = std::max(_peak.triangles, renderer.Stats().triangles);
    }

    void RunFrame() {
        Runtime& runtime = _driver.Runtime();
        const Clock::duration writingBefore = Files::TimeSpentWriting();
        Clock::duration simulating = Simulated([&] { runtime.Simulate(Runtime::FIXED_STEP); });
        Draw();
        simulating += Simulated([&] { runtime.EndFrame(); });

        // With 9 ms of simulating, 6 of them spent writing, the frame counts as 3 ms of simulation
        // and 6 ms of saving.
        const Clock::duration writing = Files::TimeSpentWriting() - writingBefore;
        _simMs.push_back(Milliseconds(simulating - writing));
        _saveMsMax = std::max(_saveMsMax, Milliseconds(writing));
    }

    Driver& _driver;
    std::vector<double> _simMs;
    std::vector<double> _drawMs;
    double _saveMsMax = 0;
    FrameStats _peak;
    std::uint64_t _allocations = 0;
};

} // namespace

Json Bench(Driver& driver, const std::function<void()>& play) {
    const FrameMeter meter(driver);
    play();
    return meter.Figures();
}

} // namespace Drive
