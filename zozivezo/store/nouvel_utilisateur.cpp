// A new user and the per-camera rights rows of the users.
#include "zozivezo/store/champs_supplementaires.h"
#include "zozivezo/store/chargement/listes_enregistrement.h"
#include "zozivezo/store/mot_de_passe_utilisateur.h"
#include "zozivezo/store/mots_de_passe.h"
#include "zozivezo/store/mots_de_passe_defaut.h"
#include "zozivezo/store/nouveaux_enregistrements.h"
#include "zozivezo/store/nouvel_enregistrement.h"
#include "zozivezo/store/tables/tables_parametres.h"

namespace {

// Byte offsets of 0/1 flags in the user record. The DroitAdministrer flag is also what
// AjouteDroitsCamera reads to choose which users receive a camera.
constexpr std::size_t DroitQuitter = 70, DroitAdministrer = 71, DroitInterfaceWeb = 72;
// A rights row starts with the camera id and its flags follow from byte 4: for a row at offset
// 100, the id is written at 100 and the flags at 104 to 107.
constexpr std::size_t NbDroitsLigne = 4, DecalageDroits = 4;

// Row i of the user's rights gets the camera and its four rights.
void donneDroits(ParametresUtilisateur& u, std::size_t ligne, int32_t idCamera)
{
    const champs::Liste& l = champs::UtilisateurDroitsCameras;
    // The row number is not checked here, so callers must keep ligne below the list's capacity or
    // the write lands in other fields.
    const std::size_t debut = l.offset + ligne * l.tailleEntree;
    u.fixeEntierA(debut, idCamera);
    for (std::size_t k = 0; k < NbDroitsLigne; ++k)
        u.fixeOctetA(debut + DecalageDroits + k, 1);
}

} // namespace

int32_t InitialiseUtilisateur(int32_t index)
{
    TablesParametres& t = Tables();
    // Read before the record is created, because NouvelEnregistrement is handed the same counter.
    const bool premier = t.NbUtilisateurs <= 0;
    ParametresUtilisateur* u = NouvelEnregistrement(
        t.ParametresUtilisateurs, t.NbUtilisateurs, index, "UTIL_", ParametresUtilisateur::ChampLogin);
    if (!u)
        return -1;
    if (premier)
        u->FixeLogin("administrateur");
    EcritMotDePasse(ChampMotDePasse(*u), MotDePasseDefautUtilisateur());
    // Set together with the password, so that the 21 stored bytes are read as scrambled and not as
    // clear text.
    FixeMotDePasseBrouille(*u, 1);
    u->fixeOctetA(DroitQuitter, 1);
    u->fixeOctetA(DroitAdministrer, premier ? 1 : 0);
    u->fixeOctetA(DroitInterfaceWeb, 0);
    // Other users get no camera rows here.
    if (premier)
        DonneDroitsToutesCameras(index);
    return u->Id();
}

void DonneDroitsToutesCameras(int32_t indexUtilisateur)
{
    TablesParametres& t = Tables();
    // An index outside the table is ignored.
    if (indexUtilisateur < 0 || indexUtilisateur >= CapaciteUtilisateurs)
        return;
    ParametresUtilisateur& u = t.ParametresUtilisateurs[std::size_t(indexUtilisateur)];
    // Bounds both the cameras read and the rows written: with more cameras than rows, the last
    // cameras get no row.
    const std::size_t n =
        std::min(zr8::nbUtilises(t.NbCameras, CapaciteCameras), champs::UtilisateurDroitsCameras.capacite);
    for (std::size_t i = 0; i < n; ++i)
        donneDroits(u, i, t.ParametresCameras[i].Id());
}

void AjouteDroitsCamera(int32_t idCamera)
{
    TablesParametres& t = Tables();
    for (std::size_t i = 0; i < zr8::nbUtilises(t.NbUtilisateurs, CapaciteUtilisateurs); ++i) {
        ParametresUtilisateur& u = t.ParametresUtilisateurs[i];
        if (!u.octetA(DroitAdministrer))
            continue;
        const ListeEnregistrement droits(u, champs::UtilisateurDroitsCameras);
        for (std::size_t ligne = 0; ligne < droits.capacite(); ++ligne) {
            // An id of 0 marks a free row. The first one is filled and the search stops; a user
            // whose rows are all taken stays unchanged.
            if (droits.entier(ligne) == 0) {
                donneDroits(u, ligne, idCamera);
                break;
            }
        }
    }
}
