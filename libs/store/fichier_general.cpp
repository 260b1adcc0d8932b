#include "libs/store/fichier_general.h"

#include <cerrno>
#include <chrono>
#include <fstream>
#include <optional>

#include "platform/cp1252.h"
#include "platform/lines.h"
#include "platform/message_service.h"
#include "platform/recorder_path.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/etat_programme.h"
#include "libs/store/lignes_fichier_general.h"
#include "libs/store/messages.h"
#include "libs/store/tables/textes_fichiers.h"
#include "libs/store/verrou_fichier.h"

namespace fs = std::filesystem;

namespace {

// How long a save waits for another recorder's save of the general file.
constexpr std::chrono::milliseconds AttenteVerrouGeneral{5000};

// The other recorders' lines of the old file, each with CR LF, and whether the file held any
// line at all; nothing when the file exists but cannot be read whole.
struct LignesConservees {
    std::string texte;
    bool vide = true;
};

std::optional<LignesConservees> lignesConservees(const fs::path& fichier, const std::string& adresse)
{
    LignesConservees conservees;
    std::error_code erreur;
    if (!fs::exists(fichier, erreur) && !erreur)
        return conservees;
    std::ifstream entree(fichier, std::ios::binary);
    if (!entree || !fs::is_regular_file(fichier, erreur))
        return std::nullopt;
    zr8::TextLine ligne;
    while (zr8::readLine(entree, ligne)) {
        if (ligne.text.empty())
            continue;
        conservees.vide = false;
        if (LigneAutreEnregistreur(ligne.text, adresse))
            conservees.texte += ligne.text + "\r\n";
    }
    if (entree.bad())
        return std::nullopt;
    return conservees;
}

// One line per record of the camera file, in file order; none when it cannot be read. Stops
// when the program is closing.
std::string lignesCameras(const fs::path& fichierCameras)
{
    std::string lignes;
    const auto cameras = LitEnregistrements<ParametresCamera>(fichierCameras);
    if (!cameras)
        return lignes;
    for (const ParametresCamera& camera : *cameras) {
        if (Etat().FlagFinApplication.load())
            break;
        lignes += LigneCameraGenerale(camera, Tables());
    }
    return lignes;
}

bool echec(const std::string& chemin)
{
    AfficheErreurSysteme(
        errno, zr8::ansi("Fichier général multi-quelvo inaccessible : ") + chemin, "SauveTousParametres", 0, false);
    return false;
}

// Another recorder's save holds the file longer than the window may wait: the user is told, the
// file is left as it is.
bool occupe(const std::string& chemin)
{
    AfficheMessage(zr8::ansi("Le fichier général multi-quelvo est occupé par un autre programme depuis ") +
                       std::to_string(AttenteVerrouGeneral.count() / 1000) +
                       zr8::ansi(" secondes : il n'est pas mis à jour.\r\n") + chemin,
                   zr8::ansi("Fichier général multi-quelvo"), zr8::BoiteOk, true);
    return echec(chemin);
}

} // namespace

bool ReconstruitFichierGeneral(const fs::path& repDonnees, const Renommage& renomme)
{
    const TablesParametres& t = Tables();
    errno = 0;
    const auto fichier = zr8::localPathOfRecorderPath(t.CheminFichierGeneralCsv);
    if (!fichier)
        return echec(t.CheminFichierGeneralCsv);
    errno = 0;
    const VerrouFichier verrou(*fichier, AttenteVerrou{.limite = AttenteVerrouGeneral});
    if (!verrou.tenu())
        return errno == EWOULDBLOCK ? occupe(t.CheminFichierGeneralCsv) : echec(t.CheminFichierGeneralCsv);
    const auto conservees = lignesConservees(*fichier, t.AdresseEnregistreurCsv);
    if (!conservees)
        return echec(t.CheminFichierGeneralCsv);
    std::string contenu = conservees->texte;
    if (conservees->vide)
        contenu += EnteteFichierGeneral();
    contenu += lignesCameras(repDonnees / TextesDe(FichierParametres::Cameras).fichier);
    if (!RemplaceParRenommage(*fichier, contenu, renomme))
        return echec(t.CheminFichierGeneralCsv);
    return true;
}
