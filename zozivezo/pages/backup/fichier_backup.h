#pragma once
// The configuration backup file of the backup and restore page, without widgets: its name and
// declaration line, the length its path may reach, its read, and the restore's scan of the XML
// file (element path, count of contents).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "zozivezo/commun/chemin_scan.h"

inline constexpr std::string_view NomFichierBackup = "backup_quelvo.xml";
// The backup's first line: the XML declaration (one blank before "?>") and CR LF.
inline constexpr std::string_view ContenuBackup = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\r\n";
// The longest backup file path accepted, in characters.
inline constexpr std::size_t LongueurMaxCheminBackup = 255;

// The backup file of a folder.
std::filesystem::path CheminBackup(const std::filesystem::path& dossier);
// True when the backup file's path of that folder is longer than LongueurMaxCheminBackup
// characters: the folder is refused, since a cut path would name another folder.
bool CheminBackupTropLong(const std::filesystem::path& dossier);


// The text the class library gives when a file cannot be opened, with the system's text of
// `erreur` (an errno value): Cannot open file "<path>". <system text>
std::string TexteOuvertureImpossible(const std::filesystem::path& fichier, int erreur);
// The same for another action ("read", "write"); an `erreur` of 0 reads as EIO.
std::string TexteFichierImpossible(std::string_view action, const std::filesystem::path& fichier, int erreur);

// The whole backup file; nothing, with the class library's text in `erreur`, when it cannot be
// opened or read.
std::optional<std::string> LitFichierBackup(const std::filesystem::path& fichier, std::string& erreur);

// The restore's scan of a backup document: the handlers of an event-driven XML scanner, fed by
// Qt's XML reader. The element path follows the language loader's rule (CheminScan).
class ScanBackup {
public:
    // Dotted path of the open elements (CheminBalise) and their number (ProfondeurBalise).
    const std::string& CheminBalise() const { return chemin_.CheminXml; }
    int ProfondeurBalise() const { return chemin_.ProfondeurXml; }
    // Content and empty-element events of the last scan; the page sets it to 0 first.
    int32_t NombreContenus = 0;
    // Id of the monitoring record a top-level "monitoring" element concerns: nothing sets it.
    int32_t MonitoringRestaure = 0;
    // Called with the path after every start and end tag (tests follow the path with it).
    std::function<void(const std::string& chemin)> SurChemin;

    // The four handlers.
    void BaliseOuvrante(const std::string& nom);
    void BaliseFermante();
    void Contenu();    // the content itself is not used
    void BaliseVide(); // an element without content ("<a/>"): the path does not change

    // Scans a document (bytes as in the file) from an empty path. A document without any
    // element (only its declaration, or nothing) is a normal, empty scan. False with the
    // reader's error text in `erreur` when the document is malformed; the events met before
    // the fault have run.
    bool Scanne(const std::string& document, std::string& erreur);

private:
    void changeChemin();

    CheminScan chemin_;
};
