/*
 * Turns mouse events on the live picture into the vertices of the current region, and builds the
 * controls that tracing pages share. TraceEnCours is the state: ImageClick sets it on a ticked
 * region, then ImageMouseUp adds points while it is set and clears it at the last vertex or after
 * a double click. EvenementImage calls ImageClick before ImageMouseUp, so the click that starts a
 * tracing also gives its first point. A derived page must place its controls before
 * InitialiseTrace and install itself as event filter on the picture.
 */
#include "zozivezo/pages/analyse/fiche_trace_regions.h"

#include <QFont>
#include <QMouseEvent>
#include <algorithm>

#include "zozivezo/pages/analyse/controles_analyse.h"
#include "zozivezo/pages/analyse/curseurs_analyse.h"
#include "zozivezo/pages/analyse/regions_sensor.h"

using namespace analyse;

FicheTraceRegions::FicheTraceRegions(ClasseFiche classe, QWidget* proprietaire, FormeTrace forme)
    : CadreFiche(classe, proprietaire), forme_(forme)
{
}

void FicheTraceRegions::PlaceCurseurs(QWidget* contenu, QRect cadre, const QString& legendeSensibilite, int seuilMax)
{
    PanelPotars = Place<TPanel>(contenu, "PanelPotars", cadre);
    LabelSensibilite = libelle(PanelPotars, "LabelSensibilite", legendeSensibilite, {0, 4, 100, 20});
    // The slider spans x 100 to 300 and its edit 308 to 348, so the panel must be at least 348
    // pixels wide.
    const CurseurAnalyse sensibilite = CreeCurseurAnalyse(PanelPotars, "Sensibilite", 100, 0, 1, 100);
    LabelSeuil = libelle(PanelPotars, "LabelSeuil", "Seuil (*)", {0, 40, 100, 20});
    const CurseurAnalyse seuil = CreeCurseurAnalyse(PanelPotars, "Seuil", 100, 36, 1, seuilMax);
    PotarSensibilite = sensibilite.curseur;
    EditSensibilite = sensibilite.edit;
    PotarSeuil = seuil.curseur;
    EditSeuil = seuil.edit;
}

void FicheTraceRegions::PlaceRegions(QWidget* contenu, QRect cadre, const std::function<QString(int)>& legende)
{
    PanelRegions = Place<TPanel>(contenu, "PanelRegions", cadre);
    ConstruitChoixRegions(PanelRegions, ShapeTrace, cbRegion, legende, [this](int i) { ShapeTraceMouseUp(i); });
}

TPanel* FicheTraceRegions::PlaceImages(QWidget* contenu, const char* nomCadreRetour)
{
    auto* cadreRetour = Place<TPanel>(contenu, nomCadreRetour, {380, 65, 321, 245});
    ImageFeedback = Place<QLabel>(cadreRetour, "ImageFeedback", {2, 2, 317, 241});
    PanelImage = Place<TPanel>(contenu, "PanelImage", {380, 315, 321, 245});
    Image = Place<QLabel>(PanelImage, "Image", {2, 2, 317, 241});
    for (QLabel* image : {Image, ImageFeedback}) {
        // The picture is stretched to the label, so a click is measured against the label's size
        // and not the picture's own.
        image->setScaledContents(true);
        image->setStyleSheet("background: black");
    }
    return cadreRetour;
}

void FicheTraceRegions::PlaceLibelleDetection(QWidget* contenu)
{
    LabelDetection = libelle(contenu, "LabelDetection", texte("Détection"), {581, 36, 120, 24});
    LabelDetection->setAlignment(Qt::AlignCenter);
    // A red deep enough for the white text to read (pure red gives 4:1).
    LabelDetection->setStyleSheet("background: #d00000; color: white; font-size: 16px");
    LabelDetection->hide();
}

void FicheTraceRegions::PlaceLibelleTrace(QWidget* contenu, QRect geometrie)
{
    LabelTraceZones = libelle(contenu, "LabelTraceZones", texte("Définition de contours en cours..."), geometrie);
    QFont italique = LabelTraceZones->font();
    italique.setItalic(true);
    LabelTraceZones->setFont(italique);
}

