/*
 * Moves received bytes from an object's incoming buffer to its consumers. The thread looks the
 * object up again on each turn and holds its camera lock while copying, so the length it reads
 * matches the bytes it copies. Stream variant, settings mode and analysis options decide which
 * copies are made; the incoming length then returns to 0.
 */
#include "zozivezo/acquisition/th_distrib.h"

#include <algorithm>
#include <cstring>

#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace {

constexpr int NombrePausesTour = 3;
// 120 / 3 = 40 ms, so a stop request is noticed between short sleeps instead of after a full
// period.
constexpr int PauseTourMs = PeriodeDistribMs / NombrePausesTour;

// A used monitor slot whose address asks for analysis copies.
bool MoniteurVeutAnalyse(const TH_RecupVideo& o)
{
    for (int i = 0; i < NombreMoniteurs; ++i) {
        if (o.MoniteurLibre[i] != 0)
            continue;
        const int32_t adresse = o.IndexAdresseMoniteur[i];
        // The range test comes first because the address indexes AnalyseMoniteur.
        if (adresse >= 0 && adresse < NombreAdressesMoniteurs && o.AnalyseMoniteur[adresse] != 0)
            return true;
    }
    return false;
}

bool AnalyseVoulue(const TH_RecupVideo& o, bool modeReglage)
{
    const bool detection = (o.DetectionMouvement && !o.AnalyseSimplifiee) || modeReglage ||
                           o.ZozivezoAnalyse.TrackingActif != 0 || o.DetectionObjets || o.AnalyseCirculation;
    // A negative LongueurAnalyse holds back the copy for this turn; Distribue sets it to 0 at the
    // end, so copying can resume on the next.
    return (detection && o.TamponAnalyse.Existe() && o.LongueurAnalyse >= 0) || MoniteurVeutAnalyse(o);
}

void CopieClient(TH_RecupVideo& o, int32_t longueur)
{
    // A chunk too large for the client leaves the previous copy, its length and its counter as
    // they were.
    if (longueur > o.TamponClient.Taille())
        return;
    std::memcpy(o.TamponClient.Donnees(), o.TamponEntree.Donnees(), static_cast<std::size_t>(longueur));
    o.LongueurClient = longueur;
    o.CompteurClient = o.CompteurClient >= CompteurClientMax ? 0 : o.CompteurClient + 1;
}

void CopieAnalysesSimplifiees(TH_RecupVideo& o, int32_t longueur, std::span<std::atomic<EntreeAnaSimplifiee*>> simplifiees)
{
    for (auto& place : simplifiees) {
        EntreeAnaSimplifiee* entree = place.load();
        if (entree && entree->NumeroCamera == o.NumeroCameraSimplifiee)
            entree->Tampon.Ajoute(entree->Longueur, o.TamponEntree.Donnees(), longueur, CapaciteAnalyseSimplifiee);
    }
}

void Distribue(TH_RecupVideo& o, bool modeReglage, std::span<std::atomic<EntreeAnaSimplifiee*>> simplifiees)
{
    if (o.EnDefaut)
        return;
    const int32_t longueur = o.LongueurEntree;
    const uint8_t* entree = o.TamponEntree.Donnees();
    if (!modeReglage && o.VarianteFlux == 1 && longueur > 0)
        o.TamponEnregistrement.Ajoute(o.LongueurEnregistrement, entree, longueur, o.CapaciteTampon);
    // With a secondary stream, variant 1 feeds the record and simplified analysis, and variant 2
    // feeds the client and full analysis. Without one, the client and analysis copies no longer
    // depend on the variant.
    if (o.FluxSecondaire == 0 || o.VarianteFlux == 2) {
        if (longueur > 0) {
            CopieClient(o, longueur);
            if (AnalyseVoulue(o, modeReglage) &&
                o.TamponAnalyse.Ajoute(o.LongueurAnalyse, entree, longueur, 4LL * o.CapaciteTampon))
                ++o.NombreCopiesAnalyse;
        }
    }
    if (!modeReglage && (o.FluxSecondaire == 0 || o.VarianteFlux == 1) && o.DetectionMouvement &&
        o.AnalyseSimplifiee && longueur > 0)
        CopieAnalysesSimplifiees(o, longueur, simplifiees);
    // Emptied even when a copy was refused: that consumer misses the chunk, and the others are not
    // sent it twice.
    o.LongueurEntree = 0;
    if (o.LongueurAnalyse < 0)
        o.LongueurAnalyse = 0;
}

} // namespace

void TourDistribution(TH_RecupVideo& objet, bool modeReglage, std::span<std::atomic<EntreeAnaSimplifiee*>> simplifiees)
{
    VerrouCamera verrou(objet.IndexCamera);
    try {
        Distribue(objet, modeReglage, simplifiees);
    } catch (...) {
        // A failed turn leaves the incoming buffer for the next one.
    }
}

TH_Distrib::TH_Distrib(bool createSuspended, bool modeReglage, int indexCamera)
    : ModeReglage(modeReglage ? 1 : 0), IndexCamera(indexCamera)
{
    if (!createSuspended)
        Start();
}

TH_Distrib::~TH_Distrib()
{
    // Joined here, while the members that Execute reads still exist.
    ArreteEtAttend(*this, "distribution");
}

void TH_Distrib::Execute()
{
    if (!DortSaufArret(*this, DelaiDemarrageDistribMs))
        return;
    MoteurAcquisition& moteur = Moteur();
    for (;;) {
        for (int i = 0; i < NombrePausesTour; ++i) {
            if (!DortSaufArret(*this, PauseTourMs))
                return;
        }
        if (FinApplicationDemandee())
            return;
        TH_RecupVideo* objet = ObjetDeVoie(IndexCamera);
        if (!objet)
            return;
        // The clamp keeps first() from receiving a negative or oversized count.
        const int32_t nombre = std::clamp<int32_t>(moteur.NombreThreadsAnaSimplifiee, 0, NombreMaxVoies);
        TourDistribution(*objet, ModeReglage != 0, std::span(moteur.ThreadsAnaSimplifiee).first(nombre));
    }
}
