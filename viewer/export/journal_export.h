#pragma once
// The exports' trace "export.log" of the data folder, made afresh by each export (an export
// without it runs all the same), and the journal line of a film export. Neither ever holds the
// playback password or a ".mdp" file's bytes.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "viewer/export/minutes_export.h"

class JournalExport {
public:
    explicit JournalExport(const std::filesystem::path& dossierDonnees);
    ~JournalExport();
    JournalExport(const JournalExport&) = delete;
    JournalExport& operator=(const JournalExport&) = delete;

    void Ecrit(const std::string& ligne);
    void Ferme();

private:
    std::FILE* fichier_ = nullptr;
};

// Writes a journal line: object and details.
using EcritJournal = std::function<void(const std::string& objet, const std::string& details)>;
// The viewer's journal: "Exportation Film", code 'V', the user, type 1.
EcritJournal JournalVisu(const std::string& utilisateur);
// "le dd/mm/yyyy de HHhMM à  HHhMM" for the camera.
void JournaliseExportFilm(const EcritJournal& journal, const CameraFilm& camera, const PeriodeFilm& periode);