// Cannot run from this class's constructor: AfficheModeTrace is still pure virtual there, and the
// boxes do not exist yet.
void FicheTraceRegions::InitialiseTrace()
{
    TraceEnCours = 0;
    DoubleClic = false;
    RegionTracee = 0;
    AfficheModeTrace();
    AfficheSelectionRegion();
    EffaceRegions();
}

void FicheTraceRegions::ValideTrace()
{
    // Cleared first, so that ButtonOkClick runs with EnTraceZones already false.
    TraceEnCours = 0;
    AfficheModeTrace();
    ButtonOkClick();
}

void FicheTraceRegions::AnnuleTrace()
{
    TraceEnCours = 0;
    ButtonCancelClick();
}

void FicheTraceRegions::ImageClick()
{
    const std::size_t r = std::size_t(RegionTracee);
    if (TraceEnCours == 0) {
        // Without its box ticked a region does not enter tracing, and its points stay as they are.
        if (!cbRegion[r]->isChecked())
            return;
        TraceEnCours = 1;
        AfficheModeTrace();
        PointsRegions[r].fill(PointZone{});
        NbPointsRegions[r] = 0;
    }
    VerifieModifications();
}

void FicheTraceRegions::ImageMouseUp(Qt::MouseButton bouton, int x, int y)
{
    if (bouton == Qt::RightButton && (TraceEnCours == 0 || !forme_.ClicDroitAjoute))
        return;
    const std::optional<PointZone> clic = SommetClic(x, y, Image->width(), Image->height());
    if (!clic)
        return;
    // Qt sends press, release, double click, release: the first release has already had its chance
    // to add a vertex, so the second one ends the tracing without adding another.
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
    // Keeps the index within the region: with SommetsMax at 3, n is held to 0 to 2, and the third
    // point raises it to 3, which ends the tracing.
    n = std::clamp(n, 0, forme_.SommetsMax - 1);
    PointsRegions[r][std::size_t(n)] = forme_.PointAjoute ? forme_.PointAjoute(*this, RegionTracee, *clic) : *clic;
    if (++n >= forme_.SommetsMax) {
        TraceEnCours = 0;
        AfficheModeTrace();
    }
}

bool FicheTraceRegions::EvenementImage(QObject* image, QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::MouseButtonPress:
        // Remembers that the press was a left one; a double click or a release clears it, so one
        // press gives at most one click.
        appuiSimple_ = static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton;
        return true;
    case QEvent::MouseButtonDblClick:
        appuiSimple_ = false;
        ImageDblClick();
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* relache = static_cast<QMouseEvent*>(evenement);
        const QPoint p = relache->position().toPoint();
        // A release on another picture, or outside this one after a drag, cannot start a tracing,
        // yet it still reaches ImageMouseUp.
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

bool FicheTraceRegions::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == Image && EvenementImage(objet, evenement))
        return true;
    return CadreFiche::eventFilter(objet, evenement);
}

void FicheTraceRegions::cbRegionClick(int region)
{
    RegionTracee = region;
    AfficheSelectionRegion();
    VerifieModifications();
}

// Unlike cbRegionClick, which leaves the box as the user's click set it, this also ticks the
// region.
void FicheTraceRegions::ShapeTraceMouseUp(int region)
{
    RegionTracee = region;
    ChoisitRegion(ShapeTrace, cbRegion, region);
}

void FicheTraceRegions::AfficheSelectionRegion() { AfficheRegionCourante(ShapeTrace, cbRegion, RegionTracee); }

void FicheTraceRegions::EffaceRegions()
{
    for (QCheckBox* c : cbRegion)
        c->setChecked(false);
    VideRegions(*this);
}

void FicheTraceRegions::FinTraceZones()
{
    TraceEnCours = 0;
    DoubleClic = false;
    AfficheModeTrace();
    VerifieModifications();
}
