/*
 * Describes each object kind of the settings tree as one constant GenreObjet, so that adding and
 * deleting can work from its data instead of from code per kind. Each Genre... accessor builds its
 * descriptor in a function-local static on the first call and then returns the same reference. The
 * common shape comes from genre(); the recipient, alarm and till kinds then replace a few fields.
 * IndexDernierNoeud takes a column and keywords such as a descriptor's ColonneDernier and
 * MotsDernier and looks them up in the node list.
 */
#include "zozivezo/window/commandes/genres_objets.h"

#include <algorithm>

#include "platform/cp1252.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/suppressions/retrait_objets.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tris.h"

namespace {

using T = TablesParametres;

// Fills the usual case: the kind's nodes are known by `objet` in the object column, both for the
// last node and for the selection a delete needs. `compte` is a pointer to member, so it names a
// counter of the tables without needing an instance. `initialise` and `cherche` have the same
// type: swapping them would still compile.
GenreObjet genre(int32_t T::*compte, int32_t limite, int32_t (*initialise)(int32_t), void (*trie)(),
                 int32_t (*cherche)(int32_t), void (*retire)(int32_t), const std::string& objet,
                 const std::string& contexte, int messageRefus, const std::string& texteRefus = {})
{
    // Positional, so the values must follow the field order of GenreObjet. With "Camera" as
    // `contexte` the two journal contexts become "AjouteCamera" and "SupprimeCamera".
    return GenreObjet{compte,      limite, initialise,   trie,         cherche,   retire,
                      objet,       "SETUP", ColonneObjet, {objet},      ColonneObjet, objet,
                      messageRefus, zr8::ansi(texteRefus), "Ajoute" + contexte, "Supprime" + contexte};
}

} // namespace

