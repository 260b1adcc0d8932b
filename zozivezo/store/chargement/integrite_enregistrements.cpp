// Integrity checks of the recorder, monitoring, user, camera, recipient and alarm-rule records
// and of the camera lists of the event points.
#include "zozivezo/store/chargement/integrite.h"
#include "zozivezo/store/chargement/listes_enregistrement.h"
#include "zozivezo/store/tables/recherche.h"
#include "zozivezo/store/tables/tables_parametres.h"

using namespace champs;

namespace {

// Removes from a list the entries whose id (at `decalage` in the entry) names a missing record.
int retireManquants(ListeEnregistrement liste, int32_t (*cherche)(int32_t), std::size_t decalage = 0)
{
    // The id is read from the record at every call, because RetireEntrees moves a later entry into
    // position i after each removal and then asks about i again.
    return RetireEntrees(liste, [&](std::size_t i) { return IdManquant(liste.entier(i, decalage), cherche); });
}

// The camera and its recorder of a monitoring pane; a missing one empties both.
int verifieVoletCamera(ParametresMonitoring& r, std::size_t volet, std::size_t champ, int32_t (*cherche)(int32_t))
{
    if (!IdManquant(r.entierA(volet + champ), cherche))
        return 0;
    // Both ids go to 0 whichever one is missing, so a pane whose recorder and camera are both
    // missing counts as one repair: the camera check that follows then reads 0.
    r.fixeEntierA(volet + VoletEnregistreur, 0);
    r.fixeEntierA(volet + VoletCamera, 0);
    return 1;
}

} // namespace

namespace integrite {

int VerifieEnregistreur(ParametresEnregistreur& r)
{
    int reparations = 0;
    for (std::size_t c = 0; c < ParametresEnregistreur::ChampCamerasVoies.nombre; ++c) {
        if (IdManquant(r.CamerasVoies(c), ChercheCamera)) {
            // The slot is emptied in place instead of closing the gap, so the cameras of the other
            // channels keep their index.
            r.FixeCamerasVoies(c, 0);
            ++reparations;
        }
    }
    return reparations;
}

int VerifieMonitoring(ParametresMonitoring& r)
{
    int reparations = 0;
    for (std::size_t s = 0; s < ParametresMonitoring::NbMaxEcrans; ++s) {
        for (std::size_t p = 0; p < NbVoletsEcran; ++p) {
            // Pane 2 of screen 1 starts at 66 + 1,059 + 64 = 1,189, which puts its plan id at
            // 1,197.
            const std::size_t volet = MonitoringPremierVolet + s * TailleEcran + p * TailleVolet;
            reparations += verifieVoletCamera(r, volet, VoletEnregistreur, ChercheEnregistreur);
            reparations += verifieVoletCamera(r, volet, VoletCamera, ChercheCamera);
            // The plan is checked separately: a missing one leaves the recorder and camera of the
            // pane as they are.
            if (IdManquant(r.entierA(volet + VoletPlan), CherchePlan)) {
                r.fixeEntierA(volet + VoletPlan, 0);
                ++reparations;
            }
        }
    }
    return reparations;
}

int VerifieUtilisateur(ParametresUtilisateur& r)
{
    // A removal takes out the whole 28-byte row, so the remaining rights stay beside their own
    // camera id. The record keeps no count to adjust.
    return retireManquants(ListeEnregistrement(r, UtilisateurDroitsCameras), ChercheCamera);
}

int VerifieCamera(ParametresCamera& r)
{
    const int32_t id = r.IdPeripheriqueDeclencheur();
    if (id <= 0)
        return 0;
    // The index must be tested before it is used, since a negative result converted to size_t
    // would read far outside the table. Inputs are compared with the device's own number of
    // inputs: with 8 inputs, input 8 is kept and input 9 resets the trigger.
    const int32_t index = CherchePeripherique(id);
    if (index >= 0 && r.EntreePeripheriqueDeclencheur() <=
                          Tables().ParametresPeripheriques[std::size_t(index)].entierA(PeripheriqueNbEntrees))
        return 0;
    // Id, address, input and contact setting are reset together, so nothing of the old trigger
    // stays behind without its device.
    r.FixeIdPeripheriqueDeclencheur(0);
    r.FixeAdressePeripheriqueDeclencheur("");
    r.FixeEntreePeripheriqueDeclencheur(1);
    r.fixeOctetA(CameraAlarmeContactFerme, 1);
    return 1;
}

int VerifieDestinataire(ParametresDestinataire& r)
{
    int reparations = 0;
    // The output action and the camera preset are repaired independently, so a recipient that lost
    // both its device and its camera returns 2.
    if (IdManquant(r.entierA(DestinatairePeripherique), CherchePeripherique)) {
        r.fixeEntierA(DestinatairePeripherique, 0);
        r.fixeEntierA(DestinataireSortie, 0);
        r.fixeEntierA(DestinataireEtatSortie, 0);
        r.FixeDureeImpulsionSortie(2);
        ++reparations;
    }
    if (IdManquant(r.IdCameraPreset(), ChercheCamera)) {
        r.FixeIdCameraPreset(0);
        r.FixeNumeroPreset(0);
        r.FixeDureePreset(5);
        ++reparations;
    }
    return reparations;
}

int VerifieAlarme(ParametresAlarme& r)
{
    // Each list is shortened against its own table and its own count. An input entry is a pair of
    // 8 bytes: only the device id at its start is looked up, and the input number goes with it.
    return retireManquants(ListeEnregistrement(r, AlarmeCameras), ChercheCamera) +
           retireManquants(ListeEnregistrement(r, AlarmeEntrees), CherchePeripherique) +
           retireManquants(ListeEnregistrement(r, AlarmeDestinataires), ChercheDestinataire);
}

int VerifieCamerasListe(uint8_t* enregistrement, std::size_t taille, const champs::Liste& liste)
{
    return retireManquants(ListeEnregistrement(enregistrement, taille, liste), ChercheCamera);
}

} // namespace integrite
