#include "viewer/export/copie_lecteur.h"

#include <fstream>

#include "platform/nom_fichier.h"

namespace fs = std::filesystem;

namespace {

void Copie(const fs::path& source, const fs::path& cible)
{
    std::error_code e;
    fs::copy_file(source, cible, fs::copy_options::overwrite_existing, e);
}

} // namespace

bool CopieLecteur(const fs::path& film, const SourcesLecteur& s)
{
    try {
        const fs::path dossier = film.parent_path().empty() ? fs::path(".") : film.parent_path();
        for (const char* nom : {"ZelMp4Dll.dll", "ZEL_H264.dll", "LecteurZR8.exe"})
            Copie(s.DossierProgramme / nom, dossier / nom);
        const bool logoLook = !s.LogoLook.empty() && zr8::isPlainFileName(s.LogoLook);
        Copie(logoLook ? s.DossierDonnees / s.LogoLook : s.DossierProgramme / "Skins" / "logo.bmp",
              dossier / "logo1.jpg");
        Copie(s.DossierDonnees / "pub.jpg", dossier / "logo2.jpg");
        std::ofstream autorun(dossier / "Autorun.inf", std::ios::binary | std::ios::trunc);
        autorun << "[autorun]\r\nOPEN = LecteurZR8.exe " << film.filename().string().substr(0, 50) << "\r\n";
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
