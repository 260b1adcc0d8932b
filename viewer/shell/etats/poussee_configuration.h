#pragma once
// The push of the parameter files to the recorder, ordered by the settings program's "Reload"
// datagram on a client PC: each file on a TCP connection of its own ("TRF_BDD;<name>;" and the
// file's bytes to the end of the connection), then "FIN_TRF;RELOAD;" on its own. Blocking, on
// the main thread; every wait goes through the given clock. The journal lines never carry a
// file's content.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

// The files pushed, in order; the step number is the position + 1.
inline constexpr std::array<const char*, 16> FichiersPousses{
    "enregistreurs_v1.dat", "cameras_v1.dat",      "feries_v1.dat",       "monitorings_v1.dat",
    "peripheriques_v2.dat", "utilisateurs_v1.dat", "caisses_v1.dat",      "acces_v1.dat",
    "mesures_v1.dat",       "recofaces_v1.dat",    "alarmes_v1.dat",      "transmetteurs_v1.dat",
    "destinataires_v1.dat", "plans_v1.dat",        "plaques_v1.dat",      "filemanager.txt"};

inline constexpr std::string_view MessageFinTransfert = "FIN_TRF;RELOAD;";
inline constexpr std::size_t TailleMaxDatagrammeConfiguration = 300;
inline constexpr int TexteErreurTransfert = 188, TexteTransfertTermine = 189;

// True when the datagram orders a push: its text (cut at a NUL, at most 300 bytes read) is
// "RELOAD" in any letter case.
bool EstOrdreRechargement(std::string_view datagramme);

struct PousseeConfiguration {
    std::filesystem::path DossierDonnees;
    std::string AdresseServeur; // dotted IPv4
    int32_t PortServeur = 6000;
    // The screen cursor: the hourglass at the start, the remembered one back on failure and at
    // the end. None: nothing to do.
    std::function<void()> Sablier, RemetCurseur;
    int64_t DelaiConnexionMs = 2000;
    int64_t PauseEcritureMs = 10;  // after each write that sent something
    int64_t AttenteFichierMs = 250; // before closing, and again after each file
    int64_t AttenteFinMs = 500;     // before the end message, and before closing it
    int64_t AttenteAnnonceMs = 2500; // before text 189
    std::size_t TailleEcriture = 65536; // bytes given to one write
    zr8::Clock* Horloge = nullptr;      // the process clock when none
};

// The file "TRF_BDD;%.50s;" + bytes. 0 = sent, -1 = failed (the cursor is put back and text 188
// shown). A missing file goes as its header alone; one that exists but cannot be read fails.
int EnvoieFichierConfiguration(const std::string& nom, const PousseeConfiguration& p);
// "FIN_TRF;RELOAD;" on a connection of its own; 0 or -1 ("Erreur de communication" shown).
int EnvoieFinTransfert(const PousseeConfiguration& p);

// What a push sent of each file, by step (none: not sent yet). A file absent when it was sent
// counts as sent empty, as the recorder took it.
using ContenusPousses = std::array<std::optional<std::string>, FichiersPousses.size()>;

enum class IssuePoussee {
    Envoyee,        // the files sent and the end message: the viewer then closes without question
    SansChangement, // every file as it was sent: nothing sent, no box
    Echec,          // a step failed: the journal holds "Erreur N"
};

// The push of the files whose bytes differ from what `envoyes` says was sent (all of them the
// first time), which it then records. When it sent something and ended: filemanager.txt deleted
// (recorded as sent absent), text 189 shown in a box that comes in front of every window.
IssuePoussee PousseConfiguration(const PousseeConfiguration& p, ContenusPousses& envoyes);
