#pragma once
// The playback calendar "Sélection multiple pour magnéto": per camera and per hour, where
// recordings (blue) and alarms (red) exist. The mono page marks the days of two months for one
// camera and gives the hours of the clicked day; the multi page gives the hours of one date for
// every camera, each checked camera being chosen. On OK the main window puts the chosen cameras
// into a mosaic and goes to the chosen date.
#include <QDate>
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "viewer/search/cameras_recherche.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QTabWidget;
class QTableWidget;
class TLecteurPrincipale;
class TQJBouton;
class TQJCalendar;

// An hour or a day of a camera: 0 nothing, 1 recordings, 2 an alarm.
enum class EtatCalendrier { Rien = 0, Enregistrements = 1, Alarme = 2 };

// The 24 hours of `date` for `camera`, on one control connection; nothing (all 0) when it does
// not open.
std::array<int, 24> HeuresCamera(const CameraRecherche& camera, const QDate& date);
// The days 1..n of a month: a day is an alarm day at its first alarm hour, else a recording day
// when one hour has recordings. One connection for the whole month.
std::array<int, 32> JoursCamera(const CameraRecherche& camera, int annee, int mois);

// What the dialog hands the main window, and what it keeps from one opening to the next.
struct ChoixCalendrier {
    std::vector<std::string> CamerasChoisies; // names, 20 characters each
    QDate DateChoisieCalendrier;
    QDate DateMemoriseeMulti; // the multi page's date; null at program start
    QDate JourChoisiMono;     // the last day clicked on the mono page; null at program start
    int NbCamerasChoisies() const { return static_cast<int>(CamerasChoisies.size()); }
};
ChoixCalendrier& ChoixCalendrierLecteur();

class TCalendrierMagneto : public QDialog {
public:
    explicit TCalendrierMagneto(QWidget* owner = nullptr);

    QTabWidget* Onglet;
    QWidget *PageMono, *PageMulti;
    // Mono page.
    QComboBox* ListeCamera;
    TQJCalendar *Cal1, *Cal2;
    QLabel *LibCal1, *LibCal2;
    QTableWidget* GrilleMono;
    TQJBouton *QJBouton1, *QJBouton2;
    // Multi page.
    QCalendarWidget* DateChoisie;
    QTableWidget* Grille;
    TQJBouton *BoutonOK, *BoutonAnnuler, *BoutonTout, *BoutonRien;

    const TableRecherche& Cameras() const { return cameras_; }

    void AfficheOngletMono();
    void AfficheOngletMulti();
    void ColoreCalendriersMono();
    void ColoreHeuresMono();
    void ColoreGrilleMulti();
    void CalClick(TQJCalendar* cal);
    void DateChoisieClick();
    void QJBouton1Click();
    void BoutonOKClick();
    void Annule();
    void CocheTout(bool coche);

private:
    void CreePageMono();
    void CreePageMulti();
    void RemplitListeCameras();
    const CameraRecherche* CameraMono() const;

    TableRecherche cameras_;
    bool multiVu_ = false;
};

// Month caption "Janvier 2026".
std::string LibelleMois(int annee, int mois);

// The calendar button: the dialog shown modally (`montre` drives it in tests), then the chosen
// cameras in a mosaic from pane 0, at most 16, the other panes of the mosaic emptied, the date
// and its first hour with data.
void BoutonCalendrierClick(TLecteurPrincipale& fenetre, const std::function<void(TCalendrierMagneto&)>& montre = {});
