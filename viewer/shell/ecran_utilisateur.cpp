/*
 * Moves a user's screen between the main window, the shared pane state and two files. Saving
 * gathers the widgets, the Live and Mosaique states and the pane records into one AffichageEcran
 * and writes it. Loading fills the same structure from the present display, lets the file change
 * it, then applies it. The mosaic and panes read only reach Live's memory, not the panes
 * themselves. When the window is asked for, its file is handled before the display file.
 */
#include "viewer/shell/ecran_utilisateur.h"


#include "platform/qt/texte_qt.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/fichiers_ecran.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace fs = std::filesystem;

namespace {

// No value means that no path could be made for this name; each caller then gives up on that file.
std::optional<fs::path> Fichier(const std::string& utilisateur, const char* extension)
{
    return FichierEcranUtilisateur(Visu().Dossiers.DossierDonnees, utilisateur, extension);
}

bool EcranTemporaireGarde()
{
    std::error_code erreur;
    const auto fichier = Fichier(EcranTemporaire, ".ini");
    return fichier && fs::is_regular_file(*fichier, erreur);
}

// The display as the window shows it now.
AffichageEcran AffichageCourant(const TLecteurPrincipale& f)
{
    // Only widgets are read here. The mosaic, the panes, full screen and FenetreNormale are left
    // for the callers to fill in.
    AffichageEcran a;
    a.AutoRemplissage = f.FlagAutoRemplissage->isChecked();
    a.DebutAutoRemplissage = zr8::depuisQString(f.DebutAutoRemplissage->text());
    a.Ajuster = f.CaseAjuster->isChecked();
    a.TailleReelle = f.CaseTailleReelle->isChecked();
    a.Cycle = f.FlagCycle->isChecked();
    a.DureeCycle = zr8::depuisQString(f.DureeCycle->text());
    a.QMjpeg = f.QMjpeg->value();
    a.FMjpeg = f.FMjpeg->value();
    a.Opacite = f.OpaciteLEO->value();
    a.MasquerBandeaux = f.FlagMasquerBandeaux->isChecked();
    a.ToujoursVisible = f.CbToujoursVisible->isChecked();
    return a;
}

void Applique(TLecteurPrincipale& f, const AffichageEcran& a)
{
    f.FlagAutoRemplissage->setChecked(a.AutoRemplissage);
    f.DebutAutoRemplissage->setText(zr8::versQString(a.DebutAutoRemplissage));
    f.CaseAjuster->setChecked(a.Ajuster);
    f.CaseTailleReelle->setChecked(a.TailleReelle);
    Live().TailleReelle = a.TailleReelle ? 1 : 0;
    f.FlagCycle->setChecked(a.Cycle);
    f.DureeCycle->setText(zr8::versQString(a.DureeCycle));
    f.QMjpeg->setValue(a.QMjpeg);
    f.FMjpeg->setValue(a.FMjpeg);
    Live().MosaiqueMemorisee = a.Mosaique;
    MemoriseVoies(a.VoiesLues);
    f.OpaciteLEO->setValue(a.Opacite);
    f.FlagMasquerBandeaux->setChecked(a.MasquerBandeaux);
    // Only entering full screen is handled: a file saved without it leaves the window's present
    // state alone.
    if (a.PleinEcran)
        f.TimerPleinEcran->start();
    f.CbToujoursVisible->setChecked(a.ToujoursVisible);
    Mosaique().FenetreNormale = a.FenetreNormale ? 1 : 0;
}

} // namespace

void MemoriseVoies(const std::array<std::optional<LigneVoieLue>, VoiesMemoire>& voies)
{
    EtatLive& live = Live();
    for (std::size_t i = 0; i < voies.size(); ++i) {
        const auto& voie = voies[i];
        // A pane without a line read keeps both its remembered number and its remembered site.
        if (!voie)
            continue;
        live.MemoireMosaique[i] = voie->Numero;
        if (voie->Site) {
            // The zero fill removes the rest of a longer old name and, with the copy limited to
            // size - 1, guarantees the final zero. Writing "NORD" over "CENTRE" without it would
            // leave "NORDRE".
            live.MemoireSites[i].fill('\0');
            voie->Site->copy(live.MemoireSites[i].data(), live.MemoireSites[i].size() - 1);
        }
    }
}

