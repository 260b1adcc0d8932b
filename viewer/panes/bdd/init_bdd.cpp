/*
 * Takes a snapshot of the viewer's state, builds the camera database from it and copies a few
 * results back into that state. InitBdd drives this: ContexteViewer gathers the inputs,
 * ConstruitBdd fills the result held by Bdd(), the single shared instance.
 */
#include "viewer/panes/bdd/init_bdd.h"

#include "viewer/panes/bdd/base_cameras.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"

ContexteBdd ContexteViewer()
{
    const EtatVisualisateur& visu = Visu();
    const EtatBdd& bdd = Bdd();
    ContexteBdd c;
    c.Donnees = visu.Dossiers.DossierDonnees;
    c.Plans = visu.Dossiers.DossierPlans;
    c.Live = Lecteur().ModeLive != 0;
    c.MultiSite = visu.Mots.ModeMultiSites != 0;
    c.MultiZones = bdd.ModeMultiZones != 0;
    c.Sites = visu.Sites;
    c.AccesLibre = Droits().AccesLibre != 0;
    c.DansPlageHoraire = DansPlageHoraire();
    c.Utilisateur = Droits().FicheUtilisateur;
    c.ListeZones = bdd.ListeZones;
    c.Zones = bdd.Zones;
    c.Tri = bdd.Tri;
    return c;
}

EtatBdd& Bdd()
{
    static EtatBdd etat;
    return etat;
}

void InitBdd()
{
    EtatBdd& bdd = Bdd();
    ConstruitBdd(ContexteViewer(), bdd.Resultat);
    const ResultatBdd& r = bdd.Resultat;
    // An empty address or an unset option means the build found none, so the viewer keeps its
    // earlier value.
    if (!r.AdresseServeurDefaut.empty())
        Lecteur().AdresseServeur = r.AdresseServeurDefaut.substr(0, LargeurAdresseServeur);
    if (r.JournalPtz)
        bdd.JournalPtz = *r.JournalPtz;
    if (r.MasqueSurchargeCpu)
        bdd.MasqueSurchargeCpu = *r.MasqueSurchargeCpu;
}
