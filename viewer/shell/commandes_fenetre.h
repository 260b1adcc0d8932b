#pragma once
// The main window's commands that are not about a camera or a recording: the settings button,
// the switches to playback ("Magnéto") and back to live ("Monitoring"), the task manager and the
// explorer of a locked-down PC, help, the virtual keyboard, the stay-on-top and joystick
// options, the display-rate tab, the overlay opacity, a few panel clicks, the end of a move of
// the window, and the two named-screen buttons "Sauve Ecran" and "Choix Ecran".
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

class TLecteurPrincipale;

struct OptionsCommandes {
    // Hides the zone-search rectangle of the playback view; none: nothing.
    std::function<void()> MasqueRectangleZone;
    // Sizes the measures windows of a pane; none: nothing.
    std::function<void(int voie)> DimensionneFenetresMesures;
    // Ends the process at once with exit code 0 (the playback-only viewer's "Monitoring").
    std::function<void()> FinProcessus;
    int64_t AttenteLiveMs = 750;       // before the live display is loaded again
    int64_t AttenteEcranMs = 500;      // around the load of a named screen
    int64_t AttenteTaskmgrMs = 1000;   // before the task manager policy is written back
    int FinDeplacementMs = 300;        // a move of the window has ended after this quiet time
};

// Switches to playback for the logged-on user: the display saved without the window file, the
// journal line when `journal`, then the playback mode. Nobody logged on outside open access:
// text 166 when `journal`, nothing else.
void PasseEnMagneto(TLecteurPrincipale& form, bool journal);
// Back to live display from playback (the "Monitoring" button after its first step, and keypad
// command 0): journal line, playback stopped, the user's display loaded, the live mode. A screen
// alarm (`attendre` false) goes on at once: its camera is on screen without the button's wait.
void RetourLive(TLecteurPrincipale& form, bool attendre = true);

// The settings value a locked-down PC keeps the task manager disabled by.
inline constexpr const char* SectionPolitiqueSysteme = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System";
inline constexpr const char* CleDisableTaskmgr = "DisableTaskmgr";

class CommandesFenetre : public QObject {
public:
    // Wires the window's buttons, boxes, menus and timers to the handlers below.
    CommandesFenetre(TLecteurPrincipale& form, OptionsCommandes options);

    void BoutonZozivezoClick();
    void BoutonMagnetoClick();
    void BoutonLiveClick();
    void askManager1Click();
    void Explorer1Click();
    void AideClick();
    void Claviervirtuel1Click();
    void CbToujoursVisibleClick();
    void cbFlagGestionJoystickClick();
    void BoutonAffichageClick();
    void PanelMosaiquesClick();
    void PanelApparenceClick();
    void OpaciteLEOChange();
    void TimerLEOTimer();
    void TimerInitMonitoringTimer();
    void FormEndDock();
    void BoutonSauveEcranClick();
    void BoutonChoixEcranClick();

    OptionsCommandes Options;
    // The restart mode the next TimerInitMonitoring tick gives RelanceVoies.
    int ModeRelance = 0;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    bool CommandeAdministrateur() const;
    void CreeMenus();

    TLecteurPrincipale& form_;
    QTimer finDeplacement_;
};
