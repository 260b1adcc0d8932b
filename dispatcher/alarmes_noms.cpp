// Notifications by camera or input name (screen and plan), sound and instruction names.
#include <algorithm>
#include <array>

#include "dispatcher/notification.h"
#include "dispatcher/recherches_dispatch.h"
#include "dispatcher/traitements.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/texte_visible.h"

namespace {

constexpr std::string_view MotCleAlarme = "ALARME;";
// The characters of an alarm's name that are looked up (and journalled).
constexpr std::size_t LargeurNom = 30;
// The words of the alarms that name a camera or an input; each is a keyword followed by ";".
constexpr std::array<std::string_view, 3> MotsAlarme{"ECRAN", "PLANio", "PLAN"};

std::optional<std::string_view> MotAlarme(std::string_view champ)
{
    for (std::string_view mot : MotsAlarme)
        if (champ == mot)
            return mot;
    return std::nullopt;
}

bool ContientMotCle(std::string_view texte, std::string_view mot)
{
    return texte.find(std::string(mot) + ";") != std::string_view::npos;
}

bool ContientUnMotCle(std::string_view texte)
{
    return std::any_of(MotsAlarme.begin(), MotsAlarme.end(),
                       [&](std::string_view mot) { return ContientMotCle(texte, mot); });
}

// The alarm's name as the datagram gives it: none when "ALARME;" or the ";" behind the name is
// missing (the datagram's form); an empty name when the alarm is not the handler's word, so that
// the keyword of another word inside a name brings up nothing more. The name is the field behind
// the first "ALARME;", the alarm's words the keywords that stand outside that field:
// "ECRAN;ALARME;<nom>;", the recorder's order. With no keyword before "ALARME;", a word there
// followed by a second field is "ALARME;<mot>;<nom>;", the order other senders use, and that word
// alone is the alarm's. A keyword inside the name is part of it ("ECRAN;ALARME;XPLAN;"), and a
// camera named like a word is still found ("PLAN;ALARME;PLAN;", "ALARME;ECRAN;PLAN;").
// The name comes whole: the lookup reads its first LargeurNom characters.
struct NomDAlarme {
    std::string nom;
    bool duMot = false; // the alarm is the handler's word
};

std::optional<NomDAlarme> NomAlarme(std::string_view texte, std::string_view mot)
{
    const std::size_t alarme = texte.find(MotCleAlarme);
    if (alarme == std::string_view::npos)
        return std::nullopt;
    const std::string_view avantNom = texte.substr(0, alarme + MotCleAlarme.size());
    LecteurChamps champs(texte, avantNom.size());
    auto premier = champs.Champ(std::string::npos);
    if (!premier)
        return std::nullopt;
    const std::string_view apresNom = champs.Reste();
    if (!ContientUnMotCle(avantNom)) {
        auto motEnTete = MotAlarme(*premier);
        if (auto nom = champs.Champ(std::string::npos); motEnTete && nom)
            return NomDAlarme{*nom, *motEnTete == mot};
    }
    return NomDAlarme{*premier, ContientMotCle(avantNom, mot) || ContientMotCle(apresNom, mot)};
}

// The journal's note of a name no lookup knows: the name as the lookup read it, and, when it
// was longer, a mark and its whole length.
void NoteIntrouvable(ContexteDispatch& contexte, std::string_view mot, std::string_view quoi, const std::string& nom)
{
    contexte.NoteJournal(std::string(mot) + " : " + std::string(quoi) + " " + TexteCite(nom, LargeurNom)
                         + " introuvable");
}

// What the alarm's name gives through the lookup, when the datagram's alarm is the handler's
// word. A datagram without the name's fields, or a name the lookup does not know (one that
// holds a control character is no camera's), relays nothing and is journalled.
template <class Recherche>
auto ChercheNomAlarme(ContexteDispatch& contexte, const Datagramme& datagramme, std::string_view mot,
                      std::string_view quoi, Recherche recherche) -> decltype(recherche(std::string_view{}))
{
    auto nom = NomAlarme(datagramme.texte, mot);
    if (!nom) {
        contexte.NoteForme(mot, "\"ALARME;\" et le nom qui le suit, termin\xE9 par \";\", attendus");
        return {};
    }
    if (!nom->duMot)
        return {};
    auto trouve = recherche(std::string_view(nom->nom).substr(0, LargeurNom));
    if (!trouve)
        NoteIntrouvable(contexte, mot, quoi, nom->nom);
    return trouve;
}

// The name (30) behind the keyword goes, as data and without a line end, into "al_info.tmp"
// of the program folder; the kind is posted only when the file was written.
void TraiteNomAlInfo(ContexteDispatch& contexte, const Datagramme& datagramme,
                     std::string_view motCle, GenreNotification genre)
{
    auto nom = LecteurChamps::ApresMotCle(datagramme.texte, motCle).Champ(30);
    if (!nom)
        return NoteChampIncomplet(contexte, motCle);
    if (!RemplaceFichier(contexte.etat.DossierProgramme / "al_info.tmp", TexteVisible(*nom)))
        return;
    DiffuseNotification(contexte, genre, 0);
    contexte.Attend(200);
}

} // namespace

void TraiteEcran(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    const auto site = SiteExpediteur(contexte.etat, datagramme.expediteur);
    // A screen alarm needs a camera numbered from 1.
    auto camera = ChercheNomAlarme(contexte, datagramme, "ECRAN", "cam\xE9ra", [&](std::string_view nom) {
        const CameraDispatch* trouvee = CameraNommee(contexte.etat, nom, site);
        return trouvee && trouvee->Numero >= 1 ? trouvee : nullptr;
    });
    if (camera)
        DiffuseNotificationCamera(contexte, datagramme, GenreEcran, *camera, static_cast<uint32_t>(camera->Numero));
}

void TraitePlanIo(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    auto plan = ChercheNomAlarme(contexte, datagramme, "PLANio", "entr\xE9" "e d'un plan",
                                 [&](std::string_view nom) { return PlanDEntree(contexte.etat, nom); });
    if (plan)
        DiffuseNotification(contexte, GenrePlanEntree, static_cast<uint32_t>(*plan));
}

void TraitePlan(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    const auto site = SiteExpediteur(contexte.etat, datagramme.expediteur);
    auto plan = ChercheNomAlarme(contexte, datagramme, "PLAN", "cam\xE9ra d'un plan",
                                 [&](std::string_view nom) { return PlanDeCamera(contexte.etat, nom, site); });
    if (plan)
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
