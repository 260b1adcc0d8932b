/*
 * Turns a set of configuration files into one XML document and back again. Writing starts at
 * EcritBackup, which collects the files from disk, has ComposeBackup encode them and puts the
 * result in place by renaming. Reading goes through LitBackup, which works on bytes in memory and
 * touches no file. It passes each element to litFichier, then checks the general file once the
 * full list is known. The first fault ends the reading, and the caller gets a text instead of a
 * partial list.
 */
#include "zozivezo/pages/backup/contenu_backup.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstring>
#include <set>
#include <utility>

#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/remplace_par_renommage.h"
#include "libs/store/tables/textes_fichiers.h"
#include "platform/cp1252.h"
#include "zozivezo/pages/backup/fichier_backup.h"

namespace fs = std::filesystem;

namespace {

struct NomDossier {
    DossierBackup dossier;
    const char* texte;
};
// Both directions use this table: texteDossier when composing, dossierDe when reading. A new
// DossierBackup value needs a row here, and changing a text makes backups already written
// unreadable.
constexpr NomDossier NomsDossiers[] = {
    {DossierBackup::Donnees, "donnees"},
    {DossierBackup::Programme, "programme"},
    {DossierBackup::Enregistreur, "enregistreur"},
};

const char* texteDossier(DossierBackup d)
{
    for (const NomDossier& n : NomsDossiers)
        if (n.dossier == d)
            return n.texte;
    return "";
}

std::optional<DossierBackup> dossierDe(const std::string& texte)
{
    for (const NomDossier& n : NomsDossiers)
        if (texte == n.texte)
            return n.dossier;
    return std::nullopt;
}
// Makes a text fit for a double-quoted attribute. Each source character is looked at once, so an
// inserted "&" is not escaped again: "a&b" gives "a&amp;b".
std::string echappe(const std::string& texte)
{
    std::string e;
    for (char c : texte) {
        switch (c) {
        case '&': e += "&amp;"; break;
        case '<': e += "&lt;"; break;
        case '>': e += "&gt;"; break;
        case '"': e += "&quot;"; break;
        default: e += c;
        }
    }
    return e;
}

// The document's texts are read as ISO-8859-1: each character is one byte of the file.
std::string octetsDe(QStringView texte) { return texte.toLatin1().toStdString(); }

// A document that holds no element at all: only its declaration, blanks, or nothing.
bool sansElement(const std::string& document)
{
    std::size_t debut = 0;
    // On a document shorter than five characters, compare uses what is there, so an empty document
    // simply does not match.
    if (document.compare(0, 5, "<?xml") == 0) {
        const std::size_t fin = document.find("?>");
        // A declaration that never closes is not an empty backup; returning false leaves it to the
        // XML reader, which words the error.
        if (fin == std::string::npos)
            return false;
        debut = fin + 2;
    }
    return document.find_first_not_of(" \t\r\n", debut) == std::string::npos;
}

// One <fichier> element, the reader on its start tag; an empty text when it is sound.
std::string litFichier(QXmlStreamReader& lecteur, std::set<std::pair<DossierBackup, std::string>>& vus,
                       std::vector<FichierBackup>& fichiers)
{
    if (lecteur.name() != u"fichier")
        return zr8::ansi("élément inconnu : ") + octetsDe(lecteur.name());
    const QXmlStreamAttributes attributs = lecteur.attributes();
    // An absent attribute reads as an empty text, which matches no row of the table, so the entry
    // is refused as an unknown folder.
    const std::string texteDossier = octetsDe(attributs.value("dossier"));
    FichierBackup f;
    f.nom = octetsDe(attributs.value("nom"));
    const std::optional<DossierBackup> dossier = dossierDe(texteDossier);
    if (!dossier)
        return "dossier inconnu : " + texteDossier;
    f.dossier = *dossier;
    // Only the verdict counts here: the path is dropped, and RestaureFichiers works it out again
    // when it writes.
    if (!EmplacementBackup(f.dossier, f.nom))
        return zr8::ansi("nom de fichier refusé : ") + f.nom;
    // The key is the folder with the name, so the same name may appear in two folders. Two entries
    // for one file would leave its content to their order.
    if (!vus.insert({f.dossier, f.nom}).second)
        return "fichier en double : " + f.nom;
    // This leaves the reader on the end tag, where LitBackup's loop expects it, and makes a nested
    // element an error. The attributes had to be read before, while the reader stood on the start
    // tag.
    const QString texte = lecteur.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (lecteur.hasError())
        return {}; // reported with the reader's error
    const QByteArray base64 = texte.toLatin1();
    auto decode = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    // The length test refuses a payload whose end is cut: "QUJDRA" has 6 characters, and 6 % 4 is
    // 2. An empty payload passes and gives an empty file.
    if (!decode || base64.size() % 4 != 0)
        return "contenu illisible : " + f.nom;
    f.octets = decode.decoded.toStdString();
    fichiers.push_back(std::move(f));
    return {};
}

// `raison` is Windows-1252.
// The general file a backup may hold is the one its own recorder record names: a backup never
// writes any other file of the recorder's drives.
std::string generalDuRecorder(const std::vector<FichierBackup>& fichiers)
{
    const std::string& nomEnregistreurs = TextesDe(FichierParametres::Enregistreurs).fichier;
    for (const FichierBackup& f : fichiers) {
        // The size test keeps the memcpy below from reading past the end of a short record.
        if (f.dossier != DossierBackup::Donnees || f.nom != nomEnregistreurs || f.octets.size() < ParametresEnregistreur::Taille)
            continue;
        ParametresEnregistreur e;
        std::memcpy(e.octets(), f.octets.data(), ParametresEnregistreur::Taille);
        return e.CheminFichierGeneral().substr(0, 200); // as the recorder saver copies it
    }
    // Without a usable recorder record no general file is named, so verifieGeneral refuses an
    // entry that gives one.
    return {};
}

// Has to run on the complete list, because the general file's entry may come before the recorder
// record that names it. The names must match exactly, case included; a backup without a general
// file passes.
std::string verifieGeneral(const std::vector<FichierBackup>& fichiers)
{
    const std::string nomme = generalDuRecorder(fichiers);
    for (const FichierBackup& f : fichiers)
        if (f.dossier == DossierBackup::Enregistreur && f.nom != nomme)
            return zr8::ansi("nom de fichier refusé : ") + f.nom;
    return {};
}

// Builds a fresh result, so the entries read before the fault are not handed out with the error.
LectureBackup refus(const std::string& raison)
{
    LectureBackup l;
    l.erreur = zr8::ansi("Fichier refusé, rien n'est changé : ") + raison;
    return l;
}

} // namespace

