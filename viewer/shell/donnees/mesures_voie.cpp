/*
 * Lays a pane's two measures windows over the lower part of the pane and gives their memos a font
 * size that suits the width. The pane number finds both windows: one at its own index, the other
 * half the window count further on. The pane's record is consulted only for its count of linked
 * measures. Nothing is moved when the windows, the links or the pane's panel are absent.
 */
#include "viewer/shell/donnees/fenetres_voie.h"

#include <algorithm>
#include <filesystem>

#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/table_voies.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/lecteur_principale.h"

namespace {

constexpr int HauteurMaxNormale = 800, HauteurMaxReduite = 40;
constexpr int NombrePairesMesuresVoie = NombreFenetresSource / 2;

void PoliceMemos(QWidget& fenetre, int taille)
{
    // A window may hold either memo or both; a name it lacks is skipped.
    for (const char* nom : {"Memo1", "Memo2"})
        if (auto* memo = fenetre.findChild<QWidget*>(nom)) {
            QFont police = memo->font();
            police.setPointSize(taille);
            memo->setFont(police);
        }
}

} // namespace

int HauteurMaxMesures()
{
    // The error_code form does not throw on a failed lookup, which then counts as "no file" and
    // gives 800.
    std::error_code erreur;
    return std::filesystem::exists(Visu().Dossiers.DossierBase / "varnok.ini", erreur) ? HauteurMaxReduite
                                                                                        : HauteurMaxNormale;
}

int TaillePoliceMesures(int largeur)
{
    // Tried from the widest down, so the first match wins: 650 fails 800 and 700 and gives 8;
    // anything under 300 gives 4.
    for (auto [minimum, taille] : {std::pair{800, 10}, {700, 9}, {600, 8}, {500, 7}, {400, 6}, {300, 5}})
        if (largeur >= minimum)
            return taille;
    return 4;
}

void DimensionneFenetresMesures(QWidget& principale, FenetresDonnees* fenetres, int voie)
{
    // The size test covers both indexes used below, `voie` and `voie` plus half the count.
    if (!fenetres || !fenetres->Familles.MesuresPresentes || voie < 0 || voie >= NombrePairesMesuresVoie ||
        fenetres->FenetresMesures.size() < static_cast<std::size_t>(NombreFenetresSource))
        return;
    int32_t mesures = 0;
    SousVerrouVoie(voie, [&mesures](const FicheVoie& v) { mesures = v.MesuresLiees; });
    if (mesures <= 0)
        return;
    const int cap = HauteurMaxMesures();
    // Panels are numbered from 1: pane 0 is "Panel1".
    auto* boite = principale.findChild<QWidget*>(QString("Panel%1").arg(voie + 1));
    if (!boite)
        return;
    // The windows lie over the pane's lower part, their client areas aligned on the pane's.
    const QPoint origine = boite->mapToGlobal(QPoint(0, 0));
    // A pane 900 high gives min(800, 300) = 300, or 40 with the reduced cap.
    const int hauteur = std::min(cap, boite->height() / 3);
    const QRect place(origine.x(), origine.y() + boite->height() - hauteur, boite->width(), hauteur);
    QWidget& texte = *fenetres->FenetresMesures[static_cast<std::size_t>(voie)];
    QWidget& fond = *fenetres->FenetresMesures[static_cast<std::size_t>(voie + NombrePairesMesuresVoie)];
    for (QWidget* fenetre : {&texte, &fond})
        fenetre->setGeometry(place);
    // Read back after setGeometry, because Qt bounds the size by the widget's minimum and maximum.
    const int taille = TaillePoliceMesures(texte.width());
    for (QWidget* fenetre : {&texte, &fond})
        PoliceMemos(*fenetre, taille);
}

void DimensionneFenetresMesures(TLecteurPrincipale& form, int voie)
{
    DimensionneFenetresMesures(form, form.Formes.Donnees, voie);
}
