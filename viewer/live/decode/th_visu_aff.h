#pragma once
// The overlay thread of pane 0 to 15, one for the whole run: it takes each BMP that the decode
// thread (or a playback channel) hands over through the pane's picture hand-off
// (tampons_remise.h), holds it while it turns it into the shown picture scaled to the pane's
// control, and has the main thread paint it with the analysis figures.
// Every tenth cycle it refreshes the pane's title bar (icons, hand cursor; every tenth refresh the
// rate caption, the kilobytes per second received since the caption before) and lets
// the event marks expire after 5 s. Panes drawn by their video panel only get the title bar.
// Between cycles it waits for a handed picture (the hand-over wakes it) at most until the next
// title bar refresh.
//
// Pane locks are held only for copies; no call to the main thread under one.
#include <atomic>
#include <cstdint>

#include "platform/clock.h"
#include "viewer/live/decode/debit_titre.h"
#include "viewer/panes/image_voie.h"
#include "viewer/panes/thread_visu.h"

class Th_VisuAff : public ThreadVisu {
public:
    static constexpr int64_t AttenteDemarrageMs = 1000, PeriodeCycleMs = 10, PauseMjpegMs = 200, PauseDessinMs = 20;
    static constexpr int32_t CyclesEtat = 10; // cycles between status refreshes, and refreshes between rate captions

    // `horloge` gives the waits and the seconds of DernierDelestage and of the marks' expiry (the
    // marks' clock: the steady clock that the alarm hook stamps them with, horloge_marques.h).
    Th_VisuAff(bool createSuspended, int voie, zr8::Clock& horloge = zr8::clock());
    ~Th_VisuAff() override;
    const int NumeroVoie;

    // One cycle of the loop, after its 10 ms wait (the tests drive it on the main thread).
    void Cycle();
    // One cycle after a wait of ecouleMs, which a handed picture may have ended early: the
    // cycle counts as one 10 ms period, or as the periods the wait lasted. The longest next wait: until the next title
    // bar refresh, or 10 ms for a live MJPEG pane (refreshed every cycle).
    int64_t Cycle(int64_t ecouleMs);
    // 0 when the pane's slot controls may be used (EmplacementLie set), or when the picture goes
    // to the search dialog (LieRecherche); -1 otherwise. The search dialog's next-picture request
    // is taken only with prendSuivante: the title bar's refresh leaves it to the picture.
    int LieControlesVoie(bool prendSuivante = true);
    // On the main thread.
    void MiseAJourEtat(bool titreSeulement);
    void DessineVoie();

    int32_t CodecVoie = 0;
    int32_t CompteurTitre = 0;
    int32_t CompteurSaut = 0;
    int32_t Cycles = 0;
    int EmplacementLie = -1;
    bool LieRecherche = false; // the picture goes to the search dialog's re-analysis picture
    std::atomic<int32_t> Dessinees{0}; // pictures handed to the main thread

protected:
    void Execute() override;

private:
    void EtatSiLie(bool titreSeulement);
    void Dessin();
    void Libere();
    void ExpireMarques(struct FicheVoie& f, bool& liste);
    void Etape(int32_t etape);

    zr8::Clock& horloge_;
    ImageVoie FluxImage;
    int64_t reliquatMs_ = 0; // waited time not yet counted as a whole 10 ms period
    DebitTitre debit_;       // the rate caption's last reading of the transport's byte count
};
