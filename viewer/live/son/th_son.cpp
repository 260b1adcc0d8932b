/*
 * Feeds one pane's sound to its output. Bytes wait in TamponVoie, which the pane record points to,
 * move to the queue FileSon under the pane lock, and go on to the output without that lock. A
 * first piece starts playback, and a finished buffer then calls for the next. The thread must stop
 * before the output and the buffer are released.
 */
#include "viewer/live/son/th_son.h"

#include <algorithm>
#include <cstring>

#include "viewer/base/attente_arret.h"
#include "viewer/live/son/sorties_audio.h"
#include "viewer/panes/table_voies.h"
#include "viewer/base/etape_thread.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/sections_critiques.h"

std::atomic<uint8_t> SonTempsReel{0};

TH_Son::TH_Son(bool createSuspended, int voie, zr8::Clock& horloge)
    : Voie(voie), horloge_(horloge), FileSon(new uint8_t[TailleFile]), TamponVoie(new uint8_t[TailleFile])
{
    PrendTamponVoie(TamponVoie.get());
    InitSortieAudio(Voie, TailleFile);
    Demarre(createSuspended, "TH_Son");
}

TH_Son::~TH_Son()
{
    Arrete();
    LibereSortieAudio(Voie);
    // Withdrawn from the record before TamponVoie is freed with the object, so the record keeps no
    // dangling pointer.
    PrendTamponVoie(nullptr);
}

void TH_Son::PrendTamponVoie(uint8_t* tampon)
{
    if (Voie < 0 || Voie >= NombreVoies)
        return;
    GardeSectionUnitaire garde(Voie);
    FicheVoie& v = TableVoies[static_cast<std::size_t>(Voie)];
    v.TamponSonVoie = tampon;
    v.LongueurSonVoie = 0;
}

void TH_Son::Execute()
{
    if (!AttendSaufArret(horloge_, AttenteDemarrageMs, [this] { return ArretDemande(); }))
        return;
    if (Voie < 0 || Voie >= NombreVoies)
        return;
    while (!ArretDemande()) {
        // Until sound bytes or a played buffer come, the stop, or the bound that keeps the
        // pane's sound state and the stop looks on time.
        WaitWake(horloge_, PeriodeMs, 1);
        Cycle();
    }
}

void TH_Son::Cycle()
{
    if (Voie < 0 || Voie >= NombreVoies)
        return;
    PrendSon();
    SortieAudio& sortie = SortiesAudio[static_cast<std::size_t>(Voie)];
    if (LongueurFile_ > 0) {
        // Taken only when there is sound to play. A buffer that finishes on an empty queue leaves
        // the flag up, and the next bytes then play at once.
        const bool fini = sortie.TamponFini.exchange(0, std::memory_order_acquire) != 0;
        if (fini) {
            const EnTeteAudio* t = sortie.EnTeteFini.load(std::memory_order_relaxed);
            if (sortie.SortieWave && !sortie.Occupe && (t == &sortie.EnTetes[0] || t == &sortie.EnTetes[1]))
                JoueMorceau();
        } else if (!Amorce) {
            JoueMorceau();
            JoueMorceau();
            LongueurFile_ = 0;
            Amorce = true;
        }
        return;
    }
    GardeSectionUnitaire garde(Voie);
    const FicheVoie& v = TableVoies[static_cast<std::size_t>(Voie)];
    // Reached only with an empty queue. Amorce survives a gap in the sound and falls when the pane
    // is inactive or its sound is off, so the next sound may start without a finished buffer.
    if (!((v.VoieActive || v.LectureActive) && v.SonAutorise && v.SonActif))
        Amorce = false;
}

// Takes what the pane's buffer holds when it fits in the queue: 1,600 bytes at most live, all of
// it in playback.
void TH_Son::PrendSon()
{
    const bool live = Lecteur().ModeLive.load() != 0;
    GardeSectionUnitaire garde(Voie);
    FicheVoie& v = TableVoies[static_cast<std::size_t>(Voie)];
    // The whole waiting length must fit, even live where less may be taken; otherwise the bytes
    // stay for a later cycle. If 2,000 bytes fit live, 1,600 move and 400 slide to the front.
    if (!v.TamponSonVoie || v.LongueurSonVoie <= 0 || v.LongueurSonVoie + LongueurFile_ > TailleFile)
        return;
    const int32_t n = live ? std::min(v.LongueurSonVoie, MorceauLive) : v.LongueurSonVoie;
    std::memcpy(FileSon.get() + LongueurFile_.load(), v.TamponSonVoie, static_cast<std::size_t>(n));
    LongueurFile_ += n;
    std::memmove(v.TamponSonVoie, v.TamponSonVoie + n, static_cast<std::size_t>(v.LongueurSonVoie - n));
    v.LongueurSonVoie -= n;
}

void TH_Son::JoueMorceau()
{
    if (LongueurFile_ <= 0)
        return;
    const bool tempsReel = SonTempsReel.load() != 0;
    const int32_t n = std::min(LongueurFile_.load(), tempsReel ? MorceauTempsReel : TailleFile);
    EcritSortieAudio(Voie, FileSon.get(), n);
    Compte(CompteurThread.LectureSon, Voie);
    // In real time whatever exceeds the piece is dropped, so delay does not build up in the queue;
    // otherwise the rest slides to the front.
    if (tempsReel) {
        LongueurFile_ = 0;
        return;
    }
    std::memmove(FileSon.get(), FileSon.get() + n, static_cast<std::size_t>(LongueurFile_.load() - n));
    LongueurFile_ -= n;
}
