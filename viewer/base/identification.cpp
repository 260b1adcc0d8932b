/*
 * Looks users up in the record file, either by name and password or by the automatic logon byte,
 * and keeps the last typed name in a small file of its own. Both searches load all records at once
 * and copy the first match to the caller. The password search unscrambles, compares and wipes each
 * record in turn; the automatic one compares no password.
 */
#include "viewer/base/identification.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/fichier_octets.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/mots_de_passe.h"

namespace {

// Clears a password field so that the compiler keeps the stores.
void EffaceMotDePasse(ParametresUtilisateur& fiche)
{
    volatile uint8_t* p = fiche.MotDePasse();
    for (std::size_t i = 0; i < TailleChampMotDePasse; ++i)
        p[i] = 0;
}

} // namespace

int VerifieIdentification(const std::filesystem::path& fichier, std::string_view nom, std::string_view motDePasse,
                          ParametresUtilisateur& fiche)
{
    // Cleared so that a value left by an earlier call is not reported as the read error. EIO
    // stands in when errno is still 0, so that a failure cannot return 0, which means no such
    // record.
    errno = 0;
    auto fiches = LitEnregistrements<ParametresUtilisateur>(fichier);
    if (!fiches)
        return -(errno ? errno : EIO);
    int resultat = 0;
    // The loop goes on after a match so that every record's password is wiped; the test on
    // resultat keeps the first match.
    for (ParametresUtilisateur& travail : *fiches) {
        if (travail.MotDePasseBrouille() != 0) // older files hold the password in clear
            DebrouilleMotDePasse(travail.MotDePasse(), travail.MotDePasse());
        // Forces an end within the field, because the comparison below builds a string up to the
        // first zero byte. A typed password as long as the field or longer therefore cannot match.
        travail.MotDePasse()[TailleChampMotDePasse - 1] = 0;
        const bool trouve = resultat == 0 && travail.Login() == nom && motDePasse.size() < TailleChampMotDePasse &&
                            std::string(reinterpret_cast<const char*>(travail.MotDePasse())) == motDePasse;
        if (trouve) {
            // The copy must be made before the wipe below, or the caller would get an empty
            // password.
            fiche = travail;
            resultat = 1;
        }
        EffaceMotDePasse(travail);
    }
    return resultat;
}

bool TrouveLogonAutomatique(const std::filesystem::path& fichier, bool connexionAuto, std::string_view nomAuto,
                            ParametresUtilisateur& fiche)
{
    const auto fiches = LitEnregistrements<ParametresUtilisateur>(fichier);
    if (!fiches)
        return false;
    // Without connexionAuto the name is not looked at, and the first record with the byte set
    // wins.
    for (const ParametresUtilisateur& travail : *fiches)
        if (travail.LoginAutomatique() != 0 && (!connexionAuto || travail.Login() == nomAuto)) {
            fiche = travail;
            return true;
        }
    return false;
}

bool UtilisateursDefinis(const std::filesystem::path& fichier)
{
    std::error_code erreur;
    const auto taille = std::filesystem::file_size(fichier, erreur);
    // A missing file sets the error code instead of throwing, and so gives false.
    return !erreur && taille > 0;
}

std::string LitLogin(const std::filesystem::path& donnees)
{
    const auto texte = zr8::readFileBytes(donnees / FichierLogin);
    return texte ? texte->substr(0, LargeurLogin) : std::string();
}

void EcritLogin(const std::filesystem::path& donnees, std::string_view nom)
{
    RemplaceFichier(donnees / FichierLogin, std::string(nom.substr(0, LargeurLogin)));
}
