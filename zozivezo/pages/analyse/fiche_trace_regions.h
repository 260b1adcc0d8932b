#pragma once
// The frame of the two analysis pages that trace regions with the mouse on the live picture:
// the motion page's regions of at most 10 vertices and the direction page's doors of 3 points,
// four of them on each page. It keeps the working copy the preview draws (DonneesRegions), the
// region picker, the clicks on the picture and the end of a tracing, and places what both pages
// show alike: the sensitivity and threshold sliders, the live and detection pictures, the
// detection label and the tracing hint. Each page shows the tracing mode its own way.
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <functional>

#include "controls/qj_slide.h"
#include "zozivezo/pages/analyse/choix_regions.h"
#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/pages/frame/donnees_pages.h"
#include "zozivezo/pages/frame/trace_zones.h"

// How a page traces: the vertices that close a region, whether a right click adds one while a
// region is being traced, and the point a click adds (null: the point clicked).
struct FormeTrace {
    int SommetsMax = 0;
    bool ClicDroitAjoute = false;
    PointZone (*PointAjoute)(const DonneesRegions& regions, int region, PointZone clic) = nullptr;
};

class FicheTraceRegions : public CadreFiche, public DonneesRegions, public TraceZones {
public:
    FicheTraceRegions(ClasseFiche classe, QWidget* proprietaire, FormeTrace forme);

    TPanel* PanelPotars = nullptr;
    QLabel* LabelSensibilite = nullptr;
    TQJSlide* PotarSensibilite = nullptr;
    QLineEdit* EditSensibilite = nullptr;
    QLabel* LabelSeuil = nullptr;
    TQJSlide* PotarSeuil = nullptr;
    QLineEdit* EditSeuil = nullptr;
    TPanel* PanelRegions = nullptr;
    PastillesRegions ShapeTrace{};
    CasesRegions cbRegion{};
    QLabel* LabelTraceZones = nullptr;
    TPanel* PanelImage = nullptr;
    QLabel* Image = nullptr; // the live picture, where regions are traced
    QLabel* ImageFeedback = nullptr;
    QLabel* LabelDetection = nullptr;

    bool DoubleClic = false;

    // Region tracing on the picture (x, y in the picture's pixels), on region RegionTracee.
    void ImageClick();
    void ImageDblClick() { DoubleClic = true; }
    void ImageMouseUp(Qt::MouseButton bouton, int x, int y);
    void cbRegionClick(int region);
    void ShapeTraceMouseUp(int region);
    void AfficheSelectionRegion();
    // Every box unticked and every region emptied.
    void EffaceRegions();
    // Shows whether a region is being traced.
    virtual void AfficheModeTrace() = 0;

    bool EnTraceZones() const override { return TraceEnCours != 0; }
    void FinTraceZones() override;

protected:
    // The sliders in a panel at `cadre` of `contenu`: sensitivity 1 to 100, threshold 1 to
    // seuilMax.
    void PlaceCurseurs(QWidget* contenu, QRect cadre, const QString& legendeSensibilite, int seuilMax);
    // The picker in a panel at `cadre` of `contenu`, box i captioned legende(i).
    void PlaceRegions(QWidget* contenu, QRect cadre, const std::function<QString(int)>& legende);
    // The detection picture in a frame named `nomCadreRetour` above the live picture's panel;
    // returns that frame.
    TPanel* PlaceImages(QWidget* contenu, const char* nomCadreRetour);
    void PlaceLibelleDetection(QWidget* contenu);
    void PlaceLibelleTrace(QWidget* contenu, QRect geometrie);

    // Run at the end of the page's constructor: no tracing, region 1 current, no region.
    void InitialiseTrace();
    // "Ok" and "Annuler" end a tracing first.
    void ValideTrace();
    void AnnuleTrace();

    // The mouse on a picture: a left press and release inside Image is a click, a double click
    // closes the region, and every release goes to ImageMouseUp. True when the event is taken.
    bool EvenementImage(QObject* image, QEvent* evenement);
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    FormeTrace forme_;
    bool appuiSimple_ = false; // a left press on the picture that may end as a click
};
