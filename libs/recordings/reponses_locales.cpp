/*
 * Answers from local files what was recorded or detected in a minute, an hour or a day.
 * DossierHeure::Ouvre lists an hour's folder once, under case-folded names, and later lookups for
 * that hour use the list instead of the disk. The extensions present decide the state of a minute,
 * while the lines of plate and face files pass through a reader given as `lit`, which parses and
 * filters them. Day lists walk the hours through parcourtJournee and append one line per match. A
 * missing folder or side file gives an empty or zero answer, not an error.
 */
#include "libs/recordings/reponses_locales.h"

#include <algorithm>
#include <fstream>

#include "platform/casefold.h"
#include "platform/cp1252.h"
#include "platform/fichier_octets.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/recorder_path.h"
#include "platform/texte_formate.h"
#include "libs/recordings/fichier_minute.h"
#include "libs/recordings/plaques.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t LargeurRacine = 200, LargeurDate = 20, LargeurPlaque = 20, LargeurNom = 100;
constexpr std::size_t LongueurLigneSeconde = 19; // a plate line long enough to carry its second
constexpr std::size_t PositionSeconde = 17;

std::string_view coupe(std::string_view texte, std::size_t largeur) { return texte.substr(0, largeur); }

// The minute's video extension for a recorded codec; empty for an unknown codec.
std::string_view extensionVideo(int codec)
{
    // Checked before the cast, so ExtensionMinute is asked only for 0 to 2. The empty result makes
    // callers count the minute or hour as having no video.
    if (codec < 0 || codec > 2)
        return {};
    return ExtensionMinute(static_cast<CodecEnregistre>(codec));
}

bool evenement(const DossierHeure& d, int minute)
{
    return d.Minute(minute, ".mvt") || d.Minute(minute, ".obj") || d.Minute(minute, ".plq") || d.Minute(minute, ".rcf");
}

bool video(const DossierHeure& d, int minute, int codec)
{
    const std::string_view ext = extensionVideo(codec);
    return !ext.empty() && d.Minute(minute, ext);
}

// The first file found in the order movement, object, plate, face decides. A minute with both
// ".plq" and ".rcf" gives Plaque with `detail` and Mouvement without it; the video is looked at
// only when there is no event.
int etatMinute(const DossierHeure& d, int minute, int codec, bool detail)
{
    if (d.Minute(minute, ".mvt"))
        return Mouvement;
    const std::pair<std::string_view, int> details[] = {{".obj", Objet}, {".plq", Plaque}, {".rcf", Visage}};
    for (const auto& [ext, etat] : details)
        if (d.Minute(minute, ext))
            return detail ? etat : Mouvement;
    return video(d, minute, codec) ? Enregistre : RienEnregistre;
}

// A single event file outranks all the hour's videos: one ".plq" is enough for Mouvement.
int etatHeure(const DossierHeure& d, int codec)
{
    if (d.AUneExtension({".mvt", ".obj", ".plq", ".rcf"}))
        return Mouvement;
    const std::string_view ext = extensionVideo(codec);
    return !ext.empty() && d.AUneExtension({ext}) ? Enregistre : RienEnregistre;
}

int32_t premierEntier(const JourLocal& jour, int heure, int minute, std::string_view extension)
{
    const auto d = DossierHeure::Ouvre(jour.disques, jour.racine, jour.date, heure);
    const auto fichier = d ? d->Minute(minute, extension) : std::nullopt;
    // An absent file opens an empty path, which fails; the test below checks `fichier` first, so
    // nothing is read from it.
    std::ifstream in(fichier.value_or(fs::path()), std::ios::binary);
    unsigned char o[4];
    if (!fichier || !in.read(reinterpret_cast<char*>(o), sizeof o))
        return 0;
    // Little-endian whatever the machine: bytes 2C 01 00 00 give 300. The bytes are widened to
    // unsigned so that the shift by 24 never works on a signed value.
    return int32_t(uint32_t(o[0]) | uint32_t(o[1]) << 8 | uint32_t(o[2]) << 16 | uint32_t(o[3]) << 24);
}

// Lines of a side file; a missing file has none.
std::vector<zr8::TextLine> lignes(const DossierHeure& d, int minute, std::string_view extension)
{
    const auto fichier = d.Minute(minute, extension);
    // A file that is there but cannot be read also counts as having no lines.
    return fichier ? zr8::readTextLines(*fichier).value_or(std::vector<zr8::TextLine>{}) : std::vector<zr8::TextLine>{};
}

