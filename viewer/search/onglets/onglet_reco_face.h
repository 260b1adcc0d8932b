#pragma once
// The face tab "PageRecoFace": the face readings of up to eight cameras over a period, for
// everybody, the unknown people only or the names containing a text, letter case ignored; a
// click shows the reading's picture, a double click plays it from its second.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "viewer/search/onglets/onglet_lectures.h"

class QLineEdit;
class QRadioButton;

class OngletRecoFace : public QWidget {
public:
    explicit OngletRecoFace(QWidget* parent = nullptr);

    void RemplitCameras(const std::vector<std::string>& libelles);
    // The filter the radio buttons give when the search starts.
    std::string FiltreRecoFace() const;
    void BoutonOKRecoFaceClick();
    void ListeRecoFaceClick();
    void ListeRecoFaceDblClick();
    void AfficheResultatMagneto();

    QRadioButton *FlagRecoFacePersonne, *FlagRecoFaceTous, *FlagRecoFaceInconnu;
    QLineEdit* PersonneRecoFace;
    QListWidget* ListeCameraRecoFace;
    QDateEdit *DateDebRecoFace, *DateFinRecoFace;
    QListWidget* ListeRecoFace;
    TQJBouton* BoutonOKRecoFace;
    VignetteOnglet* ImageEvtRecoFace;
    QLabel *LabelPasImageRecoFace, *LabelRechercheRecoFace;
    int IndexResultatRecoFace = -1;
    std::function<void()> CacheDialogue; // after a double click

private:
    void Construit();
    ControlesLectures controles_;
};