std::array<std::string, 16> LignesVoiesEcran()
{
    std::array<std::string, 16> lignes;
    const bool multiSites = Visu().Mots.ModeMultiSites != 0;
    for (int voie = 0; voie < VoiesMemoire; ++voie) {
        // Stays in place if SousVerrouVoie does not run the function for this pane.
        lignes[static_cast<std::size_t>(voie)] = "-1";
        SousVerrouVoie(voie, [&](const FicheVoie& v) { lignes[static_cast<std::size_t>(voie)] = LigneVoie(v, multiSites); });
    }
    return lignes;
}

void ReadScreenFile(TLecteurPrincipale* form, const std::string& utilisateur)
{
    const auto fichier = Fichier(utilisateur, ".ecr");
    if (!form || !fichier)
        return;
    // Starting values for whatever the file does not set. For a maximized window, normalGeometry
    // gives the place it would return to, not the bounds of the maximized one.
    const QRect g = form->normalGeometry().isValid() ? form->normalGeometry() : form->geometry();
    FenetreEcran e{false, g.top(), g.left(), g.width(), g.height()};
    if (!LitFichierFenetre(*fichier, e))
        return;
    if (e.Maximisee) {
        // The stored place is not applied in this case.
        form->setWindowState((form->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        return;
    }
    // The maximized state is taken off first, so that the geometry is given to a normal window.
    form->setWindowState(form->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    form->setGeometry(e.Gauche, e.Haut, e.Largeur, e.Hauteur);
}

int WriteScreenFile(TLecteurPrincipale* form, const std::string& utilisateur)
{
    const auto fichier = Fichier(utilisateur, ".ecr");
    if (!form || !fichier)
        return -1;
    // While maximized, these are the bounds of the maximized window; ReadScreenFile ignores them
    // when the maximized mark is set.
    const QRect g = form->geometry();
    const FenetreEcran e{form->isMaximized(), g.top(), g.left(), g.width(), g.height()};
    return EcritFichierFenetre(*fichier, e) ? 0 : -1;
}

void ChargeEcranUtilisateur(TLecteurPrincipale* form, const std::string& utilisateur, bool fenetre)
{
    if (!form)
        return;
    if (fenetre)
        ReadScreenFile(form, utilisateur);
    const auto fichier = Fichier(utilisateur, ".ini");
    if (!fichier)
        return;
    // The present display is the starting point, so a value that LitFichierAffichage leaves
    // untouched goes back to its widget unchanged.
    AffichageEcran a = AffichageCourant(*form);
    a.Mosaique = Live().MosaiqueMemorisee;
    a.FenetreNormale = Mosaique().FenetreNormale != 0;
    if (LitFichierAffichage(*fichier, a) <= 0)
        return;
    Applique(*form, a);
    // Gives 1 only for a one-pane mosaic with a temporary display file on disk, and otherwise 0,
    // so that a flag from an earlier screen does not remain. Loading the temporary screen itself
    // leaves the flag as it is.
    if (utilisateur != EcranTemporaire)
        Mosaique().VueUniqueParEcran = a.Mosaique == MosaiqueUneVoie && EcranTemporaireGarde() ? 1 : 0;
}

void OublieEcranTemporaire()
{
    std::error_code erreur;
    if (const auto fichier = Fichier(EcranTemporaire, ".ini"))
        fs::remove(*fichier, erreur);
}

void SauveEcranUtilisateur(TLecteurPrincipale* form, const std::string& utilisateur, bool fenetre)
{
    if (!form)
        return;
    if (fenetre)
        WriteScreenFile(form, utilisateur);
    const auto fichier = Fichier(utilisateur, ".ini");
    if (!fichier)
        return;
    AffichageEcran a = AffichageCourant(*form);
    // Saves the mosaic on display, not the remembered one; loading puts this value back into
    // MosaiqueMemorisee.
    a.Mosaique = Live().MosaiqueCourante;
    a.Voies = LignesVoiesEcran();
    a.PleinEcran = Mosaique().PleinEcran != 0;
    a.FenetreNormale = Mosaique().FenetreNormale != 0;
    EcritFichierAffichage(*fichier, a);
}
