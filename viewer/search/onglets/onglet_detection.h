#pragma once
// The motion re-analysis tab "PageDetection": plays one camera's recording in pane 0 from a
// start to an end while pane 0's playback channel samples the pictures for motion with the
// tab's sensitivity, threshold and optional zone; each playback second with motion becomes one
// result line, opened in playback by a double click. The tab polls the channel every 50 ms.
#include <QPoint>
#include <QWidget>
#include <functional>

#include "platform/clock.h"
#include "viewer/recordings/regles_analyse.h"
#include "viewer/search/onglets/onglet_resultats.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QSlider;
class QTimer;
class TQJBouton;
class ImageAnalyse;
class CadreZone;

class OngletDetection : public QWidget, public OngletResultats {
public:
    explicit OngletDetection(QWidget* parent = nullptr, zr8::Clock& horloge = zr8::clock());
    ~OngletDetection() override;

    void RemplitCameras(const std::vector<std::string>& libelles);

    void ChoisitCameraAnalyse();
    void LanceArreteAnalyse();
    void TimerDTimer();
    void ListeResDDblClick();
    void SensibDetectChange();
    void SeuilDetectChange();
    void ImageDMouseDown(QPoint p);
    void ImageDMouseMove(QPoint p);
    void ImageDMouseUp(QPoint p);
    void RectangleDMouseUp();

    QListWidget* ListeResultats() const override { return ListeResD; }
    int& IndexResultat() override { return IndexResultatD; }
    void AfficheResultatMagneto() override;

    bool AnalyseMouvementsEnCours() const { return enCours_; }

    QComboBox* ListeCameraD;
    QDateEdit *DateDebD, *DateFinD;
    QLineEdit *HeureDebD, *MinuteDebD, *HeureFinD, *MinuteFinD;
    QSlider *SensibDetect, *SeuilDetect;
    ImageAnalyse* ImageD;
    CadreZone* RectangleD;
    QLabel* LabelDateD;
    QListWidget* ListeResD;
    TQJBouton *BoutonOKD, *BoutonImpSelD, *BoutonImpToutD, *QJBouton2;
    QTimer* TimerD;
    int IndexResultatD = -1;
    int VoieAnalysee = 0;

    // Set by the dialog: hides it after a double click. "Exporter un film" calls ExporteFilm.
    std::function<void()> CacheDialogue;
    std::function<void()> ExporteFilm;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Construit();
    void Connecte();
    void Lance();
    void Arrete();
    void SuitTailleImage();
    void DessineBlobs(int nombre, const int32_t* x, const int32_t* y, int hauteur, int largeur);
    void FinSeconde(const PositionLecture& position);
    void PlaceZone();
    void BrancheImageD();

    zr8::Clock& horloge_;
    bool enCours_ = false;
    bool dessin_ = false;
    QPoint debut_, fin_;   // control points of the zone
    QSize tailleImage_;    // ImageD's picture size remembered at start
    SecondesSignalees secondes_;
    int64_t derniereSecondeMurale_ = -1;
};
