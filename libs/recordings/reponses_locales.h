#pragma once
// The playback queries answered from a camera's recording tree, where the recorder's files are
// read in place: "root\dd-mm-yyyy\HH\dd-mm-yyyy-HH-MM.ext". The viewer in local mode and the
// recorder stand-in answer with the same code, so a remote answer is the local answer of the
// recorder's own tree. Paths are the recorder's texts, mapped under the drives folder.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One hour folder, listed once: its files by name without regard to case.
class DossierHeure {
public:
    // Nothing when the hour folder "root\date\HH" does not exist.
    static std::optional<DossierHeure> Ouvre(const std::filesystem::path& disques, std::string_view racine,
                                             std::string_view date, int heure);

    // Whether any file has one of the extensions (".mvt"...), without regard to case.
    bool AUneExtension(std::initializer_list<std::string_view> extensions) const;
    // The minute's file "date-HH-MM<ext>", when it is there.
    std::optional<std::filesystem::path> Minute(int minute, std::string_view extension) const;
    // Every file with that extension (".cai"), without regard to case, in name order, with its
    // name as stored.
    std::vector<std::pair<std::filesystem::path, std::string>> Extension(std::string_view extension) const;

private:
    std::filesystem::path dossier_;
    std::string date_;
    int heure_ = 0;
    std::map<std::string, std::string> fichiers_; // folded name -> name as stored
};

// What a minute or an hour holds.
enum EtatMinute { RienEnregistre = 0, Enregistre = 1, Mouvement = 2, Objet = 3, Plaque = 4, Visage = 5 };

struct Drapeaux24 {
    std::array<bool, 24> enregistrement{}, evenement{};
};
struct Drapeaux60 {
    std::array<bool, 60> enregistrement{}, evenement{};
};

// A camera's recording tree and a day of it.
struct JourLocal {
    std::filesystem::path disques; // where the recorder's drives live
    std::string racine;            // the camera's recording root (recorder text, at most 200)
    std::string date;              // "dd-mm-yyyy"
};

// 0 nothing, 1 recordings of the codec only, 2 events.
int AlarmesHeureLocale(const JourLocal& jour, int heure, int codec);
Drapeaux24 Alarmes24HeuresLocales(const JourLocal& jour, int codec);
Drapeaux60 AlarmesMinutesLocales(const JourLocal& jour, int heure, int codec);
// 0..5 as EtatMinute; without the detail flag an object, plate or face answers 2.
int AlarmeMinuteLocale(const JourLocal& jour, int heure, int minute, int codec, bool detail);
// The first int32 (little-endian) of the minute's ".mvt" or ".cdp"; 0 when missing or short.
int32_t DensiteMinuteLocale(const JourLocal& jour, int heure, int minute);
int32_t ComptageMinuteLocale(const JourLocal& jour, int heure, int minute);

// A reading of a ".plq" or ".rcf" line that matched its filter.
struct Lecture {
    int ligne = 0;     // counted from 0 in the file
    int seconde = 0;   // of the minute
    std::string texte; // the plate (normalised) or the name
    int reponse = 0;   // what the minute query answers for it
};
// Every reading of the minute matching the filter, in file order.
std::vector<Lecture> LecturesPlaques(const JourLocal& jour, int heure, int minute, const std::string& filtre);
std::vector<Lecture> LecturesVisages(const JourLocal& jour, int heure, int minute, const std::string& filtre);
// The first reading from line `debut` on; its answer 0 (and no text) when there is none.
Lecture PlaqueMinuteLocale(const JourLocal& jour, int heure, int minute, const std::string& filtre, int debut = 0);
Lecture VisageMinuteLocale(const JourLocal& jour, int heure, int minute, const std::string& filtre, int debut = 0);

// A reading's listing line "Le 14/12/2026 à 10H05:07 : camera->text", Windows-1252, no line end.
std::string LigneLecture(const JourLocal& jour, int heure, int minute, const Lecture& lecture, std::string_view camera);

// The day listings, Windows-1252 lines ended by CR LF.
std::string AlarmesJourneeLocale(const JourLocal& jour, int codec, std::string_view camera);
std::string JourneePlaquesLocale(const JourLocal& jour, std::string_view camera, const std::string& filtre);
std::string JourneeVisagesLocale(const JourLocal& jour, std::string_view camera, const std::string& filtre);
