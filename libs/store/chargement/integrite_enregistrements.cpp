// Integrity checks of the recorder, monitoring, user, camera, recipient and alarm-rule records
// and of the camera lists of the event points.
#include "libs/store/chargement/integrite.h"
#include "libs/store/chargement/listes_enregistrement.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

// Removes from a list the entries whose id names a missing record.
int retireManquants(zr8::ListeEnregistrement liste, int32_t (*cherche)(int32_t))
{
    // The lambda reads the id at position i afresh on each call, so after a removal it tests the
    // entry that has moved up.
    return RetireEntrees(liste, [&](std::size_t i) { return IdManquant(liste.entier(i), cherche); });
}

// The camera and its recorder of a monitoring pane; a missing one empties both.
int verifieVoletCamera(zr8::ListeEnregistrement& volets, std::size_t p, std::size_t champ, int32_t (*cherche)(int32_t))
{
    if (!IdManquant(volets.entier(p, champ), cherche))
        return 0;
    // Both ids go to 0 whichever of the two was missing, so a pane never keeps half of its pair.
    volets.fixeEntier(p, VueEcran::VoletEnregistreur, 0);
    volets.fixeEntier(p, VueEcran::VoletCamera, 0);
    return 1;
}

} // namespace

namespace integrite {

int VerifieEnregistreur(ParametresEnregistreur& r)
{
    int reparations = 0;
    for (std::size_t c = 0; c < ParametresEnregistreur::ChampCamerasVoies.nombre; ++c) {
        if (IdManquant(r.CamerasVoies(c), ChercheCamera)) {
            // The entry is cleared in place rather than removed, because its index is the channel:
            // closing the gap would shift the cameras that follow to other channels.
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
        zr8::ListeEnregistrement volets = r.Ecran(s).Volets();
        for (std::size_t p = 0; p < volets.capacite(); ++p) {
            // The recorder is tested first. If it is missing, the camera id is already 0 when the
            // next call reads it, so the pane counts as one repair and its camera is not noted as
            // absent.
            reparations += verifieVoletCamera(volets, p, VueEcran::VoletEnregistreur, ChercheEnregistreur);
            reparations += verifieVoletCamera(volets, p, VueEcran::VoletCamera, ChercheCamera);
            if (IdManquant(volets.entier(p, VueEcran::VoletPlan), CherchePlan)) {
                volets.fixeEntier(p, VueEcran::VoletPlan, 0);
                ++reparations;
            }
        }
    }
    return reparations;
}

int VerifieUtilisateur(ParametresUtilisateur& r)
{
    return retireManquants(r.DroitsCameras(), ChercheCamera);
}

int VerifieCamera(ParametresCamera& r)
{
    const int32_t id = r.IdPeripheriqueDeclencheur();
    if (id <= 0)
        return 0;
    const int32_t index = CherchePeripherique(id);
    // The index is tested before it is used on the table, since a missing device gives a negative
    // one. Inputs count up to NbEntrees included: with 4 inputs, a trigger on input 4 is kept and
    // one on input 5 is reset.
    if (index >= 0 &&
        r.EntreePeripheriqueDeclencheur() <= Tables().ParametresPeripheriques[std::size_t(index)].NbEntrees())
        return 0;
    // The fields that depend on the device are reset with its id; together they count as one
    // repair.
    r.FixeIdPeripheriqueDeclencheur(0);
    r.FixeAdressePeripheriqueDeclencheur("");
    r.FixeEntreePeripheriqueDeclencheur(1);
    r.FixeAlarmeContactFerme(1);
    return 1;
}

int VerifieDestinataire(ParametresDestinataire& r)
{
    int reparations = 0;
    // The output device and the preset camera are tested independently, so one recipient can count
    // two repairs. Each takes its dependent fields back to fixed values with it.
    if (IdManquant(r.IdPeripheriqueSortie(), CherchePeripherique)) {
        r.FixeIdPeripheriqueSortie(0);
        r.FixeNumeroSortie(0);
        r.FixeEtatSortie(0);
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
    // Each list is checked against its own table, and the result is the sum of the entries removed
    // from the three.
    return retireManquants(r.ListeCameras(), ChercheCamera) +
           retireManquants(r.ListeEntrees(), CherchePeripherique) +
           retireManquants(r.ListeDestinataires(), ChercheDestinataire);
}

int VerifieCamerasListe(zr8::ListeEnregistrement cameras)
{
    // The list is received by value, so the repair relies on ListeEnregistrement writing through
    // to the record it came from.
    return retireManquants(cameras, ChercheCamera);
}

} // namespace integrite
