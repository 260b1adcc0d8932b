/*
 * Loads the whole users file into memory, scrambles the records still in clear there, and replaces
 * the file only if at least one record changed. The marker in each record decides whether it is
 * converted, so a second run finds nothing to do. Errors travel through errno from the file
 * helpers to the journal line.
 */
#include "libs/store/migration_mots_de_passe.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>

#include "platform/cp1252.h"
#include "libs/store/messages.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"
#include "libs/store/mots_de_passe.h"
#include "libs/store/tables/textes_fichiers.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* TitreMigration = "MigreMotsDePasse";
// The file is a plain sequence of these structures, so a change of the structure's size moves
// every record boundary.
constexpr std::size_t TailleUtilisateur = sizeof(ParametresUtilisateur);

const std::string& nomFichierUtilisateurs()
{
    return TextesDe(FichierParametres::Utilisateurs).fichier;
}

void journalise(const std::string& texte, int erreur)
{
    // No box is asked for, and error 0 adds no system text to the line.
    AfficheErreurSysteme(erreur, texte, TitreMigration, 0, false);
}

// The whole file, created empty when missing; nothing (errno set) when it cannot be opened or read.
std::optional<std::string> litOuCree(const fs::path& fichier)
{
    int fd = ::open(fichier.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return std::nullopt;
    std::string contenu;
    char tampon[65536];
    ssize_t n;
    while ((n = ::read(fd, tampon, sizeof tampon)) != 0) {
        // A read interrupted by a signal is tried again; it is neither an error nor the end of the
        // file.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // close may change errno, which the caller reports.
            const int erreur = errno;
            ::close(fd);
            errno = erreur;
            return std::nullopt;
        }
        contenu.append(tampon, size_t(n));
    }
    ::close(fd);
    return contenu;
}

// Converts the whole records of `contenu` in place; returns how many were converted.
int convertit(std::string& contenu, const TableBrouillage& table)
{
    int convertis = 0;
    // Stops before an incomplete tail: with records of 100 bytes, 250 bytes give records at 0 and
    // 100 and leave the last 50 alone.
    for (std::size_t debut = 0; debut + TailleUtilisateur <= contenu.size(); debut += TailleUtilisateur) {
        ParametresUtilisateur u;
        std::memcpy(u.octets(), contenu.data() + debut, TailleUtilisateur);
        // Scrambling twice would add the table twice and lose the password for readers, so marked
        // records are skipped.
        if (u.MotDePasseBrouille() != 0)
            continue;
        // Source and destination are the same field, which works because each byte depends only on
        // its own position.
        BrouilleMotDePasse(u.MotDePasse(), u.MotDePasse(), table);
        u.FixeMotDePasseBrouille(1);
        std::memcpy(contenu.data() + debut, u.octets(), TailleUtilisateur);
        ++convertis;
    }
    return convertis;
}

} // namespace

int MigreMotsDePasse(const fs::path& dossierDonnees, const TableBrouillage& table, const Renommage& renomme)
{
    const fs::path fichier = dossierDonnees / nomFichierUtilisateurs();
    std::optional<std::string> contenu = litOuCree(fichier);
    if (!contenu) {
        // Saved before the text is built, since string allocation may change errno.
        const int erreur = errno;
        journalise("erreur : lecture " + nomFichierUtilisateurs(), erreur);
        return -1;
    }
    const int convertis = convertit(*contenu, table);
    // Returns before the tail is cut, so a file with nothing to convert is not rewritten, even
    // with an incomplete last record.
    if (convertis == 0)
        return 0;
    const std::size_t reste = contenu->size() % TailleUtilisateur;
    contenu->resize(contenu->size() - reste);
    if (!RemplaceParRenommage(fichier, *contenu, renomme)) {
        const int erreur = errno;
        journalise(zr8::ansi("erreur : conversion des mots de passe impossible, ") + nomFichierUtilisateurs() +
                       zr8::ansi(" inchangé"),
                   erreur);
        return -1;
    }
    // Reported only once the replacement has succeeded, because until then the old file still
    // holds those bytes.
    if (reste != 0)
        journalise(zr8::ansi("enregistrement incomplet de ") + std::to_string(reste) +
                       zr8::ansi(" octets ignoré en fin de ") + nomFichierUtilisateurs(),
                   0);
    return convertis;
}

int MigreMotsDePasse(const fs::path& dossierDonnees)
{
    return MigreMotsDePasse(dossierDonnees, TableBrouillageCourante());
}
