/*
 * Sets up and tears down one slot's analysis, while the decoding loop itself runs in BoucleAnalyse
 * on this object's thread. The constructor prepares the results, the acquisition object's analysis
 * buffer and the picture buffers before the thread may start, and the destructor undoes this once
 * the thread has ended. The remaining functions reset the size state or query the monitor slots of
 * the same acquisition object.
 */
#include "zozivezo/analysis/th_analyse.h"

#include <algorithm>

#include "libs/codec/taille_image.h"
#include "platform/clock.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/boucle_analyse.h"
#include "zozivezo/analysis/canaux_detecteur.h"
#include "zozivezo/analysis/decodage_flux.h"
#include "zozivezo/analysis/envoi_evenements.h"
#include "zozivezo/analysis/image_reference.h"

namespace {

constexpr uint8_t CodeTailleSansMoniteur = 16;

void initialisePistes(ResultatMouvementAnalyse& r)
{
    // A single clock reading gives all entries the same starting time.
    const int64_t maintenant = zr8::clock().nowMs();
    for (int i = 0; i < NbPointsAnalyse; ++i) {
        r.IdPiste[i] = -1;
        r.IdPistePrecedent[i] = -1;
        r.HeurePassage[i] = maintenant;
        r.MarquePassage[i] = 0;
    }
}

// Calls f(address index) for each monitor slot in use.
template <typename F>
void pourChaqueCreneauUtilise(const TH_RecupVideo& objet, F f)
{
    for (int i = 0; i < NombreMoniteurs; ++i) {
        if (objet.MoniteurLibre[i] == 0)
            f(objet.IndexAdresseMoniteur[i].load());
    }
}

} // namespace

TH_analyse::TH_analyse(bool modeReglage, int32_t idCamera, int32_t indexCamera, int32_t indexDecodeur,
                       ReglagesBoucleAnalyse reglages, bool creeSuspendu)
    : Reglages(reglages), ModeReglage(modeReglage ? 1 : 0), IndexCamera(indexCamera), IndexDecodeur(indexDecodeur),
      NumeroCamera(idCamera)
{
    initialisePistes(ResultatMouvement);
    ReinitialiseAnalyse(*this);
    TH_RecupVideo* objet = ObjetDeVoie(indexCamera);
    if (objet) {
        // The buffer and its counters change together under the lock, so another holder of it
        // never sees a new buffer with old lengths.
        VerrouCamera verrou(indexCamera);
        objet->TamponAnalyse.Alloue(modeReglage ? CapaciteAnalyseReglage : 4 * objet->CapaciteTampon.load());
        objet->LongueurAnalyse = 0;
        objet->LongueurAnalyseTenue = 0;
        objet->VidageAnalyseDiffere = 0;
        objet->NombreCopiesAnalyse = 0;
    }
    for (TamponOctets* image : {&ImageRetour, &ImageAvantDetection, &ImageDirecte, &ImageDecodee, &ImageAnalysee})
        image->Alloue(TailleImageMax);
    if (objet && objet->FamilleFlux != FamilleMjpeg)
        RegBmpShared.Cree(indexCamera, objet->TailleImageDecodee);
    ChargeImageReference(*this);
    // Comes last, so the loop finds the buffers and the reference picture already set up.
    if (!creeSuspendu)
        Start();
}

TH_analyse::~TH_analyse()
{
    // Joined first, because the loop works with the buffer, decoder and channels released below.
    ArreteEtAttend(*this, "analyse");
    // Looked up again by slot; without an acquisition object there is no analysis buffer to free.
    if (TH_RecupVideo* objet = ObjetDeVoie(IndexCamera)) {
        VerrouCamera verrou(IndexCamera);
        objet->TamponAnalyse.Libere();
        objet->LongueurAnalyse = 0;
    }
    FermeDecodeur(*this);
    LibereCanaux(*this, 0);
}

void TH_analyse::Execute()
{
    BoucleAnalyse boucle(*this);
    boucle.Execute();
}

void ReinitialiseAnalyse(TH_analyse& o)
{
    o.HauteurDetecteur = 0;
    o.LargeurDetecteur = 0;
    o.HauteurImageMjpeg = 0;
    o.LargeurImageMjpeg = 0;
    o.IgnoreImageSuivante = 1;
}

uint8_t PlusPetitCodeTaille(const TH_analyse& o)
{
    uint8_t code = CodeTailleSansMoniteur;
    if (const TH_RecupVideo* objet = ObjetDeVoie(o.IndexCamera)) {
        pourChaqueCreneauUtilise(*objet, [&](int32_t adresse) {
            // The address indexes AnalyseMoniteur, so one out of range is skipped here, though
            // NbCreneauxUtilises still counts its slot. Codes 20 and 18 give 16, the starting
            // value; codes 20 and 4 give 4.
            if (adresse >= 0 && adresse < NombreAdressesMoniteurs)
                code = std::min(code, objet->AnalyseMoniteur[adresse].load());
        });
    }
    return code;
}

int32_t NbCreneauxUtilises(const TH_analyse& o)
{
    int32_t n = 0;
    if (const TH_RecupVideo* objet = ObjetDeVoie(o.IndexCamera))
        pourChaqueCreneauUtilise(*objet, [&](int32_t) { ++n; });
    return n;
}

void EnvoieActionsAlarme(TH_analyse& o) { EnvoieActionsAlarme(SourceDe(o)); }
