#pragma once
// The state the main window keeps from its start to its close: the dispatcher it started, the
// recorder it talks to, the link speed, the DirectX choice and the bytes that tell how the start
// ended and how the next close goes. Process-wide, next to the viewer's start-up state.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/enregistrements/parametres_transmetteur.h"

inline constexpr std::size_t LargeurAdresseServeur = 40;
inline constexpr int64_t LimiteJournalDefaut = 500000;
// Exit status of a viewer that closed itself after a configuration push, so that whatever
// started it (the demo) starts it again on the new configuration; any other end gives 0.
inline constexpr int StatutFinApresPoussee = 3;

struct EtatLecteur {
    std::unique_ptr<zr8::ChildProgram> ProcessusDispatcheur; // the started zr8_dis, or none
    std::vector<std::unique_ptr<zr8::ChildProgram>> ProgrammesLances; // other programs, collected at the end
    int64_t HeureDemarrage = 0; // seconds since 1970

    std::atomic<uint8_t> ModeLive{0};
    std::atomic<uint8_t> LiaisonLente{0};
    std::atomic<uint8_t> DirectXH264Seul{0};
    uint8_t FermetureSansQuestion = 0;
    uint8_t FermetureApresPoussee = 0; // the window closes after a push: StatutFinApresPoussee
    uint8_t ConfigurationAbsente = 0;
    uint8_t DonneesTelechargees = 0;

    std::string AdresseServeur; // at most 40 characters; dotted once the start resolved it
    std::string AdresseAlarmes; // at most 40 characters
    int64_t LimiteJournal = LimiteJournalDefaut;

    // The first recorder record and the alarm transmitter record, kept whole for the other forms.
    ParametresEnregistreur Enregistreur{};
    ParametresTransmetteur Transmetteur{};

    // Back to the values before any start (tests).
    void Reinitialise();
};

EtatLecteur& Lecteur();
