#include "zozivezo/pages/backup/contenu_backup.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <unistd.h>
#include <utility>

#include "libs/store/actions_differees.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/etat_programme.h"
#include "libs/store/fichier_plaques.h"
#include "libs/store/ini_programme.h"
#include "libs/store/remplace_par_renommage.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/textes_fichiers.h"
#include "libs/store/verrou_fichier.h"
#include "platform/cp1252.h"
#include "platform/fichier_octets.h"
#include "platform/recorder_path.h"
#include "zozivezo/pages/backup/fichier_backup.h"

namespace fs = std::filesystem;

namespace {

constexpr char FichierLook[] = "visualisateur.lck";
constexpr int NbFichiersParametres = 16;

struct NomDossier {
    DossierBackup dossier;
    const char* texte;
};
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

// The names of the data folder a backup holds: the sixteen parameter files, the deferred
// folder actions and the look file.
std::vector<std::string> nomsDonnees()
{
    std::vector<std::string> noms;
    for (int f = 0; f < NbFichiersParametres; ++f)
        noms.push_back(TextesDe(FichierParametres(f)).fichier);
    noms.push_back(actions_differees::FichierValide({}).filename().string());
    noms.push_back(FichierLook);
    return noms;
}

std::string nomIni() { return zr8::utf8ToCp1252(FichierIniProgramme().filename().string()); }

// The file and the name of a backup entry.
struct Emplacement {
    DossierBackup dossier;
    std::string nom;
    fs::path chemin;
};

std::vector<Emplacement> emplacements()
{
    std::vector<Emplacement> e;
    for (const std::string& nom : nomsDonnees())
        e.push_back({DossierBackup::Donnees, nom, RepertoireParametres() / nom});
    e.push_back({DossierBackup::Programme, nomIni(), FichierIniProgramme()});
    const std::string& general = Tables().CheminFichierGeneralCsv;
    if (!general.empty())
        if (const auto chemin = zr8::localPathOfRecorderPath(general))
            e.push_back({DossierBackup::Enregistreur, general, *chemin});
    return e;
}

// The files with several writers are read and written under the lock file beside them.
bool sousVerrou(const FichierBackup& f)
{
    return f.dossier == DossierBackup::Enregistreur || (f.dossier == DossierBackup::Donnees && f.nom == NomFichierPlaques);
}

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
    if (document.compare(0, 5, "<?xml") == 0) {
        const std::size_t fin = document.find("?>");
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
    const std::string texteDossier = octetsDe(attributs.value("dossier"));
    FichierBackup f;
    f.nom = octetsDe(attributs.value("nom"));
    const std::optional<DossierBackup> dossier = dossierDe(texteDossier);
    if (!dossier)
        return "dossier inconnu : " + texteDossier;
    f.dossier = *dossier;
    if (!EmplacementBackup(f.dossier, f.nom))
        return zr8::ansi("nom de fichier refusé : ") + f.nom;
    if (!vus.insert({f.dossier, f.nom}).second)
        return "fichier en double : " + f.nom;
    const QString texte = lecteur.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (lecteur.hasError())
        return {}; // reported with the reader's error
    const QByteArray base64 = texte.toLatin1();
    auto decode = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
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
        if (f.dossier != DossierBackup::Donnees || f.nom != nomEnregistreurs || f.octets.size() < ParametresEnregistreur::Taille)
            continue;
        ParametresEnregistreur e;
        std::memcpy(e.octets(), f.octets.data(), ParametresEnregistreur::Taille);
        return e.CheminFichierGeneral().substr(0, 200); // as the recorder saver copies it
    }
    return {};
}

std::string verifieGeneral(const std::vector<FichierBackup>& fichiers)
{
    const std::string nomme = generalDuRecorder(fichiers);
    for (const FichierBackup& f : fichiers)
        if (f.dossier == DossierBackup::Enregistreur && f.nom != nomme)
            return zr8::ansi("nom de fichier refusé : ") + f.nom;
    return {};
}

LectureBackup refus(const std::string& raison)
{
    LectureBackup l;
    l.erreur = zr8::ansi("Fichier refusé, rien n'est changé : ") + raison;
    return l;
}