std::string ComposeBackup(const std::vector<FichierBackup>& fichiers, const std::string& date)
{
    std::string document(ContenuBackup);
    document += std::string("<") + RacineBackup + " version=\"" + VersionBackup + "\" date=\"" + echappe(date) + "\">\r\n";
    for (const FichierBackup& f : fichiers) {
        // fromRawData wraps the bytes without copying them, which holds because `f` outlives the
        // encoding. toBase64 pads its output to a multiple of four, as litFichier requires.
        const QByteArray base64 = QByteArray::fromRawData(f.octets.data(), qsizetype(f.octets.size())).toBase64();
        document += std::string("<fichier dossier=\"") + texteDossier(f.dossier) + "\" nom=\"" + echappe(f.nom) + "\">";
        document.append(base64.constData(), std::size_t(base64.size()));
        document += "</fichier>\r\n";
    }
    document += std::string("</") + RacineBackup + ">\r\n";
    return document;
}

LectureBackup LitBackup(const std::string& document)
{
    // Tested before parsing, since the XML reader reports a document without a root element as an
    // error, not as an empty backup.
    if (sansElement(document)) {
        LectureBackup l;
        l.sansConfiguration = true;
        return l;
    }
    QXmlStreamReader lecteur(QByteArray::fromRawData(document.data(), qsizetype(document.size())));
    if (!lecteur.readNextStartElement())
        return refus("fichier illisible : " + zr8::utf8ToCp1252(lecteur.errorString().toStdString()));
    if (lecteur.name() != QLatin1String(RacineBackup))
        return refus("ce n'est pas une sauvegarde de configuration : " + octetsDe(lecteur.name()));
    const std::string version = octetsDe(lecteur.attributes().value("version"));
    if (version != VersionBackup)
        return refus("version inconnue : " + version);
    LectureBackup l;
    std::set<std::pair<DossierBackup, std::string>> vus;
    // Each turn goes from the end tag of one entry to the next start tag. The loop ends at the
    // root's end tag or on an error, and the two are told apart below.
    while (lecteur.readNextStartElement()) {
        if (std::string e = litFichier(lecteur, vus, l.fichiers); !e.empty())
            return refus(e);
    }
    while (!lecteur.hasError() && !lecteur.atEnd())
        lecteur.readNext(); // what follows the root element must be well-formed too
    // Also catches the errors litFichier leaves to the reader, such as an element nested in a
    // payload.
    if (lecteur.hasError())
        return refus("fichier illisible, ligne " + std::to_string(lecteur.lineNumber()) + " : " +
                     zr8::utf8ToCp1252(lecteur.errorString().toStdString()));
    if (std::string e = verifieGeneral(l.fichiers); !e.empty())
        return refus(e);
    return l;
}

bool EcritBackup(const fs::path& dossier, const std::string& date, std::string& erreur)
{
    std::vector<FichierBackup> fichiers;
    if (!LitFichiersConfiguration(fichiers, erreur))
        return false;
    const fs::path fichier = CheminBackup(dossier);
    // Cleared so that an older error is not reported as the cause; a value still 0 is worded as
    // EIO.
    errno = 0;
    if (RemplaceParRenommage(fichier, ComposeBackup(fichiers, date)))
        return true;
    erreur = TexteFichierImpossible("write", fichier, errno);
    return false;
}
