/*
 * Loads the language file into the shared language tables. ChargeMultilingue takes the data lock,
 * reads the whole file and has ScanneMultilingue walk its XML, passing each text with its element
 * path to ImporteLibelles. It then releases the lock before any message box, and writes the dumps
 * even after a failed read or scan. A missing file ends the work earlier, without dumps.
 */
#include "zozivezo/window/logique/multilingue.h"

#include <QXmlStreamReader>
#include <exception>
#include <fstream>
#include <sstream>

#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "libs/store/journal_programme.h"
#include "libs/store/langue.h"
#include "libs/store/messages.h"
#include "libs/store/verrous.h"

namespace fs = std::filesystem;

namespace {

const char* const TexteEchec = "Unable to load file /Impossible de charger le fichier:";

std::string cp1252(const QString& s) { return zr8::utf8ToCp1252(s.toStdString()); }

void boiteEchec(const fs::path& fichier, const char* titre)
{
    AfficheMessage(std::string(TexteEchec) + " " + zr8::utf8ToCp1252(fichier.string()), titre,
                   zr8::BoiteIconeAttention, true);
}

// The data lock for the time of the scan, released on every way out.
class VerrouDonnees {
public:
    // Only an entry that returned 0 is recorded as held, so a failed one is never left.
    VerrouDonnees() : tenu_(EntreSectionCritiqueDonnees() == 0) {}
    ~VerrouDonnees() { libere(); }
    // May be called early and again by the destructor: the flag makes the second call do nothing.
    void libere()
    {
        if (tenu_)
            QuitteSectionCritiqueDonnees();
        tenu_ = false;
    }

private:
    bool tenu_;
};

bool litFichier(const fs::path& fichier, std::string& octets)
{
    std::ifstream f(fichier, std::ios::binary);
    if (!f)
        return false;
    std::ostringstream contenu;
    contenu << f.rdbuf();
    if (f.bad())
        return false;
    octets = std::move(contenu).str();
    return true;
}

} // namespace

bool ScanneMultilingue(const std::string& document, std::string& erreur)
{
    TablesLangue& tables = Langue();
    const std::string code = CodeLangueCourante();
    CheminScan chemin;
    // Cleared first, so that success reflects this document and not an earlier load.
    tables.LanguesChargees = false;
    // The reader uses the bytes in place, without a copy, so the document must outlive it.
    QXmlStreamReader lecteur(QByteArray::fromRawData(document.data(), qsizetype(document.size())));
    QString texte; // text content up to the next tag, trimmed when delivered
    // Delivers the text gathered so far under the current path. Blank text, such as indentation
    // between tags, is dropped.
    auto livreTexte = [&] {
        const QString contenu = texte.trimmed();
        texte.clear();
        if (contenu.isEmpty())
            return;
        try {
            ImporteLibelles(tables, chemin.CheminXml, cp1252(contenu), code);
        } catch (const std::exception& e) {
            // One text lost; the scan goes on.
            JournaliseMessage(std::string("XmlScannerLangueContent : ") + e.what(), "XmlScannerLangueContent");
        }
    };
    while (!lecteur.atEnd()) {
        switch (lecteur.readNext()) {
        case QXmlStreamReader::StartElement:
            // Text is delivered before the path changes. In <a>x<b/>y</a>, x goes out before b
            // opens and y before a closes, so both belong to a.
            livreTexte();
            chemin.Ouvre(cp1252(lecteur.name().toString()));
            tables.LanguesChargees = true;
            break;
        case QXmlStreamReader::EndElement:
            livreTexte();
            chemin.Ferme();
            break;
        case QXmlStreamReader::Characters:
            if (!lecteur.isCDATA())
                texte += lecteur.text();
            break;
        default:
            break;
        }
    }
    // A document that ends before any element is not malformed: it only holds no start tag.
    const bool vide = !tables.LanguesChargees && lecteur.error() == QXmlStreamReader::PrematureEndOfDocumentError;
    // Texts imported before a malformed spot remain in the tables; the false result is what tells
    // the caller.
    if (lecteur.hasError() && !vide) {
        erreur = cp1252(lecteur.errorString());
        return false;
    }
    livreTexte();
    return true;
}

bool ChargeMultilingue(const fs::path& repProgramme)
{
    const fs::path dossier = repProgramme / "langue";
    const fs::path fichier = dossier / "multilingue.xml";
    VerrouDonnees verrou;
    std::error_code ec;
    if (!fs::exists(fichier, ec)) {
        verrou.libere();
        boiteEchec(fichier, "error/erreur");
        return false;
    }
    std::string document, erreur;
    // The scan runs only if the file was read, so an empty error text below means that the reading
    // itself failed.
    const bool lu = litFichier(fichier, document) && ScanneMultilingue(document, erreur);
    // The lock guards the tables while they fill; no box is shown while it is held.
    verrou.libere();
    if (!lu) {
        EcritJournal("ChargeMultilingue : " + (erreur.empty() ? std::string("lecture impossible") : erreur));
        // Three outcomes: an unreadable or malformed file is journalled and shown under this
        // title, a document without elements only gets the box below, and a good one shows
        // nothing.
        boiteEchec(fichier, "ChargeMultilingue");
    } else if (!Langue().LanguesChargees) {
        boiteEchec(fichier, "error/erreur");
    }
    EcritDumpsLangue(Langue(), dossier);
    return lu && Langue().LanguesChargees;
}
