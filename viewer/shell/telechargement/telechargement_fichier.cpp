/*
 * Fetches one file from the recorder in two exchanges: a TransfertInfo query for the size, then a
 * transfer told to expect exactly that many bytes. RecoitFichier stops at a work file;
 * RapatrieFichier goes on to install that copy. The destination is therefore written only after a
 * successful transfer, and removed only when the announced size is below 1.
 */
#include "viewer/shell/telechargement/telechargement_fichier.h"

#include <optional>
#include <system_error>

#include "platform/fichier_octets.h"
#include "libs/store/enregistrements/octets.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/verrou_fichier.h"

namespace fs = std::filesystem;

namespace {

DemandeTransfert demande(const LienTelechargement& lien, const std::string& chemin, int genre)
{
    DemandeTransfert d;
    d.chemin = chemin;
    d.genre = genre;
    d.voie = 0;
    d.hote = lien.hote;
    d.port = lien.port;
    // Only the hosted kind carries the log-on, so the size query, sent with TransfertInfo, goes
    // out without it.
    if (genre == TransfertHeberge) {
        d.login = lien.login;
        d.motDePasse = lien.motDePasse;
    }
    return d;
}

void avance(const LienTelechargement& lien)
{
    if (lien.avance)
        lien.avance();
}

bool installe(const fs::path& source, const fs::path& destination)
{
    std::error_code erreur;
    fs::create_directories(destination.parent_path(), erreur);
    // Without the lock nothing is copied and the result is false, which RapatrieFichier reports as
    // Echec with the old file still in place.
    if (destination.filename() == "plaques_v1.dat") {
        VerrouFichier verrou(destination);
        return verrou.tenu() && CopieFichierRemplace(source, destination);
    }
    return CopieFichierRemplace(source, destination);
}

} // namespace

std::optional<int32_t> TailleFichierDistant(const LienTelechargement& lien, const std::string& chemin)
{
    FichierTransfert reponse;
    if (TransfertMagneto(demande(lien, chemin, TransfertInfo), reponse, lien.reglages) != 0)
        return std::nullopt;
    const std::optional<std::string> octets = zr8::readFileBytes(reponse.Chemin());
    // The size is the int32 at offset 8, so 8 + 4 = 12 bytes are needed; a shorter answer counts
    // as no answer.
    if (!octets || octets->size() < 12)
        return std::nullopt;
    return zr8::lisEntier32(reinterpret_cast<const uint8_t*>(octets->data()) + 8);
}

IssueFichier RecoitFichier(const LienTelechargement& lien, const std::string& chemin, int genre, FichierTransfert& fichier)
{
    const std::optional<int32_t> taille = TailleFichierDistant(lien, chemin);
    bool recu = false;
    if (taille && *taille >= 1) {
        DemandeTransfert d = demande(lien, chemin, genre);
        d.longueurAttendue = *taille;
        recu = TransfertMagneto(d, fichier, lien.reglages) == 0;
    }
    avance(lien);
    // The size is judged before the transfer result: with a size of 0 no transfer was tried, so
    // `recu` is false and the file would otherwise pass for Refuse or Echec.
    if (taille && *taille < 1)
        return IssueFichier::Absent;
    if (taille && !recu && genre == TransfertHeberge)
        return IssueFichier::Refuse;
    return recu ? IssueFichier::Rapatrie : IssueFichier::Echec;
}

IssueFichier RapatrieFichier(const LienTelechargement& lien, const std::string& chemin, const fs::path& destination,
                             int genre)
{
    FichierTransfert fichier;
    const IssueFichier issue = RecoitFichier(lien, chemin, genre, fichier);
    if (issue == IssueFichier::Absent) {
        std::error_code erreur;
        // The error_code overload keeps a local file that is already missing from throwing.
        fs::remove(destination, erreur);
        return issue;
    }
    if (issue == IssueFichier::Rapatrie && !installe(fichier.Chemin(), destination))
        return IssueFichier::Echec;
    return issue;
}
