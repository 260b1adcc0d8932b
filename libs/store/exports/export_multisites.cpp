/*
 * Rebuilds a list shared by several recorders by filtering the old lines and appending fresh ones
 * for the local cameras. ContenuMultisites does this purely in memory, while ExporteMultisites
 * reads the inputs and writes the result. The kept lines come first, so the local recorder's block
 * moves to the end at each rebuild.
 */
#include "libs/store/exports/export_multisites.h"

#include "platform/cp1252.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/textes.h"

namespace fs = std::filesystem;

namespace {

constexpr int LargeurAdresse = 40;
constexpr int LargeurLibelle = 20;

std::string ligneCamera(std::string_view adresse, const ParametresCamera& camera)
{
    return ExtraitGauche(std::string(adresse), LargeurAdresse) + ':' +
           ExtraitGauche(camera.Libelle(), LargeurLibelle) + "\r\n";
}

// With adresse "A", the line "B:Hall" is kept and "A:Hall" is dropped, to be written again from
// the camera records. A line without a colon is dropped as well.
bool ligneDAutreSite(const std::string& ligne, std::string_view adresse)
{
    const std::size_t deuxPoints = ligne.find(':');
    return deuxPoints != std::string::npos && ExtraitGauche(ligne.substr(0, deuxPoints), LargeurAdresse) != adresse;
}

} // namespace

std::string ContenuMultisites(const std::vector<zr8::TextLine>& lignes, std::string_view adresse,
                              const std::vector<ParametresCamera>& cameras)
{
    std::string contenu;
    for (const zr8::TextLine& ligne : lignes)
        if (ligneDAutreSite(ligne.text, adresse))
            contenu += ligne.text + "\r\n";
    for (const ParametresCamera& camera : cameras)
        contenu += ligneCamera(adresse, camera);
    return contenu;
}

ResultatExport ExporteMultisites(const fs::path& donnees, std::string_view adresse)
{
    const fs::path fichier = donnees / "multisites.ini";
    // The same file is source and target, so it is read in full before being replaced.
    const auto lignes = zr8::readTextLines(fichier);
    const auto cameras = LitEnregistrements<ParametresCamera>(donnees / "cameras_v1.dat");
    // A read that yields no value counts as an empty list.
    const std::string contenu = ContenuMultisites(lignes.value_or(std::vector<zr8::TextLine>{}), adresse,
                                                  cameras.value_or(std::vector<ParametresCamera>{}));
    if (!RemplaceFichier(fichier, contenu))
        return EchecCreationFichier();
    return {true, "Le fichier " + CheminPourBoite(fichier, 200) + zr8::ansi(" a été mis à jour"), "Exportation"};
}
