// The direction page's mouse on the pictures, its tracing hint, its threshold witnesses and its
// detection label.
#include <QMouseEvent>

#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/th_analyse.h"
#include "zozivezo/pages/analyse/form_circulation.h"
#include "zozivezo/pages/analyse/portes_circulation.h"
#include "zozivezo/pages/analyse/pousse_analyse.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "libs/store/etat_programme.h"

void TFormCirculation::ImageMouseDown(Qt::MouseButton bouton)
{
    if (bouton != Qt::RightButton)
        return;
    // souris_ is in the picture's own coordinates and the square is a child of the panel: as Image
    // sits at (2, 2), a point (10, 20) becomes (12, 22).
    TemoinSeuil[0]->move(Image->mapTo(PanelImage, souris_));
    aligneTemoins();
}

// The mouse position on the live picture, for the witness a right press moves.
void TFormCirculation::suitSouris(QObject* image, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress)
        return;
    const auto* souris = static_cast<QMouseEvent*>(evenement);
    // Over the detection picture the position is left unchanged, so a right press there uses the
    // last one seen on the live picture.
    if (image == Image)
        souris_ = souris->position().toPoint();
    if (type == QEvent::MouseButtonPress)
        ImageMouseDown(souris->button());
}

bool TFormCirculation::eventFilter(QObject* objet, QEvent* evenement)
{
    // Runs before the press can be consumed: EvenementImage returns true for it, which ends the
    // filtering.
    if (objet == Image || objet == ImageFeedback)
        suitSouris(objet, evenement);
    // The base class handles the live picture alone, so the detection picture's events are passed
    // on here.
    if (objet == ImageFeedback && EvenementImage(objet, evenement))
        return true;
    if (objet == LabelDetection && evenement->type() == QEvent::MouseButtonDblClick) {
        LabelDetectionDblClick();
        return true;
    }
    return FicheTraceRegions::eventFilter(objet, evenement);
}

void TFormCirculation::AfficheModeTrace()
{
    const bool trace = TraceEnCours != 0;
    LabelTraceZones->setVisible(trace);
    PanelPotars->setEnabled(!trace);
    // With the picker disabled, RegionTracee cannot be changed from it halfway, and the remaining
    // points go to the same door.
    PanelRegions->setEnabled(!trace);
}

void TFormCirculation::cbTemoinClick()
{
    const bool voir = cbTemoin->isChecked();
    for (std::size_t k = 0; k < TemoinSeuil.size(); ++k)
        TemoinSeuil[k]->setVisible(voir && ComboNbTemoins->currentIndex() >= int(k));
    AjusteTemoins();
}

void TFormCirculation::AjusteTemoins()
{
    const TH_analyse* analyse = AnalyseDeVoie(Etat().IndexVoieApercu.load());
    // With no running analysis there is no detector size to scale by, so the squares keep their
    // present size.
    if (!analyse)
        return;
    const std::optional<TailleTemoin> taille = TailleTemoins(Image->width(), Image->height(), seuilPousse_,
                                                             analyse->LargeurDetecteur, analyse->HauteurDetecteur);
    if (!taille)
        return;
    for (QWidget* t : TemoinSeuil)
        t->resize(taille->largeur, taille->hauteur);
    // Must follow the resizing, since each place depends on the previous square's new width.
    aligneTemoins();
}

// Squares 2 to 4 each right of the previous one, on square 1's top.
void TFormCirculation::aligneTemoins()
{
    // Goes upwards because each square needs its left neighbour already placed. QRect::right() is
    // x + width - 1, so a square at 2 and 10 wide gives 11, and the next starts at 12.
    for (std::size_t k = 1; k < TemoinSeuil.size(); ++k)
        TemoinSeuil[k]->move(TemoinSeuil[k - 1]->geometry().right() + 1, TemoinSeuil[0]->y());
}

void TFormCirculation::LabelDetectionDblClick()
{
    if (rbSens->isChecked()) {
        LabelDetection->setText(zr8::versQString(zr8::ansi("Détection")));
        return;
    }
    // In counting mode the shared total is reset together with the text; in wrong-way mode only
    // the text is restored.
    Etat().TotalPassagesApercu = 0;
    LabelDetection->setText(QString("%1 passages").arg(0));
}
