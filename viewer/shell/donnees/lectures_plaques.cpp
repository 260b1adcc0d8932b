/*
 * Formats plate readings as fixed-width lines, keeps them in a ring, and takes them apart again to
 * filter repeats or find a playback moment. The stamp's fixed column, set by LigneLecture, is what
 * TamponRecent and MomentDeLigne rely on. Hand-off files are consumed on reading, and the
 * known-plates file is changed through a callback given to ChangeFichierPlaques.
 */
#include "viewer/shell/donnees/lectures_plaques.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "libs/recordings/plaques.h"
#include "libs/store/tables/tables_parametres.h"

namespace fs = std::filesystem;

namespace {

std::tm Local(int64_t ms)
{
    // Rounds down for times before 1970 too: -1 ms gives second -1, where plain division would
    // give 0.
    const std::time_t secondes = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    std::tm t{};
    localtime_r(&secondes, &t);
    return t;
}

int64_t MsDuJour(const std::tm& t, int64_t ms)
{
    // The remainder is brought into 0..999 to agree with the rounding of Local: -1 ms counts as
    // 999 ms of its second.
    return (t.tm_hour * 3600LL + t.tm_min * 60LL + t.tm_sec) * 1000 + ((ms % 1000) + 1000) % 1000;
}

// The stamp of a filled line blocks a repeat when it is today's and at most four whole seconds
// old, or later than now.
bool TamponRecent(const std::string& ligne, const std::tm& maintenant, int64_t msDuJour)
{
    char tampon[21] = {};
    // Copying from past the end of a string throws, so the line must hold at least its 100 plate
    // characters; LectureRepetee checks the length first. The zeroed 21st byte keeps the text
    // terminated for sscanf.
    ligne.copy(tampon, 20, LargeurPlaqueLigne);
    int jour, mois, annee, heure, minute, seconde;
    if (std::sscanf(tampon, "%02d/%02d/%04d %02d:%02d:%02d", &jour, &mois, &annee, &heure, &minute, &seconde) != 6)
        return false;
    // Only times of the same day are compared, so a stamp of 23:59:59 does not block a reading at
    // 00:00:01.
    if (jour != maintenant.tm_mday || mois != maintenant.tm_mon + 1 || annee != maintenant.tm_year + 1900)
        return false;
    const int64_t msTampon = (heure * 3600LL + minute * 60LL + seconde) * 1000;
    // The division drops the milliseconds: a stamp of 12:00:00 still blocks at 12:00:04.999 and no
    // longer at 12:00:05.000. A later stamp gives a negative or zero result and blocks as well.
    return (msDuJour - msTampon) / 1000 <= DelaiRepetitionSecondes;
}

// Reads digits up to the first other character; a field that starts with none gives 0, which
// DateValide later refuses in a date.
int NombreA(const std::string& texte, std::size_t debut, std::size_t longueur)
{
    int n = 0;
    for (char c : texte.substr(debut, longueur))
        if (c >= '0' && c <= '9')
            n = n * 10 + (c - '0');
        else
            break;
    return n;
}

bool Contient(const std::vector<ParametresPlaque>& plaques, const std::string& plaque)
{
    return std::any_of(plaques.begin(), plaques.end(), [&](const ParametresPlaque& p) { return p.Plaque() == plaque; });
}

// Starting from 0, an empty file gives id 1. The highest id is held at INT32_MAX rather than
// overflowing.
int32_t ProchainId(const std::vector<ParametresPlaque>& plaques)
{
    int32_t plusHaut = 0;
    for (const ParametresPlaque& p : plaques)
        plusHaut = std::max(plusHaut, p.Id());
    return plusHaut == INT32_MAX ? plusHaut : plusHaut + 1;
}

} // namespace

