/*
 * Turns a camera's pending H.264 bytes into a detection grid, on a thread of its own. Each turn
 * appends new input to the work buffer under the camera lock, drops what precedes the first usable
 * SPS, then cuts at most one unit off the front and exchanges it for activity values that are
 * voted on and filtered. The work buffer and its length carry the state between turns, and an
 * incomplete unit simply waits there for more input.
 */
#include "zozivezo/analysis/th_ana_simplifiee.h"

#include <cstring>

#include "platform/clock.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/decoupe_unites_h264.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

// A stream with no usable SPS is dropped past this many pending bytes.
constexpr int32_t MaxAttenteSps = 131072;
constexpr int32_t SautApresSps = 100;
constexpr int32_t SautAutreNal = 10;

// Appends the taken bytes to the work buffer, or drops both when they would reach its size.
void ajouteTravail(Th_ana_simplifiee& ana, TamponOctets& pris, std::atomic<int32_t>& longueurPrise)
{
    const int32_t n = longueurPrise;
    if (n <= 0)
        return;
    // The limit is strict: 2097000 pending bytes plus 152 new ones make exactly 2097152, so both
    // are dropped.
    if (uint32_t(ana.TailleTamponTravail) + uint32_t(n) < uint32_t(CapaciteTravailSimplifie))
        ana.TamponTravail.Ajoute(ana.TailleTamponTravail, pris.Donnees(), n, CapaciteTravailSimplifie);
    else
        ana.TailleTamponTravail = 0;
    longueurPrise = 0;
}

constexpr int32_t PortMVParDefaut = 9700;

} // namespace

int32_t PortVecteursMouvement(int32_t indexCamera)
{
    const TablesParametres& t = Tables();
    const int32_t base = t.NbEnregistreurs > 0 ? t.ParametresEnregistreurs[0].PortDetectionSimplifiee() : PortMVParDefaut;
    // Each slot gets its own port: without a recorder record, slot 3 uses 9700 - 3 = 9697.
    return base - indexCamera;
}

bool PrendEntreeReglage(Th_ana_simplifiee& ana, TH_RecupVideo& source)
{
    if (!source.AnalyseSimplifiee || source.FamilleFlux != FamilleH264)
        return false;
    // Held over both the copy and the length reset, so a writer under the same lock cannot add
    // bytes in between that the reset would lose.
    VerrouCamera verrou(ana.IndexCamera);
    ajouteTravail(ana, source.TamponEntree, source.LongueurEntree);
    return true;
}

Th_ana_simplifiee::Th_ana_simplifiee(bool modeReglage, int32_t idCamera, int32_t indexCamera, DelaisAnaSimplifiee delais)
    : ModeReglage(modeReglage ? 1 : 0), IndexCamera(indexCamera), Delais(delais),
      PortMV(PortVecteursMouvement(indexCamera)), TamponReponse(new char[CapaciteReponseMV]())
{
    TraceAnaSimplifiee(this, "Début Thread");
    Entree.NumeroCamera = idCamera;
    Entree.Tampon.Alloue(CapaciteAnalyseSimplifiee);
    TamponTravail.Alloue(CapaciteTravailSimplifie);
    // Started last, because the loop uses the buffers allocated above.
    Start();
}

Th_ana_simplifiee::~Th_ana_simplifiee()
{
    // The loop must have ended before the connection and the program are torn down, since it uses
    // both during an exchange.
    ArreteEtAttend(*this, "analyse simplifiee");
    TraceAnaSimplifiee(this, "Fin Thread");
    FermeConnexionMV(this);
    TermineProcessMV(this);
}

void Th_ana_simplifiee::Execute()
{
    if (!DortSaufArret(*this, Delais.Demarrage))
        return;
    EffaceGrilles(Grilles);
    Synchronise = false;
    while (DortSaufArret(*this, Delais.Tour)) {
        if (FinApplicationDemandee()) {
            TraceAnaSimplifiee(this, "Fin Appli");
            TermineProcessMV(this);
            return;
        }
        tour();
    }
}