// Plate line: "dd-mm-yyyy HH:MM:SS", a TAB, the plate.
std::optional<Lecture> lecturePlaque(const std::string& ligne, const std::string& filtre)
{
    const std::size_t tab = ligne.find('\t');
    if (tab == std::string::npos)
        return std::nullopt;
    std::string plaque(coupe(std::string_view(ligne).substr(tab + 1), LargeurPlaque));
    // The filter sees the plate as read, before NormaliseLecture may drop a character. A reading
    // "1AB123CD" matches the filter "1AB" although the text kept is "AB123CD"; swapping the two
    // steps would change which lines are found.
    if (!ComparePlaques(plaque, filtre))
        return std::nullopt;
    NormaliseLecture(plaque);
    Lecture l;
    l.texte = plaque;
    if (ligne.size() >= LongueurLigneSeconde)
        l.seconde = zr8::atol32(ligne.substr(PositionSeconde, 2));
    // One above the second, so second 0 answers 1 and second 59 answers 60. A line too short to
    // carry its second answers 1 as well.
    l.reponse = ligne.size() >= LongueurLigneSeconde ? l.seconde + 1 : 1;
    return l;
}

// Face line: "second;field;name;".
std::optional<Lecture> lectureVisage(const std::string& ligne, const std::string& filtre)
{
    const std::size_t a = ligne.find(';');
    // Without a first ';', a + 1 would wrap to 0 and search from the start of the line, so npos is
    // passed on instead.
    const std::size_t b = a == std::string::npos ? a : ligne.find(';', a + 1);
    // The second, the field and the name must all be non-empty: "12;f;nom;" passes, while
    // ";f;nom;", "12;;nom;" and "12;f;;" are dropped.
    if (a == 0 || b == std::string::npos || b == a + 1 || b + 1 >= ligne.size() || ligne[b + 1] == ';')
        return std::nullopt;
    const std::size_t c = ligne.find(';', b + 1);
    Lecture l;
    // The name ends at the third ';', at the end of the line or after 100 characters, whichever
    // comes first. For "12;f;nom;", b is 4 and c is 8, so 8 - 4 - 1 = 3 characters are taken.
    l.texte = ligne.substr(b + 1, std::min(c == std::string::npos ? ligne.size() : c, b + 1 + LargeurNom) - b - 1);
    // The filter is searched for in the name as already cut, ignoring case.
    if (!filtre.empty() && zr8::foldCase(l.texte).find(zr8::foldCase(filtre)) == std::string::npos)
        return std::nullopt;
    l.seconde = zr8::atol32(coupe(ligne, 3));
    l.reponse = 1;
    return l;
}

template <typename Lit>
std::vector<Lecture> lectures(const DossierHeure& d, int minute, std::string_view extension,
                              const std::string& filtre, Lit lit)
{
    std::vector<Lecture> trouvees;
    const std::vector<zr8::TextLine> toutes = lignes(d, minute, extension);
    for (std::size_t i = 0; i < toutes.size(); ++i) {
        if (auto l = lit(toutes[i].text, filtre)) {
            // The index counts every line of the file, rejected ones included. A caller can thus
            // pass ligne + 1 as `debut` to go on after this match, whatever the filter left out.
            l->ligne = int(i);
            trouvees.push_back(std::move(*l));
        }
    }
    return trouvees;
}

template <typename Lit>
std::vector<Lecture> lecturesMinute(const JourLocal& jour, int heure, int minute, std::string_view extension,
                                    const std::string& filtre, Lit lit)
{
    const auto d = DossierHeure::Ouvre(jour.disques, jour.racine, jour.date, heure);
    return d ? lectures(*d, minute, extension, filtre, lit) : std::vector<Lecture>{};
}

// Relies on the readings being in file order, as `lectures` leaves them, so the first one at or
// after `debut` is also the nearest. A default Lecture means there is none.
Lecture premiere(const std::vector<Lecture>& toutes, int debut)
{
    for (const Lecture& l : toutes)
        if (l.ligne >= debut)
            return l;
    return {};
}

std::string dateAffichee(const JourLocal& jour)
{
    std::string date(coupe(jour.date, LargeurDate));
    std::replace(date.begin(), date.end(), '-', '/');
    return date;
}

