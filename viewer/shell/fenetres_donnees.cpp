/*
 * Builds the data windows at start: it settles the sites, works out which data families are
 * present, creates the windows for them and then pairs those that work in twos. The result owns
 * all the windows, and a family that is absent leaves its list empty.
 */
#include "viewer/shell/fenetres_donnees.h"

#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/fichiers_demarrage.h"
#include "viewer/shell/donnees/rejeu_caisses.h"

namespace {

// Windows are numbered from 1, so number n sits at index n - 1.
template <class Fenetre> std::vector<std::unique_ptr<Fenetre>> Cree(bool present, int nombre)
{
    std::vector<std::unique_ptr<Fenetre>> fenetres;
    for (int numero = 1; present && numero <= nombre; ++numero)
        fenetres.push_back(std::make_unique<Fenetre>(numero));
    return fenetres;
}

} // namespace

std::unique_ptr<FenetresDonnees> CreeFenetresDonnees()
{
    EtatVisualisateur& etat = Visu();
    // The sites come first, since FichiersCaisses takes etat.Sites below.
    if (etat.Mots.ModeMultiSites)
        ChargeSites();
    else
        etat.NbSites = 1;
    const auto& donnees = etat.Dossiers.DossierDonnees;
    auto f = std::make_unique<FenetresDonnees>();
    // The reference is to the copy stored in f, not to a temporary, so it stays good for the tests
    // that follow.
    const FamillesDonnees& familles = f->Familles =
        ChoisitFamillesDonnees(donnees, FichiersCaisses(donnees, etat.Mots.ModeMultiSites, etat.Sites));
    f->FenetresCaisses = Cree<TDCaisses>(familles.CaissesPresentes || familles.CaissesGenre2, NombreFenetresSource);
    f->FenetresRepere = Cree<TDRepere>(true, NombreFenetresRepere);
    f->FenetresMesures = Cree<TDMesures>(familles.MesuresPresentes, NombreFenetresSource);
    if (familles.RecoFacePresente)
        f->FenetreRecoFace = std::make_unique<TD_RecoFace>();
    f->FenetresClaviers = Cree<TDClaviers>(familles.ClaviersPresents, NombreFenetresSource);
    f->FenetresCaissesOMC = Cree<TDCaissesOMC>(familles.CaissesOMCPresentes, NombreFenetresSource);
    f->FenetresPlaques = Cree<TCmdPlaque>(true, NombreFenetresPlaques);
    // One ticket layout for the whole run; the windows of a pair know each other.
    ReglagesCaissesVisu().Leo = familles.CaissesPresentes;
    for (auto& fenetre : f->FenetresCaisses)
        fenetre->Leo = familles.CaissesPresentes;
    // Pairing waits until the lists are filled.
    FenetrePaire::Appaire(f->FenetresCaisses);
    FenetrePaire::Appaire(f->FenetresCaissesOMC);
    FenetrePaire::Appaire(f->FenetresClaviers);
    FenetrePaire::Appaire(f->FenetresMesures);
    return f;
}
