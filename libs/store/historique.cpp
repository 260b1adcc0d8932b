/*
 * Appends events to a size-capped journal and, when a page folder is set, puts each one at the
 * head of a small page copy. EcritHistorique takes the process-wide settings, formats one journal
 * line and possibly one page line from the same date, and hands both to AjouteLigneHistorique.
 * That takes the file lock, appends, cuts the journal if it is too long, then rewrites the page
 * copy. The folders and the cap should be chosen before the first event, since until then the
 * defaults apply.
 */
#include "libs/store/historique.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp1252.h"
#include "platform/fichier_octets.h"
#include "platform/folders.h"
#include "libs/store/borne_valeur.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/remplace_par_renommage.h"
#include "libs/store/tables/textes_fichiers.h"
#include "libs/store/journal_programme.h"
#include "libs/store/verrou_fichier.h"

namespace fs = std::filesystem;

namespace {

// Guards the two folders and the wait below; the cap is atomic and is read without it.
std::mutex dossierMutex;
fs::path dossierChoisi;
fs::path dossierPageChoisi;
AttenteVerrou attenteChoisie;
std::atomic<int64_t> limiteChoisie{LimiteHistoriqueParDefaut};

// Longest date and user name on a page line.
constexpr size_t LongueurMaxDatePage = 20;
constexpr size_t LongueurMaxUtilisateurPage = 20;

// A text as "%.100s" writes it, with the characters that would break the line layout blanked.
std::string champ(const std::string& texte, size_t longueurMax = LongueurMaxChampHistorique)
{
    std::string s = texte.substr(0, std::min(texte.find('\0'), longueurMax));
    std::replace_if(s.begin(), s.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return s;
}

// Writes the line with one O_APPEND write, retried only when a signal interrupted it; a short
// write counts as failure. `taille` receives the file's size after the append, which decides
// whether a cut is due.
bool ajoute(const fs::path& journal, const std::string& ligne, int64_t& taille)
{
    int fd = ::open(journal.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    ssize_t n;
    do {
        n = ::write(fd, ligne.data(), ligne.size());
    } while (n < 0 && errno == EINTR);
    struct stat st {};
    bool ok = n == ssize_t(ligne.size()) && ::fstat(fd, &st) == 0;
    taille = st.st_size;
    ::close(fd);
    return ok;
}

// The bytes the cut keeps of the journal's `taille` bytes: from the line that begins after the
// first CR (and the byte after it) found at or after the first byte that cannot be kept.
std::optional<std::string> partieGardee(const fs::path& journal, int64_t taille, int64_t garde)
{
    // With 500,100 bytes and 450,000 to keep, reading starts at byte 50,100, most likely inside a
    // line.
    const int64_t debut = taille - garde;
    if (debut <= 0)
        return std::nullopt;
    int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string fin(size_t(garde), '\0');
    size_t lu = 0;
    while (lu < fin.size()) {
        ssize_t n = ::pread(fd, fin.data() + lu, fin.size() - lu, debut + int64_t(lu));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        lu += size_t(n);
    }
    ::close(fd);
    fin.resize(lu);
    // The partial first line is dropped up to its CR LF: "ab\r\ncd\r\n" keeps "cd\r\n". Without a
    // CR nothing is kept. The min below matters when the CR is the last byte read, as substr
    // throws for a start beyond the size.
    size_t cr = fin.find('\r');
    if (cr == std::string::npos)
        return std::string();
    return fin.substr(std::min(cr + 2, fin.size()));
}

// Part of the cap kept by a cut; a cap too small for the usual 50,000-byte margin keeps half.
int64_t tailleGardee(int64_t limite)
{
    // A cap of 500,000 keeps 450,000 bytes; a cap of 60,000 keeps 30,000, where the full margin
    // would leave only 10,000.
    return limite - std::min(MargeCoupeHistorique, limite / 2);
}

// Called with the journal's lock held.
bool coupe(const fs::path& journal, int64_t taille, int64_t limite)
{
    if (taille <= limite)
        return false;
    std::optional<std::string> gardee = partieGardee(journal, taille, tailleGardee(limite));
    return gardee && RemplaceParRenommage(journal, *gardee);
}

// The small accented letters of Windows-1252 that the page writes without their accent.
char sansAccent(char c)
{
    // Plain char may be signed; without the cast 0xE0 would be negative and match no case.
    switch (static_cast<unsigned char>(c)) {
    case 0xE0: case 0xE2: return 'a'; // à â
    case 0xE8: case 0xE9: case 0xEA: return 'e'; // è é ê
    case 0xF9: case 0xFB: return 'u'; // ù û
    case 0xF4: return 'o'; // ô
    case 0xEE: return 'i'; // î
    default: return c;
    }
}

// A field of the page line, cut as on the journal line, then with the characters that the page's
// reader would take for markup written as entities, so that a label or a user name holding "<"
// stays text.
std::string champPage(const std::string& texte, size_t longueurMax = LongueurMaxChampHistorique)
{
    // Escaping comes after the cut, so no entity is split, but the result can outgrow the limit:
    // 20 "<" become 80 characters.
    std::string echappe;
    for (char c : champ(texte, longueurMax))
        switch (c) {
        case '&': echappe += "&amp;"; break;
        case '<': echappe += "&lt;"; break;
        case '>': echappe += "&gt;"; break;
        case '"': echappe += "&quot;"; break;
        case '\'': echappe += "&#39;"; break;
        default: echappe += c;
        }
    return echappe;
}

// Called with the journal's lock held: the page line, then the head of the previous copy.
bool copiePage(const CopiePageHistorique& page)
{
    const fs::path histo = page.dossier / NomFichierPageHistorique;
    // A copy that cannot be read counts as empty. Only 10,000 bytes are carried over, so the copy
    // stays bounded, and its oldest line may end mid-text.
    const std::string precedente = zr8::readFileBytes(histo).value_or(std::string());
    return RemplaceParRenommage(histo, page.ligne + precedente.substr(0, LongueurMaxReportPage));
}

} // namespace

std::string FormateLignePageHistorique(const std::string& date, const std::string& action,
                                       const std::string& utilisateur, const std::string& objet,
                                       const std::string& details)
{
    std::string ligne = champPage(date, LongueurMaxDatePage) + ' ' + champPage(action) + ' ' +
                        champPage(utilisateur, LongueurMaxUtilisateurPage) + ' ' + champPage(objet) + ' ' +
                        champPage(details) + "</br>";
    // Works byte by byte, so it must run on Windows-1252 text, before any UTF-8 conversion; the
    // entities are ASCII and pass unchanged.
    std::transform(ligne.begin(), ligne.end(), ligne.begin(), sansAccent);
    return ligne;
}

std::string FormateLigneHistorique(const std::string& date, const std::string& action, char code,
                                   const std::string& utilisateur, int genre, const std::string& objet,
                                   const std::string& details)
{
    // Another kind gives an empty field, yet its TAB is still written, so the columns keep their
    // places.
    const char* lettreGenre = genre == GenreCamera ? "C" : genre == GenrePlan ? "P" : "";
    std::string ligne;
    for (const std::string& texte : {champ(date), champ(action), champ(std::string(1, code)),
                                     champ(utilisateur), std::string(lettreGenre), champ(objet),
                                     champ(details)}) {
        ligne += texte;
        ligne += '\t';
    }
    ligne += "\r\n";
    return ligne;
}

bool AjouteLigneHistorique(const fs::path& dossier, const std::string& ligne, int64_t limite,
                           const std::optional<CopiePageHistorique>& page, const AttenteVerrou& attente)
{
    const fs::path journal = dossier / NomFichierHistorique;
    // Held until the function returns, so the append, the cut and the page copy form one step for
    // other lock holders.
    VerrouFichier verrou(journal, attente);
    if (!verrou.tenu())
        return false;
    int64_t taille = 0;
    // The journal is stored as UTF-8: an accented letter takes two bytes and counts as two toward
    // `limite`.
    if (!ajoute(journal, zr8::cp1252ToUtf8(ligne), taille))
        return false;
    // The line is already written, so the outcomes of the cut and the copy do not change the
    // result.
    coupe(journal, taille, limite);
    if (page)
        copiePage(*page);
    return true;
}

bool CoupeHistorique(const fs::path& dossier, int64_t limite)
{
    const fs::path journal = dossier / NomFichierHistorique;
    VerrouFichier verrou(journal);
    std::error_code ec;
    const auto taille = fs::file_size(journal, ec);
    return verrou.tenu() && !ec && coupe(journal, int64_t(taille), limite);
}

int64_t LimiteHistorique(std::optional<int32_t> tailleJournalKo)
{
    if (!tailleJournalKo)
        return LimiteHistoriqueParDefaut;
    int32_t ko = *tailleJournalKo;
    BorneValeur(&ko, 100000, 100, 100000);
    // 400 gives a cap of 400,000 bytes; 20,000 is first lowered to 10,000 and gives 10,000,000.
    return int64_t(std::min(ko, 10000)) * 1000;
}

std::optional<int32_t> TailleJournalEnregistreur(const fs::path& repDonnees)
{
    const auto enregistreurs =
        LitEnregistrements<ParametresEnregistreur>(repDonnees / TextesDe(FichierParametres::Enregistreurs).fichier);
    if (!enregistreurs || enregistreurs->empty())
        return std::nullopt;
    return enregistreurs->front().TailleMaxJournalKo();
}

void ChoisitDossierHistorique(const fs::path& dossier)
{
    std::lock_guard<std::mutex> garde(dossierMutex);
    dossierChoisi = dossier;
}

void ChoisitDossierPageHistorique(const fs::path& dossier)
{
    std::lock_guard<std::mutex> garde(dossierMutex);
    dossierPageChoisi = dossier;
}

void ChoisitAttenteVerrouHistorique(const AttenteVerrou& attente)
{
    std::lock_guard<std::mutex> garde(dossierMutex);
    attenteChoisie = attente;
}

void ChoisitLimiteHistorique(int64_t limite)
{
    // Zero or a negative cap restores the default.
    limiteChoisie = limite > 0 ? limite : LimiteHistoriqueParDefaut;
}

fs::path DossierHistorique()
{
    std::lock_guard<std::mutex> garde(dossierMutex);
    return dossierChoisi.empty() ? zr8::programFolder() / "DONNEES" : dossierChoisi;
}

int64_t LimiteHistoriqueCourante()
{
    return limiteChoisie.load();
}

void EcritHistorique(const std::string& action, char code, const std::string& utilisateur, int genre,
                     const std::string& objet, const std::string& details)
{
    fs::path dossierPage;
    AttenteVerrou attente;
    {
        // Copies are taken and the mutex released before DossierHistorique locks the same
        // non-recursive mutex, and so that a long wait for the file lock does not block the
        // setters.
        std::lock_guard<std::mutex> garde(dossierMutex);
        dossierPage = dossierPageChoisi;
        attente = attenteChoisie;
    }
    const std::string date = HorodatageCourant();
    std::optional<CopiePageHistorique> page;
    if (!dossierPage.empty())
        page = CopiePageHistorique{dossierPage, FormateLignePageHistorique(date, action, utilisateur, objet, details)};
    AjouteLigneHistorique(DossierHistorique(),
                          FormateLigneHistorique(date, action, code, utilisateur, genre, objet, details),
                          LimiteHistoriqueCourante(), page, attente);
}
