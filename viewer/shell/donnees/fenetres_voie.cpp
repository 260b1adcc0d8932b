/*
 * Routes a data request for one channel to the window families. It checks the channel, copies the
 * channel's links into a context, then tries the branches in order until one returns true.
 */
#include "viewer/shell/donnees/fenetres_voie.h"

#include <cstring>

#include "viewer/panes/bdd/init_bdd.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/lecteur_principale.h"

// Copies the fields while the channel lock is held, so the branches can show windows and read
// files after its release, on values that no longer change.
LiensVoie LiensDeVoie(int voie)
{
    LiensVoie l;
    SousVerrouVoie(voie, [&l](const FicheVoie& v) {
        l.LiensCaisses = v.LiensCaisses;
        l.CodeCaisseOmc = v.CodeCaisseOmc;
        l.LiensAcces = v.LiensAcces;
        l.MesuresLiees = v.MesuresLiees;
        l.LecturePlaques = v.LecturePlaques;
        l.NumeroCamera = v.NumeroCamera;
        l.NomCamera.assign(v.NomCamera, ::strnlen(v.NomCamera, sizeof v.NomCamera));
    });
    return l;
}

void AfficheFenetresDonnees(QWidget& principale, FenetresDonnees* fenetres, const PresencesLiens& liens, int voie)
{
    // The channel must fit both the mosaic and the channel table; otherwise nothing happens.
    if (!fenetres || voie < 0 || voie >= NombreVoiesMosaique || voie >= NombreVoies)
        return;
    ContexteDonnees c{principale, *fenetres, liens, voie, LiensDeVoie(voie), Lecteur().ModeLive != 0};
    for (BrancheDonnees branche : BranchesDonnees())
        if (branche(c))
            return;
}

void AfficheFenetresDonnees(TLecteurPrincipale& form, int voie)
{
    AfficheFenetresDonnees(form, form.Formes.Donnees, Bdd().Resultat.Presences, voie);
}
