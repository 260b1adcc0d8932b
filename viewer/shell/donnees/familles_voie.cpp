/*
 * Decides which event windows one request on a camera channel opens or hides. Each branch checks
 * that its link was found and its family is present, acts on its windows, and returns true when
 * the request is settled, which keeps the later branches from running. Paired families hold 32
 * windows in one vector: the text window numbered n is at index n - 1 and its background 16 places
 * further on.
 */
#include "viewer/shell/donnees/familles_voie.h"

#include <QMetaObject>
#include <algorithm>
#include <cstring>

#include "platform/qt/texte_qt.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/donnees/index_acces.h"
#include "viewer/base/langues.h"

namespace {

constexpr int NombrePaires = NombreFenetresSource / 2;
constexpr int TexteTitrePlaques = 199;

// The fields have a fixed width and may fill it without a terminating zero, so the length is
// bounded by the width.
std::string Texte(const char* champ, std::size_t largeur) { return std::string(champ, ::strnlen(champ, largeur)); }

// Text window `numero` (1..16) and its background window of a family of 32, when they exist.
template <class Fenetres> bool PaireExiste(const Fenetres& fenetres, int numero)
{
    // Numbers count from 1. Number 16 uses indexes 15 and 31, hence the need for the full 32
    // windows; 0 or 17 is refused before any indexing.
    return numero >= 1 && numero <= NombrePaires && fenetres.size() >= static_cast<std::size_t>(NombreFenetresSource);
}

template <class Fenetres> void MontrePaire(const Fenetres& fenetres, int numero)
{
    fenetres[static_cast<std::size_t>(numero - 1)]->show();
    fenetres[static_cast<std::size_t>(numero - 1 + NombrePaires)]->show();
}

// The count comes with the link data; clamping it keeps the loops inside the fixed arrays, and a
// negative count gives no turns.
int NombreLiens(int32_t nombre) { return std::clamp(nombre, 0, MaxLiensCamera); }

} // namespace

bool AfficheCaissesVoie(ContexteDonnees& c)
{
    const FamillesDonnees& f = c.Fenetres.Familles;
    if (!c.Liens.LienCaisseTrouve || !(f.CaissesPresentes || f.CaissesGenre2))
        return false;
    auto& fenetres = c.Fenetres.FenetresCaisses;
    bool montre = false;
    for (int i = 0; i < NombreLiens(c.Lus.LiensCaisses.NombreCaisses); ++i) {
        const LienCaisse& lien = c.Lus.LiensCaisses.Caisses[i];
        const int r = lien.CodeCaisse;
        // A till code outside 1 to 16 skips that link only; the other links of the channel are
        // still handled.
        if (!PaireExiste(fenetres, r) || fenetres[static_cast<std::size_t>(r - 1)]->NumeroFenetre > NombrePaires)
            continue;
        montre = true;
        MontrePaire(fenetres, r);
        fenetres[static_cast<std::size_t>(r - 1)]->setWindowTitle(zr8::versQString(Texte(lien.NomCaisse, sizeof lien.NomCaisse)));
        // Both halves take the flag and restart their timer: for r = 3 these are windows 3 and 19,
        // at indexes 2 and 18.
        for (int n : {r, r + NombrePaires}) {
            auto& fenetre = *fenetres[static_cast<std::size_t>(n - 1)];
            fenetre.BlocageFermeture = lien.OuvertureAuto;
            fenetre.TimerAffichage->start();
        }
    }
    return montre;
}

bool AfficheCaisseOMCVoie(ContexteDonnees& c)
{
    // Gives way to the ordinary till link: when one was found this branch declines, even if the
    // previous branch showed nothing.
    if (c.Liens.LienCaisseTrouve || !c.Liens.LienOMCTrouve || !c.Fenetres.Familles.CaissesOMCPresentes)
        return false;
    const int r = c.Lus.CodeCaisseOmc;
    auto& fenetres = c.Fenetres.FenetresCaissesOMC;
    if (!PaireExiste(fenetres, r))
        return false;
    const LienCaisse& premier = c.Lus.LiensCaisses.Caisses[0];
    fenetres[static_cast<std::size_t>(r - 1)]->setWindowTitle(zr8::versQString(Texte(premier.NomCaisse, sizeof premier.NomCaisse)));
    // In automatic and always-visible modes the windows show themselves.
    const auto proprietes = LitFichierProprietesOMC(CheminProprietesOMC(Visu().Dossiers.DossierDonnees, r));
    // A missing properties file counts as manual mode. In the other modes nothing is shown here,
    // yet the result is still true, so the later branches do not run.
    if (!proprietes || proprietes->ModeAffichage() == AffichageManuel)
        MontrePaire(fenetres, r);
    return true;
}