// Runs `chaqueMinute(dossier, heure, minute)` over the 24 hours and 60 minutes of the day.
template <typename Fonction>
void parcourtJournee(const JourLocal& jour, Fonction chaqueMinute)
{
    // Hours without a folder are skipped. Hours and minutes rise, which puts the day lists in time
    // order; the folder object lasts only for its own 60 calls, so the callback must not keep a
    // reference to it.
    for (int heure = 0; heure < 24; ++heure)
        if (const auto d = DossierHeure::Ouvre(jour.disques, jour.racine, jour.date, heure))
            for (int minute = 0; minute < 60; ++minute)
                chaqueMinute(*d, heure, minute);
}

template <typename Lit>
std::string journeeLectures(const JourLocal& jour, std::string_view camera, const std::string& filtre,
                            std::string_view extension, Lit lit)
{
    std::string liste;
    parcourtJournee(jour, [&](const DossierHeure& d, int heure, int minute) {
        for (const Lecture& l : lectures(d, minute, extension, filtre, lit))
            liste += LigneLecture(jour, heure, minute, l, camera) + "\r\n";
    });
    return liste;
}

} // namespace

std::optional<DossierHeure> DossierHeure::Ouvre(const fs::path& disques, std::string_view racine,
                                                std::string_view date, int heure)
{
    // Put together with the recorder's backslashes and a two-digit hour, 7 giving "07", and only
    // then turned into a local path.
    const std::string texte = std::string(coupe(racine, LargeurRacine)) + "\\" + std::string(coupe(date, LargeurDate)) +
                              "\\" + zr8::formatText("%02d", heure);
    const auto local = zr8::localPathOfRecorderPath(texte, disques);
    std::error_code erreur;
    if (!local || !fs::is_directory(*local, erreur))
        return std::nullopt;
    DossierHeure d;
    d.dossier_ = *local;
    d.date_ = std::string(coupe(date, LargeurDate));
    d.heure_ = heure;
    // With the error code, a listing that cannot be opened leaves the folder empty instead of
    // throwing.
    for (const fs::directory_entry& e : fs::directory_iterator(*local, erreur)) {
        const std::string nom = e.path().filename().string();
        // The folded name is the key for lookups; the name as spelt on disk is kept beside it,
        // since a case-sensitive file system needs it to open the file.
        d.fichiers_.emplace(zr8::foldCase(nom), nom);
    }
    return d;
}

bool DossierHeure::AUneExtension(std::initializer_list<std::string_view> extensions) const
{
    for (const auto& [plie, nom] : fichiers_)
        for (std::string_view ext : extensions)
            if (plie.size() > ext.size() && plie.ends_with(zr8::foldCase(ext)))
                return true;
    return false;
}

std::optional<fs::path> DossierHeure::Minute(int minute, std::string_view extension) const
{
    // Hour 7, minute 5 and ".plq" give the date followed by "-07-05.plq". The name is sought in
    // the list made by Ouvre, so a file added since then is not seen.
    const std::string nom = zr8::formatText("%s-%02d-%02d", date_.c_str(), heure_, minute) + std::string(extension);
    const auto i = fichiers_.find(zr8::foldCase(nom));
    if (i == fichiers_.end())
        return std::nullopt;
    return dossier_ / i->second;
}

std::vector<std::pair<fs::path, std::string>> DossierHeure::Extension(std::string_view extension) const
{
    const std::string fin = zr8::foldCase(extension);
    std::vector<std::pair<fs::path, std::string>> r;
    for (const auto& [plie, nom] : fichiers_)
        if (plie.size() > fin.size() && plie.compare(plie.size() - fin.size(), fin.size(), fin) == 0)
            r.emplace_back(dossier_ / nom, nom);
    return r;
}

int AlarmesHeureLocale(const JourLocal& jour, int heure, int codec)
{
    const auto d = DossierHeure::Ouvre(jour.disques, jour.racine, jour.date, heure);
    return d ? etatHeure(*d, codec) : RienEnregistre;
}

Drapeaux24 Alarmes24HeuresLocales(const JourLocal& jour, int codec)
{
    Drapeaux24 r;
    for (int heure = 0; heure < 24; ++heure) {
        const int etat = AlarmesHeureLocale(jour, heure, codec);
        // Both flags come from one state, so an hour with an event is not also marked as recorded.
        r.evenement[std::size_t(heure)] = etat == Mouvement;
        r.enregistrement[std::size_t(heure)] = etat == Enregistre;
    }
    return r;
}

