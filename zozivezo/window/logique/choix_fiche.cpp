/*
 * Turns a node record into a decision by looking up its object and property in constant tables,
 * with no state kept between calls. ChoisitFiche splits the record, finds the page row, settles
 * the preview steps and the refusal, and only then fills in a page or a tool. The returned
 * structure tells the caller what to do; nothing is opened or started here.
 */
#include "zozivezo/window/logique/choix_fiche.h"

#include <array>
#include <string_view>

#include "libs/store/textes.h"
#include "zozivezo/window/logique/noeuds.h"

namespace {

// Where a page's second value comes from, and whether it has a first: Aucune writes neither, Id
// only the first, IdRonde0 adds a second fixed at 0, IdChamp2 takes the second from the id column.
enum class Valeurs { Aucune, Id, IdRonde0, IdChamp2 };

struct LigneFiche {
    std::string_view objet;
    std::string_view propriete;
    ClasseFiche classe;
    Valeurs valeurs;
    OrdreFiche ordre;
    ApresFiche apres;
};

using CF = ClasseFiche;
constexpr auto CM = OrdreFiche::ChargePuisMontre;
constexpr auto MC = OrdreFiche::MontrePuisCharge;
constexpr auto Rien = ApresFiche::Rien;
constexpr auto Apercu = ApresFiche::Apercu;
constexpr auto Pousse = ApresFiche::ApercuEtPousse;

// Each object and property pair appears once, since the search stops at the first match. The array
// size is explicit, so a new row needs the 27 raised too. RONDE and PRESET share one page class
// and differ only in their second value.
constexpr std::array<LigneFiche, 27> Fiches = {{
    {"UTILISATEUR", "SETUP", CF::TFormUtilisateur, Valeurs::Id, MC, Rien},
    {"FERIE", "SETUP", CF::TFormFerie, Valeurs::Aucune, MC, Rien},
    {"RECORDER", "SETUP", CF::TFormRecord, Valeurs::Id, CM, Rien},
    {"RECORDER", "VOIES", CF::TFormRecordVoies, Valeurs::Id, CM, Rien},
    {"RECORDER", "STOCKAGE", CF::TFormStockage, Valeurs::Id, MC, Rien},
    {"CAMERA", "SETUP", CF::TFormCamera, Valeurs::Id, CM, Apercu},
    {"CAMERA", "SENSOR", CF::TFormSensor, Valeurs::Id, CM, Pousse},
    {"CAMERA", "CIRCULATION", CF::TFormCirculation, Valeurs::Id, CM, Pousse},
    {"CAMERA", "OBJET", CF::TFormObjet, Valeurs::Id, CM, Pousse},
    {"CAMERA", "LEC_PLAQUE", CF::TFormPlaques, Valeurs::Id, CM, Apercu},
    {"CAMERA", "TRACKING", CF::TFormTracking, Valeurs::Id, CM, Pousse},
    {"CAMERA", "PLANNING", CF::TFormPlanning, Valeurs::Id, CM, Rien},
    {"CAMERA", "RONDE", CF::TFormRonde, Valeurs::IdRonde0, CM, Rien},
    {"CAMERA", "PRESET", CF::TFormRonde, Valeurs::IdChamp2, CM, Rien},
    {"CAMERA", "PLANNING_PTZ", CF::TFormPlanningPtz, Valeurs::Id, CM, Rien},
    {"PERIPHERIQUE", "SETUP", CF::TFormPeriphIO, Valeurs::Id, MC, Rien},
    {"TELECOMMANDE", "SETUP", CF::TFormTelecommande, Valeurs::Id, MC, Rien},
    {"MONITORING", "ECRAN", CF::TFormMonitoring, Valeurs::IdChamp2, CM, Rien},
    {"PLAN", "SETUP", CF::TFormPlan, Valeurs::Id, CM, Rien},
    {"ENVOIALARME", "DESTINATAIRE", CF::TFormDestinataire, Valeurs::Id, CM, Rien},
    {"ENVOIALARME", "TRANSMETTEUR", CF::TFormEnvoiAlarmeGene, Valeurs::Id, CM, Rien},
    {"ENVOIALARME", "ACTION", CF::TFormEnvoiAlarme, Valeurs::Id, CM, Rien},
    {"BDD_PLAQUE", "SETUP", CF::TFormPlaque, Valeurs::Id, MC, Rien},
    {"CAISSE", "SETUP", CF::TFormCaisse, Valeurs::Id, MC, Rien},
    {"ACCES", "SETUP", CF::TFormAcces, Valeurs::Id, MC, Rien},
    {"MESURES", "SETUP", CF::TFormMesures, Valeurs::Id, MC, Rien},
    {"RECO_FACE", "SETUP", CF::TFormRecoFace, Valeurs::Id, MC, Rien},
}};

// Pages opened by any node of their object, each with its mode.
struct LigneObjet {
    // Matched on the object alone, after the page table has found nothing, so a row for the same
    // object in Fiches would take precedence. Both rows open the same class and only the mode
    // tells them apart.
    std::string_view objet;
    ClasseFiche classe;
    int32_t mode;
};
constexpr std::array<LigneObjet, 2> FichesObjets = {{
    {"BACKUP", CF::TFormBackup, 1},
    {"RESTORE", CF::TFormBackup, 2},
}};

// Tools of the suite, started by any node of their object.
struct LigneOutil {
    std::string_view objet;
    const char* programme;
};
constexpr std::array<LigneOutil, 3> Outils = {{
    {"CALOBJ", "Caldrinor.exe"},
    {"GENPLAN", "Plantoril.exe"},
    {"ONVIF", "Sondavix.exe"},
}};

// Objects whose every node remote administration refuses.
constexpr std::array<std::string_view, 12> ObjetsRefuses = {
    "UTILISATEUR", "FERIE", "PERIPHERIQUE", "TELECOMMANDE", "ENVOIALARME", "BDD_PLAQUE",
    "CAISSE",      "ACCES", "MESURES",      "RECO_FACE",    "BACKUP",      "RESTORE",
};

// Null is a normal result: group nodes, links, tools and the backup objects have no row here.
const LigneFiche* ligne(const std::string& objet, const std::string& propriete)
{
    for (const LigneFiche& l : Fiches)
        if (l.objet == objet && l.propriete == propriete)
            return &l;
    return nullptr;
}

// Takes the row already found by ligne, because the recorder is refused by page while the listed
// objects are refused whatever their property.
bool refuse(const std::string& objet, const LigneFiche* l)
{
    for (std::string_view o : ObjetsRefuses)
        if (o == objet)
            return true;
    return objet == "RECORDER" && l; // the recorder's three pages, not its group node
}

// The user, holiday and recorder pages (and their refusals) leave the preview alone.
bool laisseApercu(const std::string& objet, const LigneFiche* l, bool refuseIci)
{
    // The object alone is not enough: a user group node has no row, so outside limited mode it
    // still disconnects the preview, while in limited mode its refusal leaves the preview alone.
    const bool objetSansApercu = objet == "UTILISATEUR" || objet == "FERIE" || objet == "RECORDER";
    return objetSansApercu && (l || refuseIci);
}

// Copies a table row into the result. IdDonnees2 keeps its default 0 for IdRonde0, which is the
// value that page receives.
void valeurs(ChoixFiche& c, const LigneFiche& l, const std::string& colonneId)
{
    c.Genre = GenreNoeud::Fiche;
    c.Classe = l.classe;
    c.Ordre = l.ordre;
    c.Apres = l.apres;
    c.AvecId = l.valeurs != Valeurs::Aucune;
    c.AvecId2 = l.valeurs == Valeurs::IdRonde0 || l.valeurs == Valeurs::IdChamp2;
    // For a screen node whose id column is "3", TAB, "2", IdNoeud is 3 and IdDonnees2 becomes 2.
    if (l.valeurs == Valeurs::IdChamp2)
        c.IdDonnees2 = TexteEnEntier(ExtraitChamp(colonneId, "\t", 2));
}

} // namespace