// Removes the temporary files that were not renamed into place.
void abandonne(const std::vector<std::pair<std::string, fs::path>>& prets, std::size_t depuis)
{
    for (std::size_t i = depuis; i < prets.size(); ++i)
        ::unlink(prets[i].first.c_str());
}

} // namespace

std::optional<fs::path> EmplacementBackup(DossierBackup dossier, const std::string& nom)
{
    switch (dossier) {
    case DossierBackup::Donnees: {
        const auto noms = nomsDonnees();
        if (std::find(noms.begin(), noms.end(), nom) != noms.end())
            return RepertoireParametres() / nom;
        return std::nullopt;
    }
    case DossierBackup::Programme:
        if (nom == nomIni())
            return FichierIniProgramme();
        return std::nullopt;
    case DossierBackup::Enregistreur:
        return zr8::localPathOfRecorderPath(nom);
    }
    return std::nullopt;
}

bool LitFichiersConfiguration(std::vector<FichierBackup>& fichiers, std::string& erreur)
{
    for (const Emplacement& e : emplacements()) {
        FichierBackup f{e.dossier, e.nom, {}};
        std::unique_ptr<VerrouFichier> verrou;
        if (sousVerrou(f))
            verrou = std::make_unique<VerrouFichier>(e.chemin);
        std::error_code ec;
        if (!fs::exists(e.chemin, ec) && !ec)
            continue;
        errno = 0;
        std::optional<std::string> octets = zr8::readFileBytes(e.chemin);
        if (!octets) {
            erreur = TexteFichierImpossible("read", e.chemin, errno);
            return false;
        }
        f.octets = std::move(*octets);
        fichiers.push_back(std::move(f));
    }
    return true;
}

std::string ComposeBackup(const std::vector<FichierBackup>& fichiers, const std::string& date)
{
    std::string document(ContenuBackup);
    document += std::string("<") + RacineBackup + " version=\"" + VersionBackup + "\" date=\"" + echappe(date) + "\">\r\n";
    for (const FichierBackup& f : fichiers) {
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
    while (lecteur.readNextStartElement()) {
        if (std::string e = litFichier(lecteur, vus, l.fichiers); !e.empty())
            return refus(e);
    }
    while (!lecteur.hasError() && !lecteur.atEnd())
        lecteur.readNext(); // what follows the root element must be well-formed too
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
    errno = 0;
    if (RemplaceParRenommage(fichier, ComposeBackup(fichiers, date)))
        return true;
    erreur = TexteFichierImpossible("write", fichier, errno);
    return false;
}

bool RestaureFichiers(const std::vector<FichierBackup>& fichiers, std::string& erreur)
{
    std::vector<std::unique_ptr<VerrouFichier>> verrous;
    std::vector<std::pair<std::string, fs::path>> prets; // temporary file, its place
    for (const FichierBackup& f : fichiers) {
        const std::optional<fs::path> chemin = EmplacementBackup(f.dossier, f.nom);
        if (!chemin) {
            abandonne(prets, 0);
            erreur = zr8::ansi("nom de fichier refusé : ") + f.nom;
            return false;
        }
        if (sousVerrou(f))
            verrous.push_back(std::make_unique<VerrouFichier>(*chemin));
        std::error_code ec;
        fs::create_directories(chemin->parent_path(), ec);
        // The content goes to its temporary file now; the rename waits until every file is ready.
        const bool ecrit = RemplaceParRenommage(*chemin, f.octets, [&](const char* de, const char* vers) {
            prets.emplace_back(de, fs::path(vers));
            return 0;
        });
        if (!ecrit) {
            erreur = TexteFichierImpossible("write", *chemin, errno);
            abandonne(prets, 0);
            return false;
        }
    }
    for (std::size_t i = 0; i < prets.size(); ++i) {
        if (std::rename(prets[i].first.c_str(), prets[i].second.c_str()) != 0) {
            erreur = TexteFichierImpossible("write", prets[i].second, errno);
            abandonne(prets, i);
            return false;
        }
    }
    return true;
}