Drapeaux60 AlarmesMinutesLocales(const JourLocal& jour, int heure, int codec)
{
    Drapeaux60 r;
    const auto d = DossierHeure::Ouvre(jour.disques, jour.racine, jour.date, heure);
    // `d` is part of the condition: without a folder the loop never runs and the flags keep their
    // initial values.
    for (int minute = 0; d && minute < 60; ++minute) {
        const std::size_t m = std::size_t(minute);
        r.evenement[m] = evenement(*d, minute);
        // Video counts only for a minute without an event, so the two flags are never set
        // together.
        r.enregistrement[m] = !r.evenement[m] && video(*d, minute, codec);
    }
    return r;
}

int AlarmeMinuteLocale(const JourLocal& jour, int heure, int minute, int codec, bool detail)
{
    const auto d = DossierHeure::Ouvre(jour.disques, jour.racine, jour.date, heure);
    return d ? etatMinute(*d, minute, codec, detail) : RienEnregistre;
}

// 0 can be the stored number, but also means no folder, no file or fewer than four bytes.
int32_t DensiteMinuteLocale(const JourLocal& jour, int heure, int minute)
{
    return premierEntier(jour, heure, minute, ".mvt");
}

int32_t ComptageMinuteLocale(const JourLocal& jour, int heure, int minute)
{
    return premierEntier(jour, heure, minute, ".cdp");
}

std::vector<Lecture> LecturesPlaques(const JourLocal& jour, int heure, int minute, const std::string& filtre)
{
    return lecturesMinute(jour, heure, minute, ".plq", filtre, lecturePlaque);
}

std::vector<Lecture> LecturesVisages(const JourLocal& jour, int heure, int minute, const std::string& filtre)
{
    return lecturesMinute(jour, heure, minute, ".rcf", filtre, lectureVisage);
}

Lecture PlaqueMinuteLocale(const JourLocal& jour, int heure, int minute, const std::string& filtre, int debut)
{
    // Each call reads and parses the minute's file again; to go through many matches,
    // LecturesPlaques gives them all in one pass.
    return premiere(LecturesPlaques(jour, heure, minute, filtre), debut);
}

Lecture VisageMinuteLocale(const JourLocal& jour, int heure, int minute, const std::string& filtre, int debut)
{
    return premiere(LecturesVisages(jour, heure, minute, filtre), debut);
}

std::string LigneLecture(const JourLocal& jour, int heure, int minute, const Lecture& lecture, std::string_view camera)
{
    // Converted once, on the first call. The text has no line break of its own: journeeLectures
    // adds it.
    static const std::string format = zr8::ansi("Le %.20s à %02dH%02d:%02d : %.20s->%.50s");
    // The copy supplies the terminating NUL that %s needs and a string_view does not promise.
    const std::string nom(coupe(camera, LargeurDate));
    return zr8::formatText(format.c_str(), dateAffichee(jour).c_str(), heure, minute, lecture.seconde, nom.c_str(),
                           lecture.texte.c_str());
}

std::string AlarmesJourneeLocale(const JourLocal& jour, int codec, std::string_view camera)
{
    // Indexed by etat - Mouvement, so the order must stay that of the states: movement, object,
    // plate, face.
    static const std::string formats[] = {
        zr8::ansi("Le %.20s à %02dH%02d : %.20s->Mouvement détecté\r\n"),
        zr8::ansi("Le %.20s à %02dH%02d : %.20s->Objet suspect détecté\r\n"),
        zr8::ansi("Le %.20s à %02dH%02d : %.20s->Plaque détectée\r\n"),
        zr8::ansi("Le %.20s à %02dH%02d : %.20s->Personne détectée\r\n"),
    };
    const std::string date = dateAffichee(jour);
    const std::string nom(coupe(camera, LargeurDate));
    std::string liste;
    parcourtJournee(jour, [&](const DossierHeure& d, int heure, int minute) {
        const int etat = etatMinute(d, minute, codec, true);
        // Relies on the event states being numbered from Mouvement upwards, with the two other
        // states below it; otherwise the index would leave the table.
        if (etat >= Mouvement)
            liste += zr8::formatText(formats[etat - Mouvement].c_str(), date.c_str(), heure, minute, nom.c_str());
    });
    return liste;
}

std::string JourneePlaquesLocale(const JourLocal& jour, std::string_view camera, const std::string& filtre)
{
    // An empty filter keeps every line that has a TAB, as ComparePlaques accepts any plate then.
    return journeeLectures(jour, camera, filtre, ".plq", lecturePlaque);
}

std::string JourneeVisagesLocale(const JourLocal& jour, std::string_view camera, const std::string& filtre)
{
    // Here the filter has to be contained in the name; unlike with plates, a name contained in a
    // longer filter does not match.
    return journeeLectures(jour, camera, filtre, ".rcf", lectureVisage);
}
