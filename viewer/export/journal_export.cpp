/*
 * Keeps the two traces of a film export: the export.log text file and a history entry naming the
 * camera and the period. A log that cannot be opened leaves fichier_ null and its lines are
 * dropped without stopping the export.
 */
#include "viewer/export/journal_export.h"

#include "platform/cp1252.h"
#include "libs/store/historique.h"

JournalExport::JournalExport(const std::filesystem::path& dossierDonnees)
    : fichier_(std::fopen((dossierDonnees / "export.log").c_str(), "wb"))
{
}

JournalExport::~JournalExport()
{
    Ferme();
}

void JournalExport::Ecrit(const std::string& ligne)
{
    const std::string utf8 = zr8::cp1252ToUtf8(ligne); // written for people in UTF-8
    if (fichier_)
        std::fwrite(utf8.data(), 1, utf8.size(), fichier_);
}

void JournalExport::Ferme()
{
    if (fichier_)
        std::fclose(fichier_);
    // Makes a second Ferme or a later Ecrit do nothing.
    fichier_ = nullptr;
}

EcritJournal JournalVisu(const std::string& utilisateur)
{
    // The user name is captured by copy, so the callback may outlive the argument.
    return [utilisateur](const std::string& objet, const std::string& details) {
        EcritHistorique("Exportation Film", 'V', utilisateur, 1, objet, details);
    };
}

void JournaliseExportFilm(const EcritJournal& journal, const CameraFilm& camera, const PeriodeFilm& p)
{
    char texte[128];
    std::snprintf(texte, sizeof texte, zr8::ansi("le %.20s de %02dH%02d à  %02dH%02d").c_str(),
                  DateTexteFilm(p.Date).c_str(), p.HeureDeb, p.MinuteDeb, p.HeureFin, p.MinuteFin);
    journal(camera.NomCamera.substr(0, 20), texte);
}