std::string TamponLecture(int64_t ms)
{
    const std::tm t = Local(ms);
    char texte[80];
    std::snprintf(texte, sizeof texte, "%02d/%02d/%04d %02d:%02d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return texte;
}

std::string LigneLecture(const std::string& texte, int64_t ms)
{
    // Cut, then padded: a 7-character plate gets 93 blanks, so the stamp starts at column 100 and
    // the line is 119 characters long.
    std::string ligne = texte.substr(0, LargeurPlaqueLigne);
    ligne.resize(LargeurPlaqueLigne, ' ');
    return ligne + TamponLecture(ms).substr(0, 30);
}

std::string PlaqueDeLigne(const std::string& ligne)
{
    std::string plaque = ligne.substr(0, 20);
    // For an all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // text is erased.
    plaque.erase(plaque.find_last_not_of(' ') + 1);
    return plaque;
}

bool LectureRepetee(const LignesPlaques& lignes, const std::string& lecture, int64_t maintenantMs)
{
    const std::tm maintenant = Local(maintenantMs);
    const int64_t msDuJour = MsDuJour(maintenant, maintenantMs);
    // The length test skips ring places not yet filled, and the stamp test comes before the plate
    // comparison.
    for (const std::string& ligne : lignes)
        if (ligne.size() >= LongueurLigneLecture && TamponRecent(ligne, maintenant, msDuJour) &&
            ComparePlaques(PlaqueDeLigne(ligne), lecture))
            return true;
    return false;
}

int AnneauPlaques::Ecrit(const std::string& ligne)
{
    const int place = prochaine_;
    lignes_[static_cast<std::size_t>(place)] = ligne;
    // After place 9 the ring goes back to 0.
    prochaine_ = (place + 1) % NombreLignesPlaques;
    return place;
}

fs::path FichierPlaqueRemis(const fs::path& donnees, int32_t numero)
{
    return donnees / ("plaque_" + std::to_string(numero) + ".tmp");
}

std::optional<std::vector<std::string>> LitLecturesRemises(const fs::path& fichier)
{
    std::FILE* f = std::fopen(fichier.c_str(), "rb");
    if (!f)
        return std::nullopt;
    std::vector<std::string> lignes;
    char tampon[200];
    // A line longer than the buffer comes out as several entries: 250 characters give one of 199
    // and one of 51.
    while (std::fgets(tampon, sizeof tampon, f)) {
        std::string ligne(tampon);
        if (!ligne.empty() && ligne.back() == '\n')
            ligne.pop_back();
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (!ligne.empty())
            lignes.push_back(ligne);
    }
    std::fclose(f);
    std::error_code erreur;
    // Deleted after reading so that the same readings are not taken twice; a failed deletion is
    // ignored and the lines are still returned.
    fs::remove(fichier, erreur);
    return lignes;
}

bool MomentLecture::DateValide() const
{
    using namespace std::chrono;
    // Catches the zeros of unreadable fields and impossible days such as 31/02; the time of day is
    // not checked.
    return Annee > 0 && year_month_day{year{Annee}, month{static_cast<unsigned>(Mois)}, day{static_cast<unsigned>(Jour)}}.ok();
}

std::optional<MomentLecture> MomentDeLigne(const std::string& ligne)
{
    if (ligne.size() < LongueurLigneLecture)
        return std::nullopt;
    // The time starts 11 characters after the date: ten for the date and one blank.
    const std::string date = ligne.substr(LargeurPlaqueLigne, 10), heure = ligne.substr(LargeurPlaqueLigne + 11, 8);
    MomentLecture m;
    m.Jour = NombreA(date, 0, 2);
    m.Mois = NombreA(date, 3, 2);
    m.Annee = NombreA(date, 6, 4);
    m.Heure = NombreA(heure, 0, 2);
    m.Minute = NombreA(heure, 3, 2);
    // No borrow from the minute: 12:30:10 becomes 12:30:06, but 12:30:02 becomes 12:30:00, not
    // 12:29:58.
    m.Seconde = std::max(NombreA(heure, 6, 2) - 4, 0);
    return m;
}

std::optional<bool> PlaqueConnue(const fs::path& donnees, const std::string& plaque)
{
    const auto plaques = LitFichierPlaques(donnees);
    if (!plaques)
        return std::nullopt;
    return Contient(*plaques, plaque);
}

IssueAjoutPlaque AjoutePlaqueConnue(const fs::path& donnees, const std::string& plaque, int32_t numeroCamera,
                                    const Renommage& renomme)
{
    IssueAjoutPlaque issue = IssueAjoutPlaque::Ajoutee;
    // The callback reports its reason through `issue` and returns true only when it appended a
    // record. The duplicate test comes first, so a plate already listed in a full file gives
    // DejaPresente, not Pleine.
    const auto change = [&](std::vector<ParametresPlaque>& plaques) {
        if (Contient(plaques, plaque))
            issue = IssueAjoutPlaque::DejaPresente;
        else if (plaques.size() >= static_cast<std::size_t>(CapacitePlaques))
            issue = IssueAjoutPlaque::Pleine;
        if (issue != IssueAjoutPlaque::Ajoutee)
            return false;
        ParametresPlaque nouvelle{};
        nouvelle.FixeId(ProchainId(plaques));
        nouvelle.FixePlaque(plaque.substr(0, 20));
        nouvelle.ListeCameras().fixeCompte(1);
        nouvelle.ListeCameras().fixeEntier(0, 0, numeroCamera);
        plaques.push_back(nouvelle);
        return true;
    };
    // Tested before `issue` is returned, because `issue` still says Ajoutee when the change
    // failed.
    if (ChangeFichierPlaques(donnees, change, renomme) == IssueChangementPlaques::Echec)
        return IssueAjoutPlaque::Echec;
    return issue;
}
