/*
 * Keeps the colour list of each camera's banners on disk and handles the two banner keywords. Both
 * handlers go through TraiteBanniere, which reads the fields, finds the camera, then either posts
 * a notification or passes the camera number and colour to the add or remove function. Nothing is
 * cached here between calls: each change reads the camera's file again before writing.
 */
#include "dispatcher/bannieres.h"

#include <string>
#include <system_error>

#include "dispatcher/fichiers_relais.h"
#include "dispatcher/notification.h"
#include "dispatcher/recherches_dispatch.h"
#include "dispatcher/traitements.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "libs/store/fichier_atomique.h"

namespace {

std::filesystem::path FichierBan(const EtatDispatch& etat, int32_t camera)
{
    return etat.DossierDonnees / (std::to_string(camera) + ".ban");
}

std::string LigneCouleur(int32_t couleur)
{
    return std::to_string(couleur) + "\r\n";
}

// Camera name (30, the sending site's camera first) and colour (30, 255 when the field is
// missing): the banner file in single-site mode, kind 17 or 18 with the camera's site numbering
// in multi-site mode.
void TraiteBanniere(ContexteDispatch& contexte, const Datagramme& datagramme,
                    std::string_view motCle, GenreNotification genre,
                    void (*operation)(const EtatDispatch&, int32_t, int32_t))
{
    auto champs = LecteurChamps::ApresMotCle(datagramme.texte, motCle);
    auto nom = champs.Champ(30);
    if (!nom)
        return NoteChampIncomplet(contexte, motCle);
    // 255 stands in only when no ";" ends the field; an empty field that is closed still goes
    // through atol32.
    int32_t couleur = champs.Nombre(30).value_or(255);
    // The sender's address gives the site whose cameras are tried first, as two sites may use the
    // same label.
    const CameraDispatch* camera =
        CameraNommee(contexte.etat, *nom, SiteExpediteur(contexte.etat, datagramme.expediteur));
    if (!camera)
        return;
    // The colour is not passed on in multi-site mode, and no ".ban" file is touched there.
    if (contexte.etat.ModeMultiSites)
        DiffuseNotificationCamera(contexte, datagramme, genre, *camera, static_cast<uint32_t>(camera->Numero));
    else
        operation(contexte.etat, camera->Numero, couleur);
}

} // namespace

void AjouteEntreeBan(const EtatDispatch& etat, int32_t camera, int32_t couleur)
{
    auto fichier = FichierBan(etat, camera);
    // A file that cannot be read counts as having no colours, so the first banner of a camera goes
    // straight to the append.
    if (auto lignes = zr8::readTextLines(fichier))
        for (const auto& ligne : *lignes)
            if (zr8::atol32(ligne.text) == couleur)
                return;
    AjouteAuFichier(fichier, LigneCouleur(couleur));
}

void SupprimeEntreeBan(const EtatDispatch& etat, int32_t camera, int32_t couleur)
{
    auto fichier = FichierBan(etat, camera);
    std::string reste;
    if (auto lignes = zr8::readTextLines(fichier))
        for (const auto& ligne : *lignes)
            if (!ligne.text.empty() && zr8::atol32(ligne.text) != couleur)
                reste += ligne.text + "\r\n";
    RemplaceFichier(fichier, reste);
}

void SupprimeFichiersBan(const EtatDispatch& etat)
{
    for (const auto& camera : etat.CamerasDispatch) {
        std::error_code erreur;
        // The error_code overload does not throw, so a camera without a file does not stop the
        // loop.
        std::filesystem::remove(FichierBan(etat, camera.Numero), erreur);
    }
}

void TraiteAlCamNetio(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    TraiteBanniere(contexte, datagramme, "ALCAMNETIO;", GenreDebutBanniere, AjouteEntreeBan);
}

void TraiteFinCamNetio(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    TraiteBanniere(contexte, datagramme, "FINCAMNETIO;", GenreFinBanniere, SupprimeEntreeBan);
}
