// A new user and the per-camera rights rows of the users.
#include "libs/store/mots_de_passe.h"
#include "libs/store/mots_de_passe_defaut.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/nouvel_enregistrement.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

using U = ParametresUtilisateur;

// Row i of the user's rights gets the camera and its four rights.
void donneDroits(U& u, std::size_t ligne, int32_t idCamera)
{
    zr8::ListeEnregistrement droits = u.DroitsCameras();
    droits.fixeEntier(ligne, 0, idCamera);
    // The camera id is an integer at offset 0 of the row; the rights are single bytes from
    // DecalageDroits on, all set to 1.
    for (std::size_t k = 0; k < U::NbDroitsLigne; ++k)
        droits.fixeOctet(ligne, U::DecalageDroits + k, 1);
}

} // namespace

int32_t InitialiseUtilisateur(int32_t index)
{
    TablesParametres& t = Tables();
    // Taken from the count in use: with 0 users the new one is the first, and gets the
    // administrator login and right and a rights row for the cameras in use.
    const bool premier = t.NbUtilisateurs <= 0;
    ParametresUtilisateur* u = NouvelEnregistrement(
        t.ParametresUtilisateurs, t.NbUtilisateurs, index, "UTIL_", ParametresUtilisateur::ChampLogin);
    if (!u)
        return -1;
    if (premier)
        u->FixeLogin("administrateur");
    EcritMotDePasse(u->MotDePasse(), MotDePasseDefautUtilisateur());
    u->FixeMotDePasseBrouille(1);
    u->FixeDroitQuitter(1);
    u->FixeDroitAdministrer(premier ? 1 : 0);
    u->FixeDroitInterfaceWeb(0);
    if (premier)
        DonneDroitsToutesCameras(index);
    return u->Id();
}

void DonneDroitsToutesCameras(int32_t indexUtilisateur)
{
    TablesParametres& t = Tables();
    if (indexUtilisateur < 0 || indexUtilisateur >= CapaciteUtilisateurs)
        return;
    ParametresUtilisateur& u = t.ParametresUtilisateurs[std::size_t(indexUtilisateur)];
    // Row i takes the camera at position i, replacing what it held. Were there 20 cameras for 16
    // rows, the first 16 would get one; rows past n stay as they were.
    const std::size_t n = std::min(zr8::nbUtilises(t.NbCameras, CapaciteCameras), U::ChampDroitsCameras.capacite);
    for (std::size_t i = 0; i < n; ++i)
        donneDroits(u, i, t.ParametresCameras[i].Id());
}

void AjouteDroitsCamera(int32_t idCamera)
{
    TablesParametres& t = Tables();
    for (std::size_t i = 0; i < zr8::nbUtilises(t.NbUtilisateurs, CapaciteUtilisateurs); ++i) {
        ParametresUtilisateur& u = t.ParametresUtilisateurs[i];
        if (!u.DroitAdministrer())
            continue;
        const zr8::ListeEnregistrement droits = u.DroitsCameras();
        for (std::size_t ligne = 0; ligne < droits.capacite(); ++ligne) {
            // A camera id of 0 marks a free row. The first one is taken and the search stops; a
            // user with no free row is left unchanged. Call this once per new camera, since an
            // existing row for it is not looked for.
            if (droits.entier(ligne) == 0) {
                donneDroits(u, ligne, idCamera);
                break;
            }
        }
    }
}
