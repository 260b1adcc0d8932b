// The schedule page's day grids: cell drawing, the mouse, the hover texts, adding and removing
// over a selection, the gap view and the cell width on resize.
#include <QPainter>
#include <QScrollArea>
#include <QShowEvent>

#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/planning/form_planning.h"
#include "libs/store/langue.h"

using namespace zr8;

void TFormPlanning::dessineCellule(GrilleJour& grille, QPainter& p, int colonne, int ligne, const QRect& r,
                                   bool selectionnee)
{
    const int jour = grille.Tag() - 1;
    p.fillRect(r, versQColor(CouleurCellule(edition_, jour, ligne, colonne, compression_, selectionnee,
                                            AfficheLacunes != 0)));
    if (selectionnee && !AfficheLacunes)
        ActiveBoutonsSelection(true);
}

void TFormPlanning::dessineNumeros(GrilleJour& grille, QPainter& p)
{
    if (AfficheLacunes)
        return;
    const int jour = grille.Tag() - 1;
    QFont police("Arial");
    police.setPixelSize(8);
    p.setFont(police);
    p.setPen(Qt::black);
    for (int q = 0; q < NbQuartsJour; ++q)
        if (NumeroSerieVisible(edition_, jour, LignePermanent, q, compression_)) {
            const QRect r = grille.RectangleCellule(q, LignePermanent);
            p.drawText(QRect(r.left(), r.top(), 4 * r.width(), r.height()), Qt::AlignLeft | Qt::AlignTop,
                       QString::number(edition_.at(jour, LignePermanent, q)));
        }
}

GrilleJour* TFormPlanning::grilleNommee(const QString& nom) const
{
    for (GrilleJour* g : Grille)
        if (g->objectName() == nom)
            return g;
    return nullptr;
}

void TFormPlanning::rafraichitGrilles()
{
    for (GrilleJour* g : Grille)
        g->update();
}

void TFormPlanning::effaceSelections()
{
    for (GrilleJour* g : Grille)
        g->EffaceSelection();
    ActiveBoutonsSelection(false);
}

void TFormPlanning::ActiveBoutonsSelection(bool actifs)
{
    if (actifs && boutonsActifs_)
        return;
    for (TQJBouton* b : {BtnPaint, BtnErase, ButtonAjouter, ButtonSuppr})
        b->SetEnabled(actifs);
    boutonsActifs_ = actifs;
}

void TFormPlanning::GrilleMouseDown(GrilleJour& grille)
{
    if (!GrilleCourante.isEmpty() && GrilleCourante != grille.objectName())
        if (GrilleJour* avant = grilleNommee(GrilleCourante))
            avant->EffaceSelection();
    GrilleCourante = grille.objectName();
    SourisEnfoncee = 1;
    if (grille.SelectionCourante().Top != -1)
        ActiveBoutonsSelection(true);
}

void TFormPlanning::GrilleMouseUp(GrilleJour& grille)
{
    SourisEnfoncee = 0;
    grille.update();
}

void TFormPlanning::AfficheInfoCellulePlanning(GrilleJour& grille, int x, int y)
{
    if (x < 0 || x > grille.width())
        return;
    const int colonne = x / (LargeurCellule + 1);
    const GrilleJour::Selection& s = grille.SelectionCourante();
    if (SourisEnfoncee && s.Top != -1) {
        Status->setText(versQString(TexteHeureColonne(s.Left) + " " + TexteHeureColonne(s.Right + 1)));
        BulleInfoVitesse->hide();
    } else {
        Status->setText(versQString(TexteHeureColonne(colonne)));
        const int jour = grille.Tag() - 1;
        const int ligne = grille.LigneA(y);
        const int q = std::min(colonne, NbQuartsJour - 1);
        const uint8_t v = edition_.at(jour, ligne, q);
        std::string bulle;
        if (ligne == LignePermanent) {
            bulle = Libelle(215, "Permanent");
            if (compression_ == 1 && v != 0)
                bulle.append(" ").append(std::to_string(v)).append(" im./sec");
        } else if (ligne == LigneAlarme) {
            bulle = Libelle(216, "Alarmes externes");
        } else {
            bulle = v != 0 && v <= LstTraitement->count() ? depuisQString(LstTraitement->itemText(v - 1))
                                                           : Libelle(107, ansi("Détection simplifiée"));
        }
        BulleInfoVitesse->setText(versQString(bulle));
    }
    const int px = grille.x() + GrilleJour::Bord + x;
    const int k = x / std::max(LargeurCellule, 1);
    for (auto [texte, decalage] : {std::pair{Status, 8}, std::pair{BulleInfoVitesse, 30}}) {
        texte->adjustSize();
        texte->move(GaucheStatus(px, k, texte->width()), grille.y() + decalage);
        texte->raise();
    }
    if (s.Top != -1)
        ActiveBoutonsSelection(true);
}

void TFormPlanning::appliqueSelection(bool efface)
{
    if (GrilleCourante.isEmpty())
        return;
    GrilleJour* g = grilleNommee(GrilleCourante);
    if (!g || g->SelectionCourante().Top == -1)
        return;
    const GrilleJour::Selection& s = g->SelectionCourante();
    ValeursAjout valeurs;
    valeurs.Vitesse = uint8_t(SpinNbImages->value());
    valeurs.Genre = uint8_t(LstTraitement->currentIndex() + 1);
    AppliqueSelectionPlanning(edition_, g->Tag() - 1, s.Top, s.Bottom, s.Left, s.Right, cbTousJours->isChecked(),
                              valeurs, efface);
    g->EffaceSelection();
    ActiveBoutonsSelection(false);
    rafraichitGrilles();
    VerifieModifications();
}

void TFormPlanning::fixeLacunes(uint8_t lacunes)
{
    AfficheLacunes = lacunes;
    effaceSelections();
    rafraichitGrilles();
}

void TFormPlanning::FormActivate()
{
    effaceSelections();
    rafraichitGrilles();
}

void TFormPlanning::showEvent(QShowEvent* evenement)
{
    CadreFiche::showEvent(evenement);
    if (!evenement->spontaneous())
        FormActivate();
}

void TFormPlanning::PlaceGrilles()
{
    if (!Grille[0] || !defilement_)
        return; // still being built
    // The grids fit in the visible part of the page (the page scrolls when they cannot).
    const int gauche = Grille[0]->mapTo(this, QPoint(0, 0)).x();
    const QWidget* vue = defilement_->viewport();
    const int droite = vue->mapTo(this, QPoint(vue->width(), 0)).x();
    if (const auto w = LargeurCelluleQuiTient(gauche, droite))
        LargeurCellule = *w;
    Entete->FixeDefaultColWidth(LargeurHeure(LargeurCellule));
    Entete->resize(LargeurGrilleJour(LargeurCellule), EnteteHeures::Hauteur);
    for (GrilleJour* g : Grille) {
        g->resize(Entete->width(), g->height());
        g->FixeDefaultColWidth(LargeurCellule);
    }
    PanelSelection->move(Grille[0]->x() + Grille[0]->width() - PanelSelection->width(), PanelSelection->y());
    zoneGrilles_->setMinimumWidth(Grille[0]->x() + Grille[0]->width() + 4);
}

void TFormPlanning::resizeEvent(QResizeEvent* evenement)
{
    CadreFiche::resizeEvent(evenement);
    PlaceGrilles();
}
