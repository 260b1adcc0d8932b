#pragma once
// The viewer's side forms created at start and hidden until their own code shows them: the
// instruction viewer, the playback photo, the advertising panel, the plate alarm, the network
// device alarms and the information box. They live until the end: closing one hides it.
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <string>

#include "controls/qjv_bouton.h"
#include "viewer/shell/donnees/alarme_plaque.h"

struct ControlesLecteur;
struct FiltresMessages;

// A form known by its name, which refuses to close and hides instead.
class FormeAnnexe : public QDialog {
public:
    explicit FormeAnnexe(const char* nom) { setObjectName(nom); }

protected:
    void closeEvent(QCloseEvent* evenement) override;
};

// The look's font with "Segoe UI" where the system has it, else its sans font.
QFont PoliceSegoe(int pixels, bool gras);
// Centres `fenetre` on the viewer's main window (on the screen when there is none).
void CentreSurPrincipale(QWidget& fenetre);

// The instruction viewer: the alarm instructions received, one dated line each. The alarm
// reactions fill it and show it; "Acquitter" hides it.
class TDConsigne : public FormeAnnexe {
public:
    TDConsigne();
    QPlainTextEdit* Memo;
    TQJBouton* BoutonAcquitter;

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    bool centree_ = false;
};

// The picture of a pane taken during playback, shown whole with its shape kept.
class TPhotoMagneto : public FormeAnnexe {
public:
    TPhotoMagneto();
    QLabel* Image1;
    // Puts the picture in the window, which takes its shape at its size, or scaled down to fit
    // the screen's available area; the user can still make the window smaller.
    void AffichePhoto(const QImage& image);
};

// The advertising picture over the whole screen outside live mode; its settings are read from
// pub.ini just after creation.
class TPublicite : public FormeAnnexe {
public:
    explicit TPublicite(int delaiInitMs = 10);
    QLabel* Image1;
    QTimer* TimerInit;
    void TimerInitTimer();
};
// The display timer's step for the advertising window: shows or hides it by the rule of its
// settings at `maintenant` (wall seconds), noting the moment of each change.
void MajPublicite(QWidget* publicite, int64_t maintenant);

// The inputs of input/output devices in alarm and the device defect, laid over pane 1 in a
// multi-pane live layout; its timer alone shows and hides it.
class TDAlarmesNetio : public FormeAnnexe {
public:
    explicit TDAlarmesNetio(const ControlesLecteur* principale = nullptr, FiltresMessages* filtres = nullptr,
                            int periodeMs = 100);
    QListWidget* Liste;
    QTimer* TimerExploit;
    void TimerExploitTimer();

protected:
    void closeEvent(QCloseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void RemplitListe();
    const ControlesLecteur* principale_;
    FiltresMessages* filtres_;
};
// Lays `fenetre` over the picture area of pane 1 of the main window.
void PlaceSurPanel1(QWidget& fenetre, const ControlesLecteur& principale);
// The same for the peripheral alarm window, when it exists.
void PlaceAlarmesNetio(const ControlesLecteur& principale);
// Writes the window's geometry to alarmesperiph.ini of the program's folder; -1 on failure.
int SauvePositionAlarmes(const QWidget& fenetre);

// A notice shown for a few seconds.
class TFenetreInfo : public FormeAnnexe {
public:
    explicit TFenetreInfo(int dureeMs = 5000);
    QLabel* Label1;
    QTimer* Timer1;
    // Sets the text (Windows-1252), starts the timer and shows the window.
    void AfficheInfo(const std::string& texte);
};
// The same on the viewer's information window, when it exists.
void AfficheFenetreInfo(const std::string& texte);
