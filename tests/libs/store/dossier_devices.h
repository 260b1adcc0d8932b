#pragma once
// A program folder (ZR8_ROOT) holding a DEVICES folder, for the readers of the model files.
#include <string>

#include "tests/support/temp_folder.h"

namespace zr8::test {

class DossierDevices {
public:
    DossierDevices()
        : racine_("ZR8_ROOT", dossier_.path().string())
    {
        std::filesystem::create_directory(dossier_ / "DEVICES");
    }
    void Ecrit(const std::string& nom, const std::string& contenu) const
    {
        writeFile(dossier_ / "DEVICES" / nom, contenu);
    }

private:
    TempFolder dossier_;
    ScopedEnv racine_;
};

} // namespace zr8::test
