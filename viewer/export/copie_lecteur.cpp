/*
 * Puts the player, its pictures and an autorun file beside a finished film. The steps run in order
 * and the first failure ends them, leaving the files already copied in place.
 */
#include "viewer/export/copie_lecteur.h"

#include <fstream>

#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"

namespace fs = std::filesystem;

namespace {

bool Copie(const fs::path& source, const fs::path& cible)
{
    std::error_code e;
    return fs::copy_file(source, cible, fs::copy_options::overwrite_existing, e) && !e;
}

// A picture that is missing is left out; one that exists and does not copy is a failure.
bool CopieImage(const fs::path& source, const fs::path& cible)
{
    std::error_code e;
    return !fs::exists(source, e) || Copie(source, cible);
}

} // namespace

bool CopieLecteur(const fs::path& film, const SourcesLecteur& s)
{
    try {
        // A bare file name has no parent path, so the current folder is used.
        const fs::path dossier = film.parent_path().empty() ? fs::path(".") : film.parent_path();
        for (const char* nom : {"ZelMp4Dll.dll", "ZEL_H264.dll", "LecteurZR8.exe"})
            if (!Copie(s.DossierProgramme / nom, dossier / nom))
                return false;
        // A look logo whose name is not a plain file name is ignored in favour of the default one.
        const bool logoLook = !s.LogoLook.empty() && zr8::isPlainFileName(s.LogoLook);
        if (!CopieImage(logoLook ? zr8::entryOnDisk(s.DossierDonnees, s.LogoLook) : s.DossierProgramme / "Skins" / "logo.bmp",
                        dossier / "logo1.jpg") ||
            !CopieImage(s.DossierDonnees / "pub.jpg", dossier / "logo2.jpg"))
            return false;
        std::ofstream autorun(dossier / "Autorun.inf", std::ios::binary | std::ios::trunc);
        autorun << "[autorun]\r\nOPEN = LecteurZR8.exe " << film.filename().string().substr(0, 50) << "\r\n";
        // Closed before the test, so that an error while the last bytes are flushed also counts as
        // a failure.
        autorun.close();
        return !autorun.fail();
    } catch (const std::exception&) {
        return false;
    }
}
