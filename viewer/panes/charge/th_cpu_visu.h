#pragma once
// The processor-load watch of the viewer: about ten times a second it publishes the load of the
// viewer's process and of the whole system, on which the decode and playback threads shed work.
#include <atomic>

#include "platform/clock.h"
#include "viewer/panes/charge/charge_cpu.h"
#include "viewer/panes/thread_visu.h"

// Percent, written by Th_Cpu_Visu alone, read by any thread.
extern std::atomic<double> ChargeProcessus;
extern std::atomic<double> ChargeSysteme;

class Th_Cpu_Visu : public ThreadVisu {
public:
    // The wait before each of the two samples.
    static constexpr int64_t AttenteMs = 50;

    explicit Th_Cpu_Visu(bool createSuspended, SourcesCpu& sources = SourcesCpuSysteme(),
                         zr8::Clock& horloge = zr8::clock());
    ~Th_Cpu_Visu() override;

protected:
    void Execute() override;

private:
    ChargeCpu charge_;
    zr8::Clock& horloge_;
};
