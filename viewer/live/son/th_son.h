#pragma once
// The sound playback of pane 0 to 15, live and in playback alike: moves the bytes that reach the
// pane's sound buffer (TamponSonVoie, under the pane lock) to its own queue FileSon and plays the
// queue on the pane's sound output in chunks, one chunk for each buffer the output reports done.
// With the real-time option each chunk is at most 1,000 bytes and the rest of the queue is
// dropped, so the delay never grows. Opens the pane's output and gives the pane its sound buffer
// when created; closes the output and takes the buffer back when gone.
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/clock.h"
#include "viewer/panes/thread_visu.h"

// The main window's real-time option, read by every pane's playback.
extern std::atomic<uint8_t> SonTempsReel;

class TH_Son : public ThreadVisu {
public:
    static constexpr int32_t TailleFile = 16000;
    static constexpr int32_t MorceauLive = 1600, MorceauTempsReel = 1000;
    static constexpr int64_t AttenteDemarrageMs = 500;

    TH_Son(bool createSuspended, int voie, zr8::Clock& horloge = zr8::clock());
    ~TH_Son() override;

    const int Voie;

    // One cycle of the loop after its 1 ms wait (tests drive it on a suspended thread).
    void Cycle();
    int32_t LongueurFile() const { return LongueurFile_; }

protected:
    void Execute() override;

private:
    void PrendSon();
    void JoueMorceau();
    void PrendTamponVoie(uint8_t* tampon);

    zr8::Clock& horloge_;
    std::unique_ptr<uint8_t[]> FileSon;
    std::unique_ptr<uint8_t[]> TamponVoie; // the pane's TamponSonVoie
    std::atomic<int32_t> LongueurFile_{0}; // read by tests while the thread runs
    bool Amorce = false;
};
