/*
 * Puts sample values in the viewer's shared state, then builds each download dialog on them and
 * saves a checked picture of it. The site list and its count are put back at the end, while the
 * sample server address and port stay set.
 */
#include "captures_telechargement.h"

#include <QLineEdit>

#include "viewer/shell/telechargement/d_telechargement.h"
#include "viewer/shell/telechargement/d_telechargement_multi.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

bool CapturesTelechargement(const fs::path& dossier)
{
    Lecteur().AdresseServeur = "192.168.1.20";
    Visu().PortServeur = 6000;
    TDTelechargement simple;
    simple.TimerInitTimer();
    simple.resize(360, simple.sizeHint().height());
    bool reussi = zr8::test::SauveFenetreVerifiee(simple, dossier / "telechargement.png");

    const ListeSites avant = Visu().Sites;
    const int32_t nbAvant = Visu().NbSites;
    Visu().Sites.Sites = {{"Entrepot Nord", "192.168.10.2", 6000},
                          {"Magasin centre", "192.168.20.2", 6000},
                          {"Parking", "10.0.5.40", 6100}};
    Visu().NbSites = 3;
    {
        TDTelechargementMulti multi;
        multi.resize(660, multi.sizeHint().height());
        // The picture call stands left of && so that it runs even when the first picture failed.
        reussi = zr8::test::SauveFenetreVerifiee(multi, dossier / "telechargement_multi.png") && reussi;
    }
    Visu().Sites = avant;
    Visu().NbSites = nbAvant;
    return reussi;
}
