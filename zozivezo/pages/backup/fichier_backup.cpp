#include "zozivezo/pages/backup/fichier_backup.h"

#include <QXmlStreamReader>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

#include "platform/cp1252.h"

namespace fs = std::filesystem;

namespace {

std::string texteSysteme(int erreur) { return std::generic_category().message(erreur); }

std::string cheminTexte(const fs::path& chemin) { return zr8::utf8ToCp1252(chemin.string()); }

struct FermeFichier {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Fichier = std::unique_ptr<std::FILE, FermeFichier>;

// The file's bytes; nullopt with the system's errno in `erreur` when it cannot be opened or read.
std::optional<std::string> litOctets(const fs::path& fichier, int& erreur)
{
    errno = 0;
    Fichier f(std::fopen(fichier.c_str(), "rb"));
    if (!f) {
        erreur = errno;
        return std::nullopt;
    }
    std::string octets;
    char tampon[4096];
    std::size_t lus;
    while ((lus = std::fread(tampon, 1, sizeof tampon, f.get())) > 0)
        octets.append(tampon, lus);
    if (std::ferror(f.get())) {
        erreur = errno != 0 ? errno : EIO; // a folder gives EISDIR here
        return std::nullopt;
    }
    return octets;
}

} // namespace

fs::path CheminBackup(const fs::path& dossier) { return dossier / std::string(NomFichierBackup); }

bool CheminBackupTropLong(const fs::path& dossier)
{
    return cheminTexte(CheminBackup(dossier)).size() > LongueurMaxCheminBackup;
}

std::string TexteOuvertureImpossible(const fs::path& fichier, int erreur)
{
    return TexteFichierImpossible("open", fichier, erreur);
}

std::string TexteFichierImpossible(std::string_view action, const fs::path& fichier, int erreur)
{
    return "Cannot " + std::string(action) + " file \"" + cheminTexte(fichier) + "\". " +
           texteSysteme(erreur != 0 ? erreur : EIO);
}

std::optional<std::string> LitFichierBackup(const fs::path& fichier, std::string& erreur)
{
    int numero = 0;
    std::optional<std::string> document = litOctets(fichier, numero);
    if (!document)
        erreur = TexteOuvertureImpossible(fichier, numero);
    return document;
}

void ScanBackup::changeChemin()
{
    if (SurChemin)
        SurChemin(chemin_.CheminXml);
}

void ScanBackup::BaliseOuvrante(const std::string& nom)
{
    chemin_.Ouvre(nom);
    // A top-level "monitoring" element concerns the monitoring record MonitoringRestaure, whose
    // screen count the restore would clear. Nothing sets that id: it stays 0, which no record
    // holds, so no record is looked up and nothing is cleared.
    changeChemin();
}

void ScanBackup::BaliseFermante()
{
    chemin_.Ferme();
    changeChemin();
}

void ScanBackup::Contenu() { ++NombreContenus; }

void ScanBackup::BaliseVide() { ++NombreContenus; }

bool ScanBackup::Scanne(const std::string& document, std::string& erreur)
{
    chemin_ = CheminScan{};
    QXmlStreamReader lecteur(QByteArray::fromRawData(document.data(), qsizetype(document.size())));
    QString texte;         // text up to the next tag, delivered as one content when not only blanks
    bool elementVu = false;
    // A start tag waits for the next token: an end tag at the same place makes it an empty element.
    std::optional<std::string> ouvrante;
    qint64 finOuvrante = 0;
    auto livreOuvrante = [&] {
        if (ouvrante)
            BaliseOuvrante(*ouvrante);
        ouvrante.reset();
    };
    auto livreTexte = [&] {
        if (!texte.trimmed().isEmpty())
            Contenu();
        texte.clear();
    };
    while (!lecteur.atEnd()) {
        const QXmlStreamReader::TokenType jeton = lecteur.readNext();
        if (jeton == QXmlStreamReader::EndElement && ouvrante && lecteur.characterOffset() == finOuvrante) {
            ouvrante.reset();
            BaliseVide();
            continue;
        }
        livreOuvrante();
        if (jeton == QXmlStreamReader::Characters && !lecteur.isCDATA()) {
            texte += lecteur.text();
            continue;
        }
        livreTexte();
        switch (jeton) {
        case QXmlStreamReader::StartElement:
            elementVu = true;
            ouvrante = zr8::utf8ToCp1252(lecteur.name().toString().toStdString());
            finOuvrante = lecteur.characterOffset();
            break;
        case QXmlStreamReader::EndElement:
            BaliseFermante();
            break;
        default:
            break;
        }
    }
    livreOuvrante();
    livreTexte();
    const bool sansElement = !elementVu && lecteur.error() == QXmlStreamReader::PrematureEndOfDocumentError;
    if (lecteur.hasError() && !sansElement) {
        erreur = zr8::utf8ToCp1252(lecteur.errorString().toStdString());
        return false;
    }
    return true;
}
