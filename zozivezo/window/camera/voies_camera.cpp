/*
 * Carries a camera's channel, address and HTTP port into the recorder and device records by
 * writing straight into the shared tables, and builds the text that shows a channel.
 */
#include "zozivezo/window/camera/voies_camera.h"

#include <algorithm>
#include <cstdio>

#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"

void AffecteVoieCamera(int32_t idCamera, int32_t idEnregistreur, int32_t voie)
{
    TablesParametres& t = Tables();
    // Without a choice no slot is the target, so the pass only frees the camera's slots; a channel
    // past the recorder's count ends the same way.
    const bool choisie = idEnregistreur > 0 && voie > 0;
    for (int32_t e = 0; e < t.NbEnregistreurs && e < CapaciteEnregistreurs; ++e) {
        ParametresEnregistreur& enregistreur = t.ParametresEnregistreurs[std::size_t(e)];
        const int32_t nbVoies = std::min<int32_t>(enregistreur.NbVoies(), int32_t(enregistreur.ChampCamerasVoies.nombre));
        for (int32_t l = 0; l < nbVoies; ++l) {
            // Channels count from 1 and slots from 0: channel 3 is slot 2.
            const bool cible = choisie && enregistreur.Id() == idEnregistreur && l + 1 == voie;
            // Tested before the freeing branch, or a camera already on the chosen channel would be
            // taken off it.
            if (cible)
                enregistreur.FixeCamerasVoies(std::size_t(l), idCamera);
            else if (enregistreur.CamerasVoies(std::size_t(l)) == idCamera)
                enregistreur.FixeCamerasVoies(std::size_t(l), 0);
        }
    }
}

void MetAJourPeripheriquesCamera(int32_t idCamera, const std::string& adresse, int32_t portHttp)
{
    TablesParametres& t = Tables();
    for (int32_t p = 0; p < t.NbPeripheriques && p < CapacitePeripheriques; ++p) {
        ParametresPeripherique& peripherique = t.ParametresPeripheriques[std::size_t(p)];
        if (peripherique.IdCamera() != idCamera)
            continue;
        peripherique.FixeAdresseIp(adresse);
        peripherique.FixePortHttp(portHttp);
    }
}

std::optional<std::string> TexteVoie(int32_t idEnregistreur, int32_t voie)
{
    if (idEnregistreur <= 0 || voie <= 0 || ChercheEnregistreur(idEnregistreur) < 0)
        return std::nullopt;
    char numero[16];
    // The channel is above 0 here, so the blank, at most ten digits and the terminator fit;
    // channel 7 gives " 007".
    std::snprintf(numero, sizeof numero, " %03d", int(voie));
    return Libelle(10, "Voie") + numero;
}