ChoixFiche ChoisitFiche(const std::string& noeud, bool modeLimite)
{
    const std::string objet = LitColonneTreeView(noeud, 1);
    const std::string colonneId = LitColonneTreeView(noeud, 2);
    const std::string propriete = LitColonneTreeView(noeud, 3);
    const LigneFiche* l = ligne(objet, propriete);
    const bool refuseIci = modeLimite && refuse(objet, l);

    ChoixFiche c;
    c.IdNoeud = TexteEnEntier(ExtraitChamp(colonneId, "\t", 1));
    c.Monitoring = objet == "MONITORING";
    const bool camera = objet == "CAMERA";
    // Settled before the refusal returns, because a refused node still carries its preview steps.
    // A refused "CAISSE" node, for instance, gives AutreObjet.
    c.Etapes = laisseApercu(objet, l, refuseIci) ? EtapesApercu::Aucune
               : camera                          ? EtapesApercu::Camera
                                                 : EtapesApercu::AutreObjet;
    // The pickers stay visible for the plate page and for camera nodes without a page, such as the
    // camera's own node or its shortcut; other camera pages hide them.
    c.CacheSelecteurs = !camera || (l && l->classe != ClasseFiche::TFormPlaques);
    if (refuseIci) {
        c.Genre = GenreNoeud::Refuse;
        return c;
    }
    if (l) {
        valeurs(c, *l, colonneId);
        return c;
    }
    // Reached only without a page row. These choices leave AvecId and AvecId2 false, so the page
    // gets its mode but no id.
    for (const LigneObjet& o : FichesObjets)
        if (o.objet == objet) {
            c.Genre = GenreNoeud::Fiche;
            c.Classe = o.classe;
            c.Ordre = OrdreFiche::MontrePuisCharge;
            c.Mode = o.mode;
            return c;
        }
    for (const LigneOutil& o : Outils)
        if (o.objet == objet) {
            c.Genre = GenreNoeud::Outil;
            c.Programme = o.programme;
        }
    // Groups, links and unknown objects arrive here with the defaults, hence SansFiche.
    return c;
}
