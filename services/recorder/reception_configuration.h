#pragma once
// The configuration push a client viewer sends: "TRF_BDD;<name>;" then the file's bytes up to
// the end of the connection. The stand-in keeps each file in a folder of its own (never over
// its own configuration), under its name when that is a plain file name; "FIN_TRF;RELOAD;"
// comes as a command, after which the server takes the pushed cameras.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "services/recorder/journal_enregistreur.h"

inline constexpr std::string_view MotPoussee = "TRF_BDD;";
inline constexpr std::string_view FinPoussee = "FIN_TRF;RELOAD;";
inline constexpr std::size_t LongueurMaxNomPousse = 50;
inline constexpr uint64_t TailleMaxPoussee = uint64_t(256) << 20;

// The file name of a whole header, nothing while the header is not whole. `refuse` is set when
// the text is a push that cannot be taken (a name too long).
std::optional<std::string> NomPousse(std::string_view recu, bool& refuse);

// True for a name that stays a file of the folder: no separator, no "." or "..", no control
// byte, at most 50 bytes.
bool NomPousseSimple(std::string_view nom);

struct ReceptionPoussee {
    int fd = -1;
    std::string deja;                 // the bytes read after the header with it
    std::filesystem::path dossier;    // where pushed files go
    int64_t silenceMaxMs = 5000;      // a sender silent that long has ended
    JournalEnregistreur* journal = nullptr;
    const std::atomic<bool>* arret = nullptr;
    zr8::Clock* horloge = nullptr;    // the server's clock (the process clock when none)
};

// Reads to the end of the connection into "<dossier>/<nom>" (replaced whole, by rename); a name
// that is not plain, a file over TailleMaxPoussee or a write failure keeps nothing. Logged.
void RecoitPoussee(const std::string& nom, const ReceptionPoussee& r);
