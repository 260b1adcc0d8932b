// Notifications by camera or input name (screen and plan), sound and instruction names.
#include "dispatcher/notification.h"
#include "dispatcher/recherches_dispatch.h"
#include "dispatcher/traitements.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/journal_programme.h"

namespace {

using Recherche = std::optional<int32_t> (*)(const EtatDispatch&, std::string_view);

bool MotAlarme(std::string_view champ)
{
    return champ == "ECRAN" || champ == "PLAN" || champ == "PLANio";
}

// A screen alarm needs a camera numbered from 1.
std::optional<int32_t> CameraEcran(const EtatDispatch& etat, std::string_view nom)
{
    auto numero = NumeroCameraDispatch(etat, nom);
    return numero && *numero >= 1 ? numero : std::nullopt;
}

void JournaliseInconnu(std::string_view mot, std::string_view quoi, const std::string& nom)
{
    EcritJournal(std::string(mot) + " : " + std::string(quoi) + " \"" + nom + "\" introuvable");
}

// The number that the alarm's name gives through the handler's lookup. The name is the field
// behind the first "ALARME;" ("ECRAN;ALARME;<nom>;"), or, when that field is the handler's own
// word and the next field is a name the lookup knows, that next field ("ALARME;ECRAN;<nom>;",
// the order the settings program composes); a camera named like the word is still found. When
// that field is another handler's word followed by a name, the datagram is that other alarm in
// the sender's order, and this handler's keyword was found inside its name: nothing here.
// A name found nowhere relays nothing and is journalled.
std::optional<int32_t> ChercheNomAlarme(const ContexteDispatch& contexte, const Datagramme& datagramme,
                                        std::string_view mot, Recherche recherche, std::string_view quoi)
{
    auto champs = LecteurChamps::ApresMotCle(datagramme.texte, "ALARME;");
    auto nom = champs.Champ(30);
    if (!nom)
        return std::nullopt;
    if (*nom == mot)
        if (auto suivant = champs.Champ(30)) {
            if (auto trouve = recherche(contexte.etat, *suivant))
                return trouve;
            if (auto trouve = recherche(contexte.etat, *nom))
                return trouve;
            JournaliseInconnu(mot, quoi, *suivant);
            return std::nullopt;
        }
    if (*nom != mot && MotAlarme(*nom) && champs.Champ(30))
        return std::nullopt;
    auto trouve = recherche(contexte.etat, *nom);
    if (!trouve)
        JournaliseInconnu(mot, quoi, *nom);
    return trouve;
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
    if (auto numero = ChercheNomAlarme(contexte, datagramme, "ECRAN", CameraEcran, "cam\xE9ra"))
        DiffuseNotificationSite(contexte, datagramme, GenreEcran, static_cast<uint32_t>(*numero));
}

void TraitePlanIo(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    if (auto plan = ChercheNomAlarme(contexte, datagramme, "PLANio", PlanDEntree, "entr\xE9" "e d'un plan"))
        DiffuseNotification(contexte, GenrePlanEntree, static_cast<uint32_t>(*plan));
}

void TraitePlan(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    if (auto plan = ChercheNomAlarme(contexte, datagramme, "PLAN", PlanDeCamera, "cam\xE9ra d'un plan"))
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
