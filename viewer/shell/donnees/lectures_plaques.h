#pragma once
// What the plate windows keep and decide without a widget: the ten-line ring of readings with
// their time stamps, the repeat filter, the dispatcher's hand-off files, the moment a line names
// for the jump to playback, and the addition of a plate to the known-plates file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "libs/store/fichier_plaques.h"

inline constexpr int NombreLignesPlaques = 10;
inline constexpr std::size_t LargeurPlaqueLigne = 100; // the plate, padded with blanks
inline constexpr std::size_t LongueurLigneLecture = 119; // plate and "dd/mm/yyyy hh:nn:ss"
// A repeat of a listed plate up to this many whole seconds after its stamp is dropped.
inline constexpr int64_t DelaiRepetitionSecondes = 4;

// "dd/mm/yyyy hh:nn:ss" of the local time at `ms` (milliseconds since 1970).
std::string TamponLecture(int64_t ms);
// The list line of a reading: "%-100.100s%.30s" of the text and the stamp of `ms`.
std::string LigneLecture(const std::string& texte, int64_t ms);
// The plate of a list line: its first 20 characters, trailing blanks removed.
std::string PlaqueDeLigne(const std::string& ligne);

using LignesPlaques = std::array<std::string, NombreLignesPlaques>;

// True when a line stamped today, at most four whole seconds before `maintenantMs` (or later
// than it), lists a plate that matches `lecture`.
bool LectureRepetee(const LignesPlaques& lignes, const std::string& lecture, int64_t maintenantMs);

// The ten lines used as a ring: each new line overwrites the oldest.
class AnneauPlaques {
public:
    const LignesPlaques& Lignes() const { return lignes_; }
    int ProchaineLigne() const { return prochaine_; }
    // Writes `ligne` at the next place and returns that place.
    int Ecrit(const std::string& ligne);

private:
    LignesPlaques lignes_{};
    int prochaine_ = 0;
};

// "plaque_<numero>.tmp" of the data folder.
std::filesystem::path FichierPlaqueRemis(const std::filesystem::path& donnees, int32_t numero);
// The non-empty lines of a hand-off file (line ends removed, read 199 characters at a time),
// then the file deleted; nothing when it cannot be opened.
std::optional<std::vector<std::string>> LitLecturesRemises(const std::filesystem::path& fichier);

// The moment a filled list line names, playback starting four seconds before the reading,
// never before the start of its minute.
struct MomentLecture {
    int Jour = 0, Mois = 0, Annee = 0;
    int Heure = 0, Minute = 0, Seconde = 0;
    bool DateValide() const;
};
// Nothing for a line shorter than a filled one.
std::optional<MomentLecture> MomentDeLigne(const std::string& ligne);

enum class IssueAjoutPlaque {
    Ajoutee,
    DejaPresente, // some record already holds the plate (for any camera); nothing written
    Pleine,       // the file holds its 5,000 records; nothing written
    Echec,        // the lock, the read or the replacement failed; the file is as it was
};

// Whether a record of the file holds `plaque` (exact comparison); nothing when it cannot be read.
std::optional<bool> PlaqueConnue(const std::filesystem::path& donnees, const std::string& plaque);
// Under the file's lock: appends a record with the next id, the plate and the one camera
// `numeroCamera`, unless the plate is there or the file is full.
IssueAjoutPlaque AjoutePlaqueConnue(const std::filesystem::path& donnees, const std::string& plaque,
                                    int32_t numeroCamera, const Renommage& renomme = {});
