// The direction page's door tracing on the live picture, its threshold witnesses and its
// detection label.
#include <QMouseEvent>
#include <algorithm>

#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/th_analyse.h"
#include "zozivezo/pages/analyse/choix_regions.h"
#include "zozivezo/pages/analyse/form_circulation.h"
#include "zozivezo/pages/analyse/portes_circulation.h"
#include "zozivezo/pages/analyse/pousse_analyse.h"
#include "zozivezo/pages/analyse/regions_sensor.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "libs/store/etat_programme.h"

void TFormCirculation::ImageClick()
{
    const std::size_t k = std::size_t(PorteCourante);
    if (TraceEnCours == 0) {
        if (!cbRegion[k]->isChecked())
            return;
        TraceEnCours = 1;
        AfficheModeTrace();
        PointsRegions[k].fill(PointZone{});
        NbPointsRegions[k] = 0;
    }
    VerifieModifications();
}

void TFormCirculation::ImageMouseUp(Qt::MouseButton bouton, int x, int y)
{
    if (bouton == Qt::RightButton && TraceEnCours == 0)
        return;
    const std::optional<PointZone> clic = SommetClic(x, y, Image->width(), Image->height());
    if (!clic)
        return;
    if (DoubleClic) {
        TraceEnCours = 0;
        DoubleClic = false;
        AfficheModeTrace();
        return;
    }
    if (TraceEnCours == 0)
        return;
    const std::size_t k = std::size_t(PorteCourante);
    int32_t& n = NbPointsRegions[k];
    n = std::clamp(n, 0, PointsParPorte - 1);
    PointsRegions[k][std::size_t(n)] = PointPorte(*this, PorteCourante, *clic);
    if (++n >= PointsParPorte) {
        TraceEnCours = 0;
        AfficheModeTrace();
    }
}

void TFormCirculation::ImageMouseDown(Qt::MouseButton bouton)
{
    if (bouton != Qt::RightButton)
        return;
    TemoinSeuil[0]->move(Image->mapTo(PanelImage, souris_));
    aligneTemoins();
}

bool TFormCirculation::evenementImage(QObject* image, QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::MouseMove:
        if (image == Image)
            souris_ = static_cast<QMouseEvent*>(evenement)->position().toPoint();
        return false;
    case QEvent::MouseButtonPress: {
        const auto* appui = static_cast<QMouseEvent*>(evenement);
        if (image == Image)
            souris_ = appui->position().toPoint();
        appuiSimple_ = appui->button() == Qt::LeftButton;
        ImageMouseDown(appui->button());
        return true;
    }
    case QEvent::MouseButtonDblClick:
        appuiSimple_ = false;
        ImageDblClick();
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* relache = static_cast<QMouseEvent*>(evenement);
        const QPoint p = relache->position().toPoint();
        if (image == Image && appuiSimple_ && relache->button() == Qt::LeftButton && Image->rect().contains(p))
            ImageClick();
        appuiSimple_ = false;
        ImageMouseUp(relache->button(), p.x(), p.y());
        return true;
    }
    default:
        return false;
    }
}

bool TFormCirculation::eventFilter(QObject* objet, QEvent* evenement)
{
    if ((objet == Image || objet == ImageFeedback) && evenementImage(objet, evenement))
        return true;
    if (objet == LabelDetection && evenement->type() == QEvent::MouseButtonDblClick) {
        LabelDetectionDblClick();
        return true;
    }
    return CadreFiche::eventFilter(objet, evenement);
}

void TFormCirculation::cbRegionClick(int porte)
{
    PorteCourante = porte;
    AfficheSelectionRegion();
    VerifieModifications();
}

void TFormCirculation::ShapeTraceMouseUp(int porte)
{
    PorteCourante = porte;
    ChoisitRegion(ShapeTrace, cbRegion, porte);
}

void TFormCirculation::AfficheSelectionRegion()
{
    AfficheRegionCourante(ShapeTrace, cbRegion, PorteCourante);
}

void TFormCirculation::EffaceRegions()
{
    for (QCheckBox* c : cbRegion)
        c->setChecked(false);
    VideRegions(*this);
    PorteCourante = 0;
    AfficheSelectionRegion();
}

// The sliders and the door choice stay put while a door is traced.
void TFormCirculation::AfficheModeTrace()
{
    const bool trace = TraceEnCours != 0;
    LabelTraceZones->setVisible(trace);
    PanelPotars->setEnabled(!trace);
    PanelRegions->setEnabled(!trace);
}

void TFormCirculation::FinTraceZones()
{
    TraceEnCours = 0;
    DoubleClic = false;
    AfficheModeTrace();
    VerifieModifications();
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
    if (!analyse)
        return;
    const std::optional<TailleTemoin> taille = TailleTemoins(Image->width(), Image->height(), seuilPousse_,
                                                             analyse->LargeurDetecteur, analyse->HauteurDetecteur);
    if (!taille)
        return;
    for (QWidget* t : TemoinSeuil)
        t->resize(taille->largeur, taille->hauteur);
    aligneTemoins();
}

// Squares 2 to 4 each right of the previous one, on square 1's top.
void TFormCirculation::aligneTemoins()
{
    for (std::size_t k = 1; k < TemoinSeuil.size(); ++k)
        TemoinSeuil[k]->move(TemoinSeuil[k - 1]->geometry().right() + 1, TemoinSeuil[0]->y());
}

void TFormCirculation::LabelDetectionDblClick()
{
    if (rbSens->isChecked()) {
        LabelDetection->setText(zr8::versQString(zr8::ansi("Détection")));
        return;
    }
    Etat().TotalPassagesApercu = 0;
    LabelDetection->setText(QString("%1 passages").arg(0));
}
