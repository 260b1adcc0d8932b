#pragma once
// The activity map tab "PageActivite": where a camera's picture moved over a period of days, as
// 16 x 16 grey squares, the lighter the more points of motion their cell of the analysed picture
// received. Dragging on its picture draws the zone tab's zone.
#include <QWidget>

#include "viewer/search/recherche_zone.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QRadioButton;
class QSlider;
class TQJBouton;
class ImageAnalyse;

class OngletActivite : public QWidget {
public:
    explicit OngletActivite(QWidget* parent = nullptr);

    void RemplitCameras(const std::vector<std::string>& libelles);

    void ChoisitCameraActivite();
    void BoutonOKActiviteClick();
    void PotarActiviteChange();
    // The square of a row and a column of the map ("Shape<row x 16 + column + 1>"), when it exists.
    QFrame* Carre(int ligne, int colonne) const;

    QComboBox* ListeCameraActivite;
    QDateEdit *DateDebActivite, *DateFinActivite;
    ImageAnalyse* ImageActivite;
    QRadioButton *FlagEchelleAutomatique, *FlageEchelleManuelle;
    QSlider* PotarActivite;
    QLabel* LabelPotar;
    TQJBouton* BoutonOKActivite;
    CarteActivite Carte{};

private:
    void Construit();
    void Peint(const std::array<int, CotesCarte * CotesCarte>& niveaux);
    QWidget* resultats_ = nullptr;
};
