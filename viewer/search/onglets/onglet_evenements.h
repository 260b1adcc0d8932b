#pragma once
// The detected-events tab "PageGlobale": up to eight cameras searched over a period, the hits
// listed, the motion density drawn, the thumbnail of a clicked hit, a double-clicked hit played.
#include <QWidget>
#include <array>
#include <functional>

#include "viewer/search/onglets/onglet_resultats.h"

class QDateEdit;
class QLabel;
class QLineSeries;
class QListWidget;
class QListWidgetItem;
class TQJBouton;
class VueCourbes;

class OngletEvenements : public QWidget, public OngletResultats {
public:
    explicit OngletEvenements(QWidget* parent = nullptr);

    void RemplitCameras(const std::vector<std::string>& libelles);
    void BoutonOKGClick();
    void AfficheVignetteResultat();
    void ListeResDblClick();
    // Opens line IndexResultatG (also called by the main window's "+" and "-" buttons).
    void AfficheResultatMagneto() override;
    QListWidget* ListeResultats() const override { return ListeRes; }
    int& IndexResultat() override { return IndexResultatG; }
    void BoutonImpSelClick();
    void BoutonImpToutClick();

    QListWidget* ListeCameraG;
    QDateEdit *DateDebG, *DateFinG;
    QListWidget* ListeRes;
    VueCourbes* Courbes;
    std::array<QLineSeries*, 8> Series{};
    QLabel *ImageEvt, *LabelPasImage, *LabelRechercheG;
    TQJBouton *BoutonOKG, *BoutonImpSel, *BoutonImpTout, *QJBouton1;
    int IndexResultatG = -1;
    std::function<void()> CacheDialogue; // after a double click
    std::function<void()> ExporteFilm;   // "Exporter un film"

private:
    void ConstruitCourbes();
};
