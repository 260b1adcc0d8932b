#pragma once
// The zone search tab "PageZone": a rectangle drawn on a camera's reference picture, the points
// of motion of every minute of the chosen days counted inside it, one curve point a minute and
// the minutes (or every point) with motion in the zone as result lines, opened in playback by a
// double click. The activity tab's picture draws the same zone.
#include <QWidget>
#include <functional>

#include "viewer/search/onglets/onglet_resultats.h"
#include "viewer/search/recherche_zone.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineSeries;
class QListWidget;
class TQJBouton;
class ImageAnalyse;
class CadreZone;
class VueCourbes;

// The zone being drawn: corners in pixels of ImageZone's picture, as dragged.
struct ZoneRechercheTrace {
    uint8_t Dessin = 0;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class OngletZone : public QWidget, public OngletResultats {
public:
    explicit OngletZone(QWidget* parent = nullptr);
    ~OngletZone() override;

    void RemplitCameras(const std::vector<std::string>& libelles);

    void ChoisitCameraZone();
    void BoutonOKZoneClick();
    void ImageZoneMouseDown(QPoint p);
    void ImageZoneMouseMove(QPoint p);
    void ImageZoneMouseUp(QPoint p);
    void PlaceRectangleZone();
    void EffaceRectangleZone();
    void FlagDetailSecondeClick();
    void ListeResZoneClick();
    void ListeResZoneDblClick();
    // The drawn zone over ImageZone's picture, corners sorted.
    ZonePoints Zone() const;

    QListWidget* ListeResultats() const override { return ListeResZone; }
    int& IndexResultat() override { return IndexResultatZone; }
    void AfficheResultatMagneto() override;

    QComboBox* ListeCameraZone;
    QDateEdit *DateDebZone, *DateFinZone;
    ImageAnalyse* ImageZone;
    CadreZone* RectangleZone;
    QLabel* Label33;
    QCheckBox* FlagDetailSeconde;
    QListWidget* ListeResZone;
    TQJBouton *BoutonTous, *BoutonAucun, *BoutonOKZone, *BoutonImpSelZone, *BoutonImpToutZone, *BoutonExportZone;
    QLabel *LabelExportZone, *ImageEvtZone, *LabelPasImageZone;
    VueCourbes* CourbesZone;
    QLineSeries *Series1, *Series2;
    ZoneRechercheTrace ZoneRecherche;
    int IndexResultatZone = -1;

    // Set by the dialog: hides it after a double click. "Exporter la sélection" calls ExporteFilm.
    std::function<void()> CacheDialogue;
    std::function<void()> ExporteFilm;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Construit();
    void Connecte();
    void CocheTout(bool coche);
};
