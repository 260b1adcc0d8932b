#pragma once
// A program folder with a DEVICES folder for the acquisition tests, and acquisition objects
// built in it (suspended: no thread runs unless a test starts it).
#include <memory>
#include <string>

#include "tests/support/temp_folder.h"
#include "zozivezo/acquisition/parametres_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace zr8::test {

class DossierProgramme {
public:
    DossierProgramme();
    // Writes DEVICES/modeles.lst and DEVICES/<nom> as given (bytes).
    void EcritListe(const std::string& contenu) const;
    void EcritModele(const std::string& nom, const std::string& contenu) const;
    // A list with one line per model name ("Modele N;<nom>\r\n") and those model files.
    void EcritModeles(const std::vector<std::pair<std::string, std::string>>& modeles) const;
    std::filesystem::path Devices() const;
    const std::filesystem::path& Racine() const { return dossier_.path(); }

private:
    TempFolder dossier_;
    ScopedEnv racine_;
};

// A record as the settings program fills it from camera record 0.
ParametresAcquisition RecordReglage(int indexModele = 0);

std::unique_ptr<TH_RecupVideo> ObjetSuspendu(const ParametresAcquisition& record, int numeroCamera = 1);

// Every model field in one text, to compare two loads.
std::string DescriptionModele(const TH_RecupVideo& o);

} // namespace zr8::test
