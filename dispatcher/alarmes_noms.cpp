// Notifications by camera or input name (screen and plan), sound and instruction names.
#include "dispatcher/notification.h"
#include "dispatcher/recherches_dispatch.h"
#include "dispatcher/traitements.h"
#include "libs/store/fichier_atomique.h"

namespace {

// The name field behind the first "ALARME;" of the datagram.
std::optional<std::string> NomAlarme(const Datagramme& datagramme)
{
    return LecteurChamps::ApresMotCle(datagramme.texte, "ALARME;").Champ(30);
}

// The name (30) behind the keyword goes, as data and without a line end, into "al_info.tmp"
// of the program folder; the kind is posted only when the file was written.
void TraiteNomAlInfo(ContexteDispatch& contexte, const Datagramme& datagramme,
                     std::string_view motCle, GenreNotification genre)
{
    auto nom = LecteurChamps::ApresMotCle(datagramme.texte, motCle).Champ(30);
    if (!nom || !RemplaceFichier(contexte.etat.DossierProgramme / "al_info.tmp", *nom))
        return;
    DiffuseNotification(contexte, genre, 0);
    contexte.Attend(200);
}

} // namespace

void TraiteEcran(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    auto nom = NomAlarme(datagramme);
    if (!nom)
        return;
    auto numero = NumeroCameraDispatch(contexte.etat, *nom);
    if (numero && *numero >= 1)
        DiffuseNotificationSite(contexte, datagramme, GenreEcran, static_cast<uint32_t>(*numero));
}

void TraitePlanIo(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    auto nom = NomAlarme(datagramme);
    if (!nom)
        return;
    if (auto plan = PlanDEntree(contexte.etat, *nom))
        DiffuseNotification(contexte, GenrePlanEntree, static_cast<uint32_t>(*plan));
}

void TraitePlan(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    auto nom = NomAlarme(datagramme);
    if (!nom)
        return;
    if (auto plan = PlanDeCamera(contexte.etat, *nom))
        DiffuseNotification(contexte, GenrePlan, static_cast<uint32_t>(*plan));
}

void TraiteWav(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    TraiteNomAlInfo(contexte, datagramme, "WAV;", GenreSon);
}

void TraiteCns(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    TraiteNomAlInfo(contexte, datagramme, "CNS;", GenreConsigne);
}
