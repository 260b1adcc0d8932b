/*
 * Turns a hosted client's login and password into its user record, then uses that record to decide
 * what the client receives. FicheHebergee finds the record; CameraAccordee reads its rights rows,
 * and OctetsHeberges asks it about each camera before copying that camera's bytes. No state is
 * kept between calls: the files are read again each time, so a changed file counts from the next
 * call.
 */
#include "services/recorder/identification_hebergee.h"

#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/mots_de_passe.h"
#include "libs/store/tables/textes_fichiers.h"
#include "platform/casefold.h"

namespace fs = std::filesystem;

namespace {

// Offsets in a camera-rights row: live, then playback viewing.
constexpr std::size_t DroitLive = 4, DroitLecture = 5;

const std::string& NomFichier(FichierParametres f)
{
    return TextesDe(f).fichier;
}

// The folder plays no part: the last component of the path is compared, without regard to case.
bool EstFichier(const fs::path& fichier, FichierParametres f)
{
    return zr8::equalsNoCase(fichier.filename().string(), NomFichier(f));
}

// The length is given explicitly, so zero bytes inside the record are kept.
template <class E> std::string Octets(const E& e)
{
    return std::string(reinterpret_cast<const char*>(e.octets()), E::Taille);
}

} // namespace

std::optional<ParametresUtilisateur> FicheHebergee(const fs::path& donnees, const std::string& login,
                                                   const std::string& motDePasse)
{
    const auto utilisateurs = LitEnregistrements<ParametresUtilisateur>(donnees / NomFichier(FichierParametres::Utilisateurs));
    if (!utilisateurs)
        return std::nullopt;
    // A wrong password does not end the search: a later record with the same login is still tried.
    for (const ParametresUtilisateur& u : *utilisateurs)
        if (u.Login() == login && MotDePasseClairCorrespond(u.MotDePasse(), u.MotDePasseBrouille() != 0, motDePasse))
            return u;
    return std::nullopt;
}

bool CameraAccordee(const ParametresUtilisateur& fiche, int32_t idCamera)
{
    const auto droits = fiche.DroitsCameras();
    for (std::size_t i = 0; i < droits.capacite(); ++i)
        if (droits.entier(i) == idCamera)
            return droits.octet(i, DroitLive) != 0 || droits.octet(i, DroitLecture) != 0;
    return false;
}

std::optional<std::string> OctetsHeberges(const fs::path& fichier, const ParametresUtilisateur& fiche)
{
    // Answered from the record in hand, without reading the users file again.
    if (EstFichier(fichier, FichierParametres::Utilisateurs))
        return Octets(fiche);
    if (!EstFichier(fichier, FichierParametres::Cameras))
        return std::nullopt;
    const auto cameras = LitEnregistrements<ParametresCamera>(fichier);
    if (!cameras)
        return std::nullopt;
    std::string octets;
    // The test on Id comes first, so a rights row holding 0 cannot bring in a camera record whose
    // Id is 0.
    for (const ParametresCamera& c : *cameras)
        if (c.Id() > 0 && CameraAccordee(fiche, c.Id()))
            octets += Octets(c);
    return octets;
}

bool FichierReserveHeberges(const fs::path& fichier)
{
    return EstFichier(fichier, FichierParametres::Utilisateurs) || EstFichier(fichier, FichierParametres::Cameras);
}

bool NonHebergesInterdits(const fs::path& donnees)
{
    const auto enregistreurs = LitEnregistrements<ParametresEnregistreur>(donnees / NomFichier(FichierParametres::Enregistreurs));
    return enregistreurs && !enregistreurs->empty() && enregistreurs->front().InterdireNonHeberges() != 0;
}
