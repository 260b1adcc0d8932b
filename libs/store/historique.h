#pragma once
// The suite's event journal "historique.txt" in the data folder: one line per event, seven
// fields each followed by a TAB, the line ended by CR LF, Windows-1252 text. After a line that
// makes it longer than its cap, its oldest part is cut away, keeping the newest whole lines.
// The settings program and the viewer both write it through these functions; every append and
// every cut holds the journal's file lock, so lines of threads and programs never mix.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "libs/store/verrou_fichier.h"

constexpr const char* NomFichierHistorique = "historique.txt";
// Cap without a recorder record, and what a cut leaves below the cap.
constexpr int64_t LimiteHistoriqueParDefaut = 500000;
constexpr int64_t MargeCoupeHistorique = 50000;
// Longest text of a field; longer texts are cut.
constexpr size_t LongueurMaxChampHistorique = 100;

// Kind of the object named on the line: a camera ("C") or a plan ("P"); others give no letter.
constexpr int GenreCamera = 1;
constexpr int GenrePlan = 2;

// One line, CR LF included, with the given date text ("dd/mm/yyyy hh:nn:ss"). Each text is taken
// up to its first NUL and cut to 100 characters; a TAB, CR or LF in it becomes a space.
std::string FormateLigneHistorique(const std::string& date, const std::string& action, char code,
                                   const std::string& utilisateur, int genre, const std::string& objet,
                                   const std::string& details);

// The page copy "histo.txt", an option the settings program leaves off: the newest event first,
// one line per event without line end, then at most the first 10,000 bytes of the previous copy.
constexpr const char* NomFichierPageHistorique = "histo.txt";
constexpr size_t LongueurMaxReportPage = 10000;

// The page line "%.20s %.100s %.20s %.100s %.100s</br>" of the date, action, user, camera and
// text, with TAB, CR and LF blanked as on the journal line, "&", "<", ">" and quotes written as
// entities after each field's cut, and the small accented letters à â é è ê ù û ô î written
// without their accent.
std::string FormateLignePageHistorique(const std::string& date, const std::string& action,
                                       const std::string& utilisateur, const std::string& objet,
                                       const std::string& details);

struct CopiePageHistorique {
    std::filesystem::path dossier; // where "histo.txt" is kept
    std::string ligne;             // the event's page line
};

// Appends `ligne` in one write to the journal of `dossier` (created when missing), then cuts the
// journal when it is longer than `limite`, then, with `page`, puts the page line before the
// page copy. All of it holds the journal's lock, waited as `attente` says. False when the line
// could not be written (nothing else is then done); a failed cut leaves the journal whole, a
// failed page copy leaves the previous one whole.
bool AjouteLigneHistorique(const std::filesystem::path& dossier, const std::string& ligne, int64_t limite,
                           const std::optional<CopiePageHistorique>& page = std::nullopt,
                           const AttenteVerrou& attente = {});

// Cuts the journal of `dossier` (under its lock) when it is longer than `limite`: it then keeps
// at most its last (limite - 50,000) bytes, from the start of a line. True when it was cut.
bool CoupeHistorique(const std::filesystem::path& dossier, int64_t limite);

// The cap of every writer: 1,000 x the recorder record's journal size in kilobytes (first brought
// to 100..100,000 as the recorder check does, then capped at 10,000), or 500,000 without a record.
int64_t LimiteHistorique(std::optional<int32_t> tailleJournalKo);
// The journal size of the first record of "enregistreurs_v1.dat" in `repDonnees`, as every
// program finds it on disk; nothing when the file holds no whole record.
std::optional<int32_t> TailleJournalEnregistreur(const std::filesystem::path& repDonnees);

// Where this program writes the journal (the data folder; "DONNEES" beside the program until
// set) and its cap (500,000 until set). Every program sets the cap from the recorder file on
// disk, at start and after it saved that file:
//     ChoisitLimiteHistorique(LimiteHistorique(TailleJournalEnregistreur(repDonnees)));
void ChoisitDossierHistorique(const std::filesystem::path& dossier);
void ChoisitLimiteHistorique(int64_t limite);
// Options the settings program leaves off: the folder of the page copy (none when empty) and a
// reported wait for the journal's lock (a plain wait without report).
void ChoisitDossierPageHistorique(const std::filesystem::path& dossier);
void ChoisitAttenteVerrouHistorique(const AttenteVerrou& attente);
std::filesystem::path DossierHistorique();
int64_t LimiteHistoriqueCourante();

// Writes one line dated now to this program's journal, and its page line when the page copy is
// on. Failures are silent.
void EcritHistorique(const std::string& action, char code, const std::string& utilisateur, int genre,
                     const std::string& objet, const std::string& details);
