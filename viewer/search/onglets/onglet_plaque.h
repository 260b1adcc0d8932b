#pragma once
// The plate tab "PagePlaque": every plate reading, or those matching a plate text, of up to
// eight cameras over a period; a click shows the reading's picture, a double click plays it from
// four seconds before; the lines can be printed and their plates exported to "plaques.txt".
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "viewer/search/onglets/onglet_lectures.h"

class QLineEdit;
class QRadioButton;

class OngletPlaque : public QWidget {
public:
    explicit OngletPlaque(QWidget* parent = nullptr);

    void RemplitCameras(const std::vector<std::string>& libelles);
    void BoutonOKPlaqueClick();
    void cbPlaqueToutClick();
    void ListePlaqueClick();
    void ListePlaqueDblClick();
    void AfficheResultatMagneto();
    // "Exporter sélection" (true) and "Exporter tout" (false).
    void ExportePlaques(bool selection);

    QRadioButton *cbPlaqueCherchee, *cbPlaqueTout;
    QLineEdit* PlaqueRecherchee;
    QListWidget* ListeCameraPlaque;
    QDateEdit *DateDebPlaque, *DateFinPlaque;
    QListWidget* ListePlaque;
    TQJBouton *BoutonOKPlaque, *BoutonImpSelPlaque, *BoutonImpToutPlaque, *QJBouton3, *QJBouton4;
    VignetteOnglet* ImageEvtPlaque;
    QLabel *LabelPasImagePlaque, *LabelRecherchePlaque;
    int IndexResultatPlaque = -1;
    std::function<void()> CacheDialogue; // after a double click

private:
    void Construit();
    void Connecte();
    ControlesLectures controles_;
};
