// Notifications about one camera, given by its number.
#include <string>

#include "dispatcher/notification.h"
#include "dispatcher/traitements.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/texte_visible.h"

namespace {

std::filesystem::path FichierVisu(const ContexteDispatch& contexte, int32_t numero)
{
    // One file per number: a later datagram with the same number replaces the earlier text.
    return contexte.etat.DossierDonnees / ("visu" + std::to_string(numero) + ".tmp");
}

// Camera (30) and state (20): camera-and-state, numbered by site.
void TraiteCameraEtEtat(ContexteDispatch& contexte, const Datagramme& datagramme,
                        std::string_view motCle, GenreNotification genre)
{
    // The fields are read in sequence from behind the keyword, so the state is tried only once the
    // camera has been read; either one missing ends in the same note and no notification.
    auto champs = LecteurChamps::ApresMotCle(datagramme.texte, motCle);
    auto camera = champs.Nombre(30);
    auto etat = camera ? champs.Champ(20) : std::nullopt;
    if (!etat)
        return NoteChampIncomplet(contexte, motCle);
    DiffuseNotificationSite(contexte, datagramme, genre, CameraEtEtat(*camera, EtatOui(*etat)));
}

// Camera (20) and count (20). Single-site: the packed pair, after writing the text from the
// count on, its control bytes shown, into the visu file named by it. Multi-site: the camera alone, when relayed at all.
void TraiteCameraEtCompte(ContexteDispatch& contexte, const Datagramme& datagramme,
                          std::string_view motCle, GenreNotification genre, bool relaieEnMultiSites)
{
    auto champs = LecteurChamps::ApresMotCle(datagramme.texte, motCle);
    auto camera = champs.Nombre(20);
    // Taken before the count is read, because reading moves the reader on: the text kept for the
    // file must still begin with the count.
    std::string_view depuisCompte = champs.Reste();
    auto compte = camera ? champs.Nombre(20) : std::nullopt;
    if (!compte)
        return NoteChampIncomplet(contexte, motCle);
    // Tested after the fields are read, so an incomplete datagram is noted in multi-site mode too,
    // even for a kind that is not relayed there.
    if (contexte.etat.ModeMultiSites) {
        if (relaieEnMultiSites)
            DiffuseNotificationSite(contexte, datagramme, genre, static_cast<uint32_t>(*camera));
        return;
    }
    // The same packed value names the file and travels in the notification, so a recipient can
    // work out the file name from what it receives. As the name uses the signed value, a pair from
    // 0x80000000 up gives a name with a minus sign.
    uint32_t lParam = PaireCompacte(*camera, *compte);
    // The file is replaced before the notification goes out, so that a recipient reacting at once
    // does not read the previous text.
    RemplaceFichier(FichierVisu(contexte, static_cast<int32_t>(lParam)), TexteVisible(depuisCompte));
    DiffuseNotification(contexte, genre, lParam);
}

} // namespace

void TraiteMvt(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    auto camera = LecteurChamps::ApresMotCle(datagramme.texte, "MVT;").Nombre(30);
    if (!camera)
        return NoteChampIncomplet(contexte, "MVT;");
    DiffuseNotificationSite(contexte, datagramme, GenreMouvement, static_cast<uint32_t>(*camera));
}

void TraiteObj(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    auto champs = LecteurChamps::ApresMotCle(datagramme.texte, "OBJ;");
    auto camera = champs.Nombre(20);
    if (!camera)
        return NoteChampIncomplet(contexte, "OBJ;");
    // Here the file is named by the plain camera number, not by a packed pair, and holds what
    // follows the camera field. It is written before the notification, and in multi-site mode not
    // at all.
    if (!contexte.etat.ModeMultiSites)
        RemplaceFichier(FichierVisu(contexte, *camera), TexteVisible(champs.Reste()));
    DiffuseNotificationSite(contexte, datagramme, GenreObjet, static_cast<uint32_t>(*camera));
}

void TraiteSns(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    // With true, multi-site mode still relays the camera, without the count.
    TraiteCameraEtCompte(contexte, datagramme, "SNS;", GenreSens, true);
}

void TraiteIss(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    // With false, multi-site mode relays nothing, though the fields are still checked.
    TraiteCameraEtCompte(contexte, datagramme, "ISS;", GenreIss, false);
}

void TraiteCpt(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    // Leaves before any field is read, so in multi-site mode even an incomplete datagram gets no
    // note from here. The packed pair has no room for a site, and no file is written for this
    // kind.
    if (contexte.etat.ModeMultiSites)
        return;
    auto champs = LecteurChamps::ApresMotCle(datagramme.texte, "CPT;");
    auto camera = champs.Nombre(20);
    auto valeur = camera ? champs.Nombre(20) : std::nullopt;
    if (!valeur)
        return NoteChampIncomplet(contexte, "CPT;");
    DiffuseNotification(contexte, GenreComptage, PaireCompacte(*camera, *valeur));
}

void TraiteDef(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    TraiteCameraEtEtat(contexte, datagramme, "DEF;", GenreDefaut);
}

void TraiteAlext(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    TraiteCameraEtEtat(contexte, datagramme, "ALEXT;", GenreAlarmeExterne);
}

void TraiteEnreg(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    TraiteCameraEtEtat(contexte, datagramme, "ENREG;", GenreEnregistrement);
}

void TraiteBip(ContexteDispatch& contexte, const Datagramme&)
{
    // The keyword alone is the message: no field is read, and the datagram parameter is there only
    // because all handlers in the keyword table share one signature.
    DiffuseNotification(contexte, GenreBip, 0);
}
