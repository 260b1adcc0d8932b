#pragma once
// The controls of the viewer's main window, under the names the rest of the viewer knows them
// by: buttons are TQJBouton, roll-up panels TQJPanel. The window owns them through Qt's parent
// chain; their arrangement on screen is a plain one until the mosaic layout places them.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTimer>
#include <array>

#include "controls/qj_panel.h"
#include "controls/qjv_bouton.h"

class QMainWindow;
class QMenu;

inline constexpr int NombreVoiesEcran = 16;

struct ControlesLecteur {
    TQJPanel *PanelMosaiques, *PanelAudio, *PanelApparence;
    QCheckBox *FlagAutoRemplissage, *CaseAjuster, *CaseTailleReelle, *FlagCycle, *FlagMasquerBandeaux,
        *CbToujoursVisible, *CaseSonTempsReel, *FlagDessinerReperageBlanc, *FlagDessinerReperageNoir,
        *cbFlagGestionJoystick;
    std::array<QCheckBox*, 3> CasesTriArbre; // cameras, recorders, plans
    QLabel *LabelSecondes, *LabelQ, *LabelF, *LabelOpaciteLEO, *Label6, *Label3, *Label7, *LabelUser, *LabelVersion;
    QGroupBox *GroupBox1, *GroupBox2;
    QSlider *QMjpeg, *FMjpeg, *OpaciteLEO, *CurseurMagneto, *CurseurSecondes;

    TQJBouton *BoutonLive, *BoutonRecherche, *BoutonComparer, *BoutonCalendrier, *BoutonAlarme, *BoutonAffichage,
        *BoutonHistorique, *BoutonEtatCam, *BoutonAcquitter, *BoutonLogon, *BoutonMagneto, *BoutonMasquer,
        *BoutonZozivezo, *BoutonChoixEcran, *BoutonSauveEcran, *BoutonToutEffacer;
    TQJBouton *BoutonDebAvi, *BoutonFinAvi, *BoutonSignetSuivant, *BoutonSignetPlus, *BoutonSignetMoins,
        *BoutonRecherchePlus, *BoutonRechercheMoins, *BoutonPhoto, *BoutonAvi, *BoutonRechercheZones, *BoutonPlay,
        *BoutonPause, *BoutonStop, *BoutonPrecedent, *BoutonSuivant;

    QWidget *PanelDetection, *GroupeBoutons, *GroupeAlarmes, *GroupeCmdMagneto, *PanelMDP;
    QWidget* ZoneVoies; // "PanelImage": the 16 pane groups
    QListWidget *ListeAlarmes, *ListeEtats;
    QLineEdit* MotDePasse;
    QLineEdit* DebutAutoRemplissage; // the first camera of "auto-sél. depuis", 1-based
    QAction *MenuZoom, *MenuParler, *MenuChoixCamera;

    // Hidden model pictures of the skins.
    QLabel *ModeleEtorON, *ModeleEtorOFF, *ModelPoussoirOFF, *ModelPoussoirON, *ModelCamera, *ModelCamera2;

    QTimer* TimerInit; // one shot; its designed interval is 250 ms
    QTimer* TimerHorloge;    // 250 ms: the clock
    QTimer* TimerLEO;        // one shot: the overlay opacity
    QTimer* TimerInitTaille; // one shot: the first pane sizing
    QTimer* TimerWATCHDOG;

    // The main window's commands: the timers they enable (TimerPleinEcran, TimerNettoie and
    // TimerIniTLMDPanelFill run the live panes' handlers) and the pop-up menu of the window.
    QTimer* TimerPleinEcran;       // 250 ms, one shot: the panes go full screen
    QTimer* TimerNettoie;          // 750 ms: clean-up of idle panes
    QTimer* TimerInitMonitoring;   // 250 ms, one shot: the panes restart
    QTimer* TimerIniTLMDPanelFill; // 10 ms, one shot
    QMenu* PopupMenu1;             // "TaskManager", "Explorer", "Aide", "Clavier virtuel"
    QLineEdit* DureeCycle;         // the camera cycle's duration in seconds, beside FlagCycle
};

// Builds every control on `fenetre` (its central widget and menu) into `c`.
void CreeControlesLecteur(QMainWindow& fenetre, ControlesLecteur& c);

// The names of the pane icons: "Alarme%d", "Rec%d", "Son%d", "NoAlarme%d", "NoRec%d", "NoSon%d",
// "Photo%d" for panes 1 to 16.
inline constexpr std::array<const char*, 7> IconesVoie{"Alarme", "Rec", "Son", "NoAlarme", "NoRec", "NoSon", "Photo"};
