#pragma once
// Three small timers of the main window, without widgets: the watchdog broadcast, the notice
// that the configuration changed, and the start of the settings program.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zr8::bus {
class Bus;
}

inline constexpr int TexteConfigurationModifiee = 187;

// Posts QuelvoZr8WM_WATCHDOG_VISU (0, 0) to every window; nothing without a bus.
void TimerWATCHDOGTimer(zr8::bus::Bus* bus);
// Text 187 in a box, when the text exists.
void TimerDisplayTimer();

struct ProgrammeReglage {
    std::string Nom; // looked up beside the program, then in PATH
    std::vector<std::string> Arguments;
    bool operator==(const ProgrammeReglage&) const = default;
};

// "Ostrapel" in multi-site mode; "zozivezo LIMITEE" on a client PC whose first recorder limits
// remote settings; "zozivezo" alone otherwise. No log-on name or password ever goes along.
ProgrammeReglage ChoixProgrammeReglage(bool multiSites, bool enregistreurLocal, bool reglageLimite);

struct OptionsReglage {
    int64_t AttenteFinMs = 20;            // after the dispatcher ended
    std::function<void()> QuitteBoucle;   // ends the message loop, whose teardown exits with 0
};

// The journal line "Demande mode réglage", then the settings program of ChoixProgrammeReglage
// (a missing one is skipped). On the recorder's own PC the viewer then ends: its dispatcher
// first, then the loop, without the closing question.
void TimerReglageTimer(const OptionsReglage& options);
