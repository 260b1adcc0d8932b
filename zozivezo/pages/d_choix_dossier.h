#pragma once
// The folder picker for folders the recorder writes to: a folder dialog that can create a
// folder, opened inside the recorder's drives root, whose choice becomes the recorder's text
// through the inverse of the recorder-path mapping. It runs through ExecuteModal, so tests
// answer it by setting Choix and accepting.
#include <QFileDialog>
#include <filesystem>
#include <string>

class TDChoixDossier final : public QFileDialog {
public:
    // Opens on `depart` (a folder of this machine; the drives root when empty).
    TDChoixDossier(QWidget* proprietaire, const std::filesystem::path& depart);

    // The chosen folder once the dialog is accepted.
    std::filesystem::path Choix;

    void accept() override;
};

enum class ResultatChoixDossier {
    Annule,  // closed without a choice
    Choisi,  // Texte holds the recorder's text of the choice
    Refuse,  // a choice outside the drives root, or the dialog failed
};

struct ChoixDossier {
    ResultatChoixDossier Resultat = ResultatChoixDossier::Annule;
    std::string Texte; // Windows-1252, as the folders are named on disk
};

// Picks a folder for the recorder. The dialog opens on the folder that `texteActuel` (the
// recorder's text) names when it exists under the drives root, else on the root itself.
ChoixDossier ChoisitDossierEnregistreur(QWidget* proprietaire, const std::string& texteActuel);

// The recorder's text of an existing folder under the drives root (found without regard to
// case) as the folder is named on disk; any other text as given.
std::string TexteDossierSurDisque(const std::string& texte);
