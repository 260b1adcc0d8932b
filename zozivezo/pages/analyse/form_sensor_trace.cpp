// The motion page's region tracing on the live picture and its mode switches.
#include <QMouseEvent>
#include <algorithm>

#include "zozivezo/pages/analyse/choix_regions.h"
#include "zozivezo/pages/analyse/form_sensor.h"
#include "zozivezo/pages/analyse/regions_sensor.h"

namespace {

constexpr int SommetsMax = 10;

} // namespace

void TFormSensor::ImageClick()
{
    const std::size_t r = std::size_t(RegionTracee);
    if (TraceEnCours == 0) {
        if (!cbRegion[r]->isChecked())
            return;
        TraceEnCours = 1;
        AfficheModeTrace();
        PointsRegions[r].fill(PointZone{});
        NbPointsRegions[r] = 0;
    }
    VerifieModifications();
}

void TFormSensor::ImageMouseUp(Qt::MouseButton bouton, int x, int y)
{
    if (bouton == Qt::RightButton)
        return;
    const std::optional<PointZone> sommet = SommetClic(x, y, Image->width(), Image->height());
    if (!sommet)
        return;
    if (DoubleClic) {
        TraceEnCours = 0;
        DoubleClic = false;
        AfficheModeTrace();
        return;
    }
    if (TraceEnCours == 0)
        return;
    const std::size_t r = std::size_t(RegionTracee);
    int32_t& n = NbPointsRegions[r];
    n = std::clamp(n, 0, SommetsMax - 1);
    PointsRegions[r][std::size_t(n)] = *sommet;
    if (++n >= SommetsMax) {
        TraceEnCours = 0;
        AfficheModeTrace();
    }
}

bool TFormSensor::evenementImage(QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::MouseButtonPress:
        appuiSimple_ = static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton;
        return true;
    case QEvent::MouseButtonDblClick:
        appuiSimple_ = false;
        ImageDblClick();
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* relache = static_cast<QMouseEvent*>(evenement);
        const QPoint p = relache->position().toPoint();
        if (appuiSimple_ && relache->button() == Qt::LeftButton && Image->rect().contains(p))
            ImageClick();
        appuiSimple_ = false;
        ImageMouseUp(relache->button(), p.x(), p.y());
        return true;
    }
    default:
        return false;
    }
}

bool TFormSensor::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == Image && evenementImage(evenement))
        return true;
    return CadreFiche::eventFilter(objet, evenement);
}

void TFormSensor::cbRegionClick(int region)
{
    RegionTracee = region;
    AfficheSelectionRegion();
    VerifieModifications();
}

void TFormSensor::ShapeTraceMouseUp(int region)
{
    RegionTracee = region;
    ChoisitRegion(ShapeTrace, cbRegion, region);
}

void TFormSensor::AfficheSelectionRegion()
{
    AfficheRegionCourante(ShapeTrace, cbRegion, RegionTracee);
}

void TFormSensor::EffaceRegions()
{
    for (QCheckBox* c : cbRegion)
        c->setChecked(false);
    VideRegions(*this);
}

void TFormSensor::AfficheModeTrace()
{
    LabelTraceZones->setVisible(TraceEnCours != 0);
    ImageModeTrace->setVisible(TraceEnCours != 0);
}

void TFormSensor::FinTraceZones()
{
    TraceEnCours = 0;
    DoubleClic = false;
    AfficheModeTrace();
    VerifieModifications();
}

void TFormSensor::rbGlobaleClick()
{
    if (rbGlobale->isChecked())
        EffaceRegions();
    VerifieModifications();
    PanelRegions->setVisible(rbParRegions->isChecked());
}

void TFormSensor::rbParRegionsClick()
{
    VerifieModifications();
    PanelRegions->setVisible(rbParRegions->isChecked());
    Image->setEnabled(rbParRegions->isChecked());
    AfficheRenvois();
}

void TFormSensor::rbInclusionExclusionClick(QRadioButton*) { VerifieModifications(); }