const GenreObjet& GenreUtilisateur()
{
    // Built on the first call, and only once even if several threads arrive together. The
    // reference stays valid until the program ends.
    static const GenreObjet g = genre(&T::NbUtilisateurs, CapaciteUtilisateurs, InitialiseUtilisateur,
                                      TrieUtilisateurs, ChercheUtilisateur, RetireUtilisateur, "UTILISATEUR",
                                      "Utilisateur", 75, "Sélectionnez d'abord un utilisateur");
    return g;
}
const GenreObjet& GenreCamera()
{
    static const GenreObjet g = genre(&T::NbCameras, CapaciteCameras, InitialiseCamera, TrieCameras, ChercheCamera,
                                      RetireCamera, "CAMERA", "Camera", 73, "Sélectionnez une caméra");
    return g;
}
const GenreObjet& GenrePlan()
{
    static const GenreObjet g =
        genre(&T::NbPlans, CapacitePlans, InitialisePlan, TriePlans, CherchePlan, RetirePlan, "PLAN", "Plan", 76, "Sélectionnez d'abord un plan");
    return g;
}
const GenreObjet& GenrePeripherique()
{
    static const GenreObjet g = genre(&T::NbPeripheriques, CapacitePeripheriques, InitialisePeripherique,
                                      TriePeripheriques, CherchePeripherique, RetirePeripherique, "PERIPHERIQUE",
                                      "Peripherique", 77, "Sélectionnez d'abord un périphérique");
    return g;
}
const GenreObjet& GenreTelecommande()
{
    // With message number 0, the refusal has only its text.
    static const GenreObjet g = genre(&T::NbTelecommandes, CapaciteTelecommandes, InitialiseTelecommande,
                                      TrieTelecommandes, ChercheTelecommande, RetireTelecommande, "TELECOMMANDE",
                                      "Telecommande", 0, "Sélectionnez d'abord le planning de sorties");
    return g;
}
const GenreObjet& GenreDestinataire()
{
    // Recipients and alarms share the object word ENVOIALARME, so the object column can't tell
    // them apart; the property column does.
    static const GenreObjet g = [] {
        GenreObjet d = genre(&T::NbDestinataires, CapaciteDestinataires, InitialiseDestinataire, TrieDestinataires,
                             ChercheDestinataire, RetireDestinataire, "ENVOIALARME", "Destinataire", 78,
                             "Sélectionnez d'abord un destinataire");
        d.Propriete = "DESTINATAIRE";
        d.ColonneDernier = d.ColonneSelection = ColonnePropriete;
        // The plural counts for the last node but not for the selection: a list holding only a
        // DESTINATAIRES node still gives an index, yet that node doesn't satisfy a delete.
        d.MotsDernier = {"DESTINATAIRE", "DESTINATAIRES"};
        d.MotSelection = "DESTINATAIRE";
        return d;
    }();
    return g;
}
const GenreObjet& GenreAlarme()
{
    // Same scheme as the recipients: ENVOIALARME with ACTION in the property column is an alarm,
    // with DESTINATAIRE it is not.
    static const GenreObjet g = [] {
        GenreObjet a = genre(&T::NbAlarmes, CapaciteAlarmes, InitialiseAlarme, TrieAlarmes, ChercheAlarme,
                             RetireAlarme, "ENVOIALARME", "Alarme", 79, "Sélectionnez d'abord une alarme");
        a.Propriete = "ACTION";
        a.ColonneDernier = a.ColonneSelection = ColonnePropriete;
        a.MotsDernier = {"ACTION", "ACTIONS"};
        a.MotSelection = "ACTION";
        return a;
    }();
    return g;
}
const GenreObjet& GenreCaisse()
{
    static const GenreObjet g = [] {
        GenreObjet c = genre(&T::NbCaisses, CapaciteCaisses, InitialiseCaisse, TrieCaisses, ChercheCaisse,
                             RetireCaisse, "CAISSE", "Caisse", 0, "Sélectionnez d'abord une caisse");
        // Only the delete context takes the plural; the add context stays "AjouteCaisse".
        c.ContexteSuppression = "SupprimeCaisses";
        return c;
    }();
    return g;
}
const GenreObjet& GenrePlaque()
{
    static const GenreObjet g = genre(&T::NbPlaques, CapacitePlaques, InitialisePlaque, TriePlaques, CherchePlaque,
                                      RetirePlaque, "BDD_PLAQUE", "Plaque", 0, "Sélectionnez d'abord une plaque");
    return g;
}
const GenreObjet& GenreAcces()
{
    static const GenreObjet g = genre(&T::NbAcces, CapaciteAcces, InitialiseAcces, TrieAcces, ChercheAcces,
                                      RetireAcces, "ACCES", "Acces", 0, "Sélectionnez d'abord un contrôle d'accès");
    return g;
}
const GenreObjet& GenreMesures()
{
    static const GenreObjet g = genre(&T::NbMesures, CapaciteMesures, InitialiseMesure, TrieMesures, ChercheMesure,
                                      RetireMesure, "MESURES", "Mesures", 0,
                                      "Sélectionnez d'abord un point de mesures");
    return g;
}
const GenreObjet& GenreRecoFaces()
{
    static const GenreObjet g = genre(&T::NbRecoFaces, CapaciteRecoFaces, InitialiseRecoFace, TrieRecoFaces,
                                      ChercheRecoFace, RetireRecoFace, "RECO_FACE", "RecoFaces", 0,
                                      "Sélectionnez d'abord une reconnaissance faciale");
    return g;
}

int IndexDernierNoeud(const ListeNoeuds& noeuds, int colonne, const std::vector<std::string>& motsCles)
{
    // The index is a signed int so that the loop can end below 0; an empty list starts at -1 and
    // falls straight through. For the column values CAMERA, CAMERA, PLAN and the keyword CAMERA
    // the result is 1.
    for (int i = int(noeuds.Lignes.size()) - 1; i >= 0; --i) {
        const std::string valeur = LitColonneTreeView(noeuds.Lignes[std::size_t(i)], colonne);
        if (std::find(motsCles.begin(), motsCles.end(), valeur) != motsCles.end())
            return i;
    }
    return -1;
}
