#pragma once
// The arithmetic of the keypad and jog-dial commands, without a window: which commands apply in
// which mode, the hour steps across midnight, the one-minute cursor steps, the speed gauge
// positions, the camera steps of pane 0 and the advance to the next monitoring screen.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

inline constexpr int DerniereCommandeAxeValide = 22;

enum class PorteeCommandeAxe { Aucune, Toujours, MagnetoSeul, LiveSeul, Droits };

// Where command `commande` applies; Aucune outside 0 .. 22.
PorteeCommandeAxe PorteeCommande(int commande);
// True when the command may run in the mode (the rights test of the Droits commands aside).
bool CommandeApplicable(int commande, bool modeLive);

// The playback hour one step back or forward; at midnight the date moves by one day.
struct HeureAxe {
    int Heure = 0;
    std::chrono::year_month_day Date;
    bool JourChange = false;
};
HeureAxe HeurePrecedente(int heure, std::chrono::year_month_day date);
HeureAxe HeureSuivante(int heure, std::chrono::year_month_day date);
// "dd-mm-yyyy", the playback date text.
std::string TexteDateAxe(std::chrono::year_month_day date);

// The minute cursor (seconds of the hour, 0 .. 3599) one minute on, kept at 0 .. 3539, and the
// minute it gives.
int CurseurMinuteSuivante(int curseur);
int CurseurMinutePrecedente(int curseur);
int MinuteDuCurseur(int curseur);

// Speed gauge positions of the fast and slow commands for their argument; slow step 5 pauses.
int PositionJaugeRapide(int argument);
struct PasLent {
    int Position = 0;
    bool Pause = false; // pause instead of resuming, and no speed applied
};
PasLent PositionJaugeLente(int argument);

// The camera of pane 0 one step back or forward in a table of `nombre` cameras; an index left
// at or beyond the count by a rebuild counts as the count. None with an empty table.
std::optional<int> CameraPrecedente(int index, int nombre);
std::optional<int> CameraSuivante(int index, int nombre);

// The next monitoring screen from `courant`, skipping those marked out of the cycle, at most
// one turn round; none when no screen exists or the one reached is marked.
std::optional<int> EcranSuivant(int courant, const std::vector<bool>& horsCycle);