bool AfficheClaviersVoie(ContexteDonnees& c)
{
    if (!c.Liens.LienAccesTrouve || !c.Fenetres.Familles.ClaviersPresents)
        return false;
    auto& fenetres = c.Fenetres.FenetresClaviers;
    bool montre = false;
    for (int i = 0; i < NombreLiens(c.Lus.LiensAcces.NombreAcces); ++i) {
        const LienAcces& lien = c.Lus.LiensAcces.Acces[i];
        const std::string nom = Texte(lien.NomAcces, sizeof lien.NomAcces);
        // The access point is found by name. The index counts from 0 and is negative when there is
        // no match, while the pair helpers count from 1.
        const int index = ChercheIndexAcces(nom.c_str());
        if (index < 0 || !PaireExiste(fenetres, index + 1))
            continue;
        montre = true;
        NommeFenetreAcces(*fenetres[static_cast<std::size_t>(index)], nom);
        MontrePaire(fenetres, index + 1);
    }
    return montre;
}

bool AffichePlaqueVoie(ContexteDonnees& c)
{
    auto& fenetres = c.Fenetres.FenetresPlaques;
    // This family has one window per channel and no background, so the channel itself is the
    // index; the caller has already refused negative channels.
    if (c.Voie >= static_cast<int>(fenetres.size()) || !c.Lus.LecturePlaques)
        return false;
    TCmdPlaque& fenetre = *fenetres[static_cast<std::size_t>(c.Voie)];
    // A plate window already on screen is left alone and the request passes on to the next branch.
    if (fenetre.isVisible())
        return false;
    fenetre.show();
    const std::string nom = c.Lus.NomCamera.substr(0, 30);
    std::string texte;
    // The title falls back to "Plaques" when the language text is missing or empty.
    const bool traduit = TexteLangue(TexteTitrePlaques, texte) == 0 && !texte.empty();
    fenetre.setWindowTitle(zr8::versQString(nom + " - " + (traduit ? texte.substr(0, 100) : std::string("Plaques"))));
    fenetre.NumeroCamera = c.Lus.NumeroCamera;
    fenetre.NomCamera = nom;
    return true;
}

// Toggles the channel's pair. Showing it settles the request; hiding it returns false, so the face
// branch is tried as well.
bool AfficheMesuresVoie(ContexteDonnees& c)
{
    auto& fenetres = c.Fenetres.FenetresMesures;
    if (!c.Liens.LienMesureTrouve || !c.Fenetres.Familles.MesuresPresentes || c.Lus.MesuresLiees <= 0 ||
        !PaireExiste(fenetres, c.Voie + 1))
        return false;
    QWidget& fenetre = *fenetres[static_cast<std::size_t>(c.Voie)];
    const bool visible = !fenetre.isVisible();
    fenetre.setVisible(visible);
    fenetres[static_cast<std::size_t>(c.Voie + NombrePaires)]->setVisible(visible);
    if (visible) {
        DimensionneFenetresMesures(c.Principale, &c.Fenetres, c.Voie);
        // In live mode the old text is cleared on showing. The memo is found by object name and
        // called through the meta-object, so its class need not be known here; a window without
        // one is skipped.
        if (c.Live)
            if (QWidget* memo = fenetre.findChild<QWidget*>("Memo1"))
                QMetaObject::invokeMethod(memo, "clear");
    }
    return visible;
}

// One face window serves the channels that have the link. Both showing and hiding it settle the
// request.
bool AfficheRecoFaceVoie(ContexteDonnees& c)
{
    if (!c.Liens.LienRecoFaceTrouve || !c.Fenetres.FenetreRecoFace)
        return false;
    QWidget& fenetre = *c.Fenetres.FenetreRecoFace;
    fenetre.setVisible(!fenetre.isVisible());
    return true;
}

void NommeFenetreAcces(TDClaviers& fenetre, const std::string& nom)
{
    fenetre.setWindowTitle(zr8::versQString(nom));
    fenetre.NomAcces = nom.substr(0, 20);
}

const std::vector<BrancheDonnees>& BranchesDonnees()
{
    // The order is the priority: the first branch to return true ends the search.
    static const std::vector<BrancheDonnees> branches{AfficheCaissesVoie, AfficheCaisseOMCVoie, AfficheClaviersVoie,
                                                       AffichePlaqueVoie, AfficheMesuresVoie, AfficheRecoFaceVoie};
    return branches;
}
