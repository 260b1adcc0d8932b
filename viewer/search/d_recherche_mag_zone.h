#pragma once
// The zone search of a pane: in which minutes of the recordings of the pane's camera something
// moved inside the frame drawn on the pane, over a period or the whole retention; a hit shows its
// minute's stored picture and, double-clicked, plays in a single pane. A tool window, always on
// top, created once at start and only shown and hidden.
#include <QDialog>
#include <chrono>
#include <functional>
#include <optional>

#include "viewer/search/recherche_zone.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class TQJBouton;
struct EtatSourisVoies;

// The frame drawn on a pane: its pane (-1 none), its corners in the pane's display area of
// Largeur x Hauteur, and whether one is drawn.
struct ZoneVoie {
    int Voie = -1;
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, Largeur = 0, Hauteur = 0;
    bool Tracee = false;
};
ZoneVoie ZoneDeLaSouris(const EtatSourisVoies& etat);

// The digital zoom on the frame, in percent of the display area (corners sorted); nothing for an
// area without size.
struct ZoomZone {
    int32_t X = 0, Y = 0, Largeur = 0, Hauteur = 0;
};
std::optional<ZoomZone> ZoomDeLaZone(const ZoneVoie& zone);

class TDRechercheMagZone : public QDialog {
public:
    TDRechercheMagZone();

    void BoutonOKZoneClick();
    void ListeResZoneClick();
    void ListeResZoneDblClick();
    // The search's period: the pickers', or the pane's retention up to today.
    std::pair<std::chrono::sys_days, std::chrono::sys_days> Periode(int voie) const;

    QGroupBox *GroupeCriteres, *GroupeResultats;
    QRadioButton *cbPeriode, *cbTout;
    QDateEdit *DateDebZone, *DateFinZone;
    QCheckBox* FlagDetailSeconde;
    QLabel* LabelAttention;
    QListWidget* ListeResZone;
    TQJBouton *BoutonOKZone, *BoutonImpSelZone, *BoutonImpToutZone;
    QLabel *ImageEvtZone, *LabelPasImageZone;
    int IndexResultat = -1;
    // The frame drawn on the panes, asked at each search (none: no frame).
    std::function<ZoneVoie()> Zone;

protected:
    void closeEvent(QCloseEvent* e) override;
};
