#pragma once
// The band under the panes of the main window and its tab buttons: the alarm list or the state
// list (recording rates or displayed rates), the journal button, and the main window's
// watchdog and settings-program timers. The rates, the journal fetch and the program choice
// live in listes_etats.h, historique_visu.h and minuteries_visu.h.
#include <QObject>
#include <QTimer>
#include <functional>

#include "viewer/base/enregistreur/transfert_magneto.h"
#include "viewer/shell/etats/minuteries_visu.h"

class TLecteurPrincipale;
class TQJBouton;

inline constexpr int HauteurBandeauNormale = 68, HauteurBandeauAgrandie = 200;

struct OptionsBandeau {
    // Starts the pane layout's resize timer after a band height change; none: nothing.
    std::function<void()> TimerResize;
    // Rebuilds the alarm list when it is shown; none: nothing.
    std::function<void()> RafraichitListeAlarmes;
    ReglagesTransfert TransfertHistorique; // the journal fetch
    OptionsReglage Reglage;                // the settings-program start; its loop end
};

class BandeauEtats : public QObject {
public:
    // Wires the tab buttons, ListeAlarmes' double click, TimerWATCHDOG and TimerReglage; lays
    // ListeEtats out in columns.
    BandeauEtats(TLecteurPrincipale& fenetre, OptionsBandeau options = {});

    // Disabled, its gradient set to the look's hover pair when actif, else its normal pair,
    // and enabled again.
    static void ColorieBoutonOnglet(TQJBouton* bouton, bool actif);
    void AfficheListeAlarmes();
    void AfficheListeEtatsEnreg();
    void AfficheListeEtatsAffichage();
    // Rebuilds ListeEtats, unless the window is full screen or the list hidden.
    void RafraichitListeEtats();

    void BoutonAlarmeClick();
    void BoutonEtatCamClick();
    void BoutonEtatCamDblClick();
    void ListeAlarmesDblClick();
    void BoutonHistoriqueClick();

    QTimer* TimerReglage; // one shot, 50 ms; started by the settings button
    OptionsBandeau Options;

private:
    void HauteurBandeau(int hauteur);

    TLecteurPrincipale& fenetre_;
};
