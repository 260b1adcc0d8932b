#pragma once
// A viewer thread that, for now, only waits for its end: its loop ends on its own stop byte or
// on the global stop byte FinApplication, read under the main lock. Created running unless
// createSuspended. Every viewer thread alive is known, so that raising FinApplication wakes them
// all from their waits (ReveilleTous).
#include <cstdint>

#include "platform/thread.h"

class ThreadVisu : public zr8::WorkerThread {
public:
    // How often the loop looks at the stop bytes.
    static constexpr int64_t PeriodeMs = 20;

    ThreadVisu();
    ~ThreadVisu() override;
    // Wakes every viewer thread alive from its wait: called once FinApplication is raised.
    static void ReveilleTous();

protected:
    // Names the thread (the thread sets name theirs before starting them suspended), then
    // starts it unless createSuspended.
    void Demarre(bool createSuspended, const char* nom = "");
    void Execute() override;
    // True once the thread's own stop byte or FinApplication is set.
    bool ArretDemande() const;
    // Raises the stop byte and joins; every destructor calls it before its members go. The
    // owner has waited for the thread with a bounded wait first.
    void Arrete();
};