TH_RecupVideo* Th_ana_simplifiee::source() const
{
    const int32_t index = IndexCamera;
    if (index < 0 || index >= Moteur().NombreThreadsRecupVideo)
        return nullptr;
    return ModeReglage ? Moteur().ThreadRecupVideoReglage.load() : ObjetDeVoie(index);
}

void Th_ana_simplifiee::tour()
{
    TH_RecupVideo* src = source();
    if (src == nullptr)
        return;
    if (ModeReglage) {
        if (!PrendEntreeReglage(*this, *src))
            return;
    } else {
        if (!src->AnalyseSimplifiee || src->FamilleFlux != FamilleH264)
            return;
        // The lock ends with this block, so it is not held here during the unit search and the
        // exchange.
        VerrouCamera verrou(IndexCamera);
        ajouteTravail(*this, Entree.Tampon, Entree.Longueur);
    }
    if (TailleTamponTravail == 0 || !synchronise())
        return;
    traiteUnite();
}

// Enters the stream at a usable SPS; false while none has come.
bool Th_ana_simplifiee::synchronise()
{
    if (Synchronise)
        return true;
    const int32_t p = ChercheDebutSps(TamponTravail.Donnees(), TailleTamponTravail);
    if (p < 0) {
        // Up to the limit the bytes are kept, since the SPS may still be arriving.
        if (TailleTamponTravail > MaxAttenteSps)
            TailleTamponTravail = 0;
        return false;
    }
    Synchronise = true;
    retireOctets(p);
    return TailleTamponTravail > 0;
}

void Th_ana_simplifiee::traiteUnite()
{
    const uint8_t* d = TamponTravail.Donnees();
    const int32_t saut = CommenceParSps(d) ? SautApresSps : SautAutreNal;
    if (TailleTamponTravail <= saut)
        return;
    // The search starts past the unit's own beginning, and c counts from there: with a skip of 100
    // and c = 900, the unit is 1000 bytes long. A negative c leaves the bytes in place for a later
    // turn.
    const int32_t c = ChercheFinUnite(d + saut, TailleTamponTravail - saut);
    if (c < 0)
        return;
    const int32_t longueurUnite = saut + c;
    if (EchangeVecteursMouvement(this, d, longueurUnite, &ValeurGlobale) < 0) {
        abandonneEchange();
    } else {
        VoteMajorite(Grilles, uint32_t(NbGrillesMajorite.load()), SeuilActivite.load());
        ++UnitesAnalysees;
    }
    // Runs after a failed exchange too, on the majority grid left by the last vote. The unit is
    // then removed in both cases, so a failing one is not sent again.
    FiltreVoisins(Grilles.GrilleMajorite, GrilleDetection);
    retireOctets(longueurUnite);
}

// After a failed exchange: the connection closed, the program ended, a new SPS awaited.
void Th_ana_simplifiee::abandonneEchange()
{
    TraceAnaSimplifiee(this, "Etp Fin 1");
    FermeConnexionMV(this);
    TraceAnaSimplifiee(this, "Etp Fin 2");
    // Only when this object holds a program does the loop wait for a new SPS; otherwise it stays
    // synchronised and tries the next unit.
    if (ProcessusMV) {
        TraceAnaSimplifiee(this, "Etp Fin 3");
        TermineProcessMV(this);
        Synchronise = false;
        TraceAnaSimplifiee(this, "Etp Fin 4");
    }
    TraceAnaSimplifiee(this, "Etp Fin 5");
}

// Drops the first n pending bytes, moving the rest to the front.
void Th_ana_simplifiee::retireOctets(int32_t n)
{
    const int32_t reste = TailleTamponTravail - n;
    if (reste <= 0) {
        TailleTamponTravail = 0;
        return;
    }
    std::memmove(TamponTravail.Donnees(), TamponTravail.Donnees() + n, std::size_t(reste));
    TailleTamponTravail = reste;
}
