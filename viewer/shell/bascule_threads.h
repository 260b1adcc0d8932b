#pragma once
// The two thread sets of the main window, exactly one at a time once the first mode is chosen:
// the live set (per pane record 0 to 16 a transport and a decode thread, per pane 0 to 15 a
// sound-receive thread) and the playback set (per pane 0 to 15 the event playback threads of
// the data-source family present, the channel, reduced-rate, block-prefetch and sound threads,
// then the 2 comparison players). The threads are kept in creation order; the transport
// threads are also published by pane for the decode threads.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/thread.h"
#include "viewer/base/familles_donnees.h"

struct OptionsBascule {
    int64_t AttenteArretMs = 100;  // after the stop bytes, before the first join
    int64_t DelaiArretMs = 2000;   // for every thread of the set together
};

using JeuThreads = std::vector<std::unique_ptr<zr8::WorkerThread>>;

// Raises the stop byte of every thread of `jeu`, waits the pause, then joins each thread within
// what is left of the delay for the whole set and deletes it, in order, leaving `jeu` empty. A
// worker waiting in Synchronize leaves on its stop byte. The threads still running are traced
// and handed back, not deleted: they are left to the end of the process.
JeuThreads ArreteJeu(JeuThreads& jeu, const OptionsBascule& options);

// ArreteJeu, then `efface` (which clears the maintenance slots the set's threads write) only when
// every thread of the set has ended: a thread still running may write its slots again.
JeuThreads ArreteJeuEtEfface(JeuThreads& jeu, const OptionsBascule& options, void (*efface)());

class JeuxThreads {
public:
    explicit JeuxThreads(OptionsBascule options = {});
    ~JeuxThreads();
    JeuxThreads(const JeuxThreads&) = delete;
    JeuxThreads& operator=(const JeuxThreads&) = delete;

    // Stops the set of the other mode, then creates the set of `live` unless it exists. The
    // playback set takes the event playback threads of `familles`.
    void BasculeThreads(bool live, const FamillesDonnees& familles);
    // Stops the playback set, if it runs, and empties every pane's picture hand-off: no picture
    // of a recording waits for a pane any more.
    void ArreteMagneto();

    uint8_t ThreadsLiveActifs = 0;
    uint8_t ThreadsMagnetoActifs = 0;

    // The set that runs, in creation order, then the threads that did not stop in time.
    std::vector<zr8::WorkerThread*> Threads() const;

private:
    using Jeu = JeuThreads;

    void Arrete(Jeu& jeu, void (*efface)());
    static void RetireVoies();
    void CreeLive();
    void CreeMagneto(const FamillesDonnees& familles);

    OptionsBascule options_;
    Jeu live_, magneto_;
    Jeu restants_; // left to the end of the process
};
