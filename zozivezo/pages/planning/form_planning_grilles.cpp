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

void TFormPlanning::DessineCelluleJour(GrilleJour& grille, QPainter& p, int colonne, int ligne, const QRect& r,
                                       bool selectionnee)
{
    // Tags number the day grids from 1, while edition_ numbers its days from 0.
    const int jour = grille.Tag() - 1;
    p.fillRect(r, versQColor(CouleurCellule(edition_, jour, ligne, colonne, compression_, selectionnee,
                                            AfficheLacunes != 0)));
    // Painting a selected cell also enables the selection buttons. The gap view does not show the
    // selection, so it leaves them alone.
    if (selectionnee && !AfficheLacunes)
        ActiveBoutonsSelection(true);
}

void TFormPlanning::DessineDessusJour(GrilleJour& grille, QPainter& p)
{
    if (AfficheLacunes)
        return;
    const int jour = grille.Tag() - 1;
    QFont police("Arial");
    police.setPixelSize(8);
    p.setFont(police);
    p.setPen(Qt::black);
    // Only a non-zero cell that starts a run gets a number: with compression_ at 1, rates 10, 10,
    // 10, 0, 15 from quarter 0 are labelled at quarters 0 and 4.
    for (int q = 0; q < NbQuartsJour; ++q)
        if (NumeroSerieVisible(edition_, jour, LignePermanent, q, compression_)) {
            const QRect r = grille.RectangleCellule(q, LignePermanent);
            // The text rectangle is four cells wide, so a two-digit rate is not cut at the edge of
            // its own narrow cell.
            p.drawText(QRect(r.left(), r.top(), 4 * r.width(), r.height()), Qt::AlignLeft | Qt::AlignTop,
                       QString::number(edition_.at(jour, LignePermanent, q)));
        }
}

void TFormPlanning::GrilleMouseDown(GrilleJour& grille)
{
    PresseGrille(grille);
    // A Top of -1 means that the grid has no selection.
    if (grille.SelectionCourante().Top != -1)
        ActiveBoutonsSelection(true);
}

void TFormPlanning::AfficheInfoCellulePlanning(GrilleJour& grille, int x, int y)
{
    // x equal to the width still passes, so the column computed below can lie past the last
    // quarter.
    if (x < 0 || x > grille.width())
        return;
    // Each cell is followed by a 1-pixel line: at width 10, x = 115 is in column 115 / 11 = 10.
    const int colonne = x / (LargeurCellule + 1);
    const GrilleJour::Selection& s = grille.SelectionCourante();
    if (SourisEnfoncee && s.Top != -1) {
        // Right is the last column included, so the end time is the start of the next one: columns
        // 32 to 49 read "08H00 12H30".
        Status->setText(versQString(TexteHeureColonne(s.Left) + " " + TexteHeureColonne(s.Right + 1)));
        BulleInfoVitesse->hide();
    } else {
        Status->setText(versQString(TexteHeureColonne(colonne)));
        const int jour = grille.Tag() - 1;
        const int ligne = grille.LigneA(y);
        // In a grid of 1059 pixels with cells of 10, x = 1058 gives column 96. The label above can
        // show it as "00H00", but reading the schedule needs a column of 95 at most.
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
            // Kind v is entry v - 1 of the list, the reverse of the + 1 in appliqueSelection. Kind
            // 0, or one beyond the list, takes the fallback text.
            bulle = v != 0 && v <= LstTraitement->count() ? depuisQString(LstTraitement->itemText(v - 1))
                                                           : Libelle(107, ansi("Détection simplifiée"));
        }
        BulleInfoVitesse->setText(versQString(bulle));
    }
    const int px = grille.x() + GrilleJour::Bord + x;
    // The lower bound of 1 avoids a division by zero.
    const int k = x / std::max(LargeurCellule, 1);
    PlaceBulle(Status, px, k, grille, 8);
    PlaceBulle(BulleInfoVitesse, px, k, grille, 30);
    if (s.Top != -1)
        ActiveBoutonsSelection(true);
}

void TFormPlanning::appliqueSelection(bool efface)
{
    GrilleJour* g = GrilleSelectionnee();
    if (!g)
        return;
    // s may refer to the grid's own selection, so EffaceSelection must come after its bounds have
    // been used.
    const GrilleJour::Selection& s = g->SelectionCourante();
    ValeursAjout valeurs;
    valeurs.Vitesse = uint8_t(SpinNbImages->value());
    // Without a current entry, currentIndex() is -1 and the kind becomes 0, which is
    // SansDetection.
    valeurs.Genre = uint8_t(LstTraitement->currentIndex() + 1);
    AppliqueSelectionPlanning(edition_, g->Tag() - 1, s.Top, s.Bottom, s.Left, s.Right, cbTousJours->isChecked(),
                              valeurs, efface);
    g->EffaceSelection();
    ActiveBoutonsSelection(false);
    // With cbTousJours the change reaches all seven days, so repainting the selected grid alone
    // would not be enough.
    RepeintGrilles();
    VerifieModifications();
}

void TFormPlanning::fixeLacunes(uint8_t lacunes)
{
    AfficheLacunes = lacunes;
    // Selections are dropped on each switch of view, so one made before it cannot be applied
    // afterwards.
    EffaceSelections();
    RepeintGrilles();
}

void TFormPlanning::FormActivate()
{
    EffaceSelections();
    RepeintGrilles();
}

void TFormPlanning::showEvent(QShowEvent* evenement)
{
    CadreFiche::showEvent(evenement);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; the selection survives those.
    if (!evenement->spontaneous())
        FormActivate();
}

void TFormPlanning::PlaceGrilles()
{
    if (!Grille[0] || !defilement_)
        return; // still being built
    // The grids fit in the visible part of the page (the page scrolls when they cannot).
    const int gauche = Grille[0]->mapTo(this, QPoint(0, 0)).x();
    // The viewport leaves out the scroll bars, and mapTo(this) brings both edges into the page's
    // coordinates so that they can be compared.
    const QWidget* vue = defilement_->viewport();
    const int droite = vue->mapTo(this, QPoint(vue->width(), 0)).x();
    AjusteLargeurs(gauche, droite);
    // DroiteGrilles() is read after the widths are adjusted, so the panel lines up with the new
    // right edge.
    PanelSelection->move(DroiteGrilles() - PanelSelection->width(), PanelSelection->y());
    zoneGrilles_->setMinimumWidth(DroiteGrilles() + 4);
}

void TFormPlanning::resizeEvent(QResizeEvent* evenement)
{
    CadreFiche::resizeEvent(evenement);
    PlaceGrilles();
}
