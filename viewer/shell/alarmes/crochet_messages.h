#pragma once
// The main window's message hook ApplicationEvents1Message: every registered message that reaches
// the viewer on its bus goes through it once, is recognised by its id, passes its repeat filter
// and state conditions, and gets its effect. An exception inside a branch is swallowed.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "viewer/shell/alarmes/alarmes_lecteur.h"
#include "viewer/shell/alarmes/filtres_messages.h"

class TLecteurPrincipale;
class TDAlarmePlaque;
namespace zr8::bus {
class BusQt;
}

struct OptionsCrochet {
    OptionsAlarmes Alarmes;                 // clocks, beeper and sound device of the reactions
    std::function<void()> FinImmediate;     // ends the process at once with status 0
    std::function<void()> QuitteBoucle;     // ends the message loop; the teardown follows
    int IntervalleCommandeAxeMs = 10;
    int IntervalleDisplayMs = 10;
};

class CrochetMessages : public QObject {
public:
    CrochetMessages(TLecteurPrincipale& fenetre, OptionsCrochet options);

    // Every message of the bus reaches the hook.
    void Ecoute(zr8::bus::BusQt& bus);
    void ApplicationEvents1Message(uint32_t id, uint32_t wParam, uint32_t lParam);

    FiltresMessages Filtres;
    ReactionsAlarmes* Alarmes;
    QTimer* TimerZr8Axis;   // carries out the keypad command remembered in Filtres
    QTimer* TimerDisplay;   // tells the user that the configuration changed
    TDAlarmePlaque* AlarmePlaque = nullptr;

private:
    void Traite(uint32_t id, uint32_t wParam, uint32_t lParam);
    void ArretDemande();
    void InfoAlarme(uint32_t wParam, uint32_t lParam);
    void AlarmePlaqueRecue(uint32_t lParam);
    void PlaceAlarmePlaque();

    TLecteurPrincipale& fenetre_;
    OptionsCrochet options_;
};
