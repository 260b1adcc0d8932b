/*
 * Flattens the parameter tables into a list of tree nodes, each pointing to its parent by index.
 * ContenuArbre adds the root, then walks the branches in display order, handing a Constructeur to
 * one helper per kind of branch. The object, id and property written into each record are the keys
 * that ChoisitFiche and the link actions later read back, so a keyword changed here must change
 * there too. The tables are only read.
 */
#include "zozivezo/window/logique/contenu_arbre.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "platform/cp1252.h"
#include "libs/store/langue.h"
#include "zozivezo/window/logique/noeuds.h"

namespace {

// Appends to a list owned by the caller, which must outlive it. Nodes are named by index and not
// by pointer, because the vector may move its elements as it grows.
class Constructeur {
public:
    explicit Constructeur(std::vector<BrancheArbre>& b) : branches_(b) {}

    int ajoute(int parent, std::string noeud, int icone)
    {
        branches_.push_back({parent, std::move(noeud), icone, false});
        // The index of the node just added, to be passed as the parent of its children. A parent
        // is therefore added before its children and has a smaller index.
        return int(branches_.size()) - 1;
    }
    // Builds a full record with its object, id and property columns; the shorter overload stores
    // the text as given, which is how the root and the tools group remain bare labels.
    int ajoute(int parent, const std::string& libelle, const char* objet, const std::string& id, const char* propriete,
               int icone)
    {
        return ajoute(parent, NoeudArbre(libelle, objet, id, propriete), icone);
    }
    void deplie(int index) { branches_[size_t(index)].Deplie = true; }

private:
    std::vector<BrancheArbre>& branches_;
};

std::string libelle(int n) { return Libelle(n, ""); }
std::string id(int32_t n) { return std::to_string(n); }

// Limits a record count to what the fixed array can hold: a negative count gives an empty span,
// and 12 records claimed for an array of 10 give 10. The span points into the table and copies
// nothing.
template <class A> auto utilises(const A& table, int32_t nombre)
{
    return std::span(table.data(), size_t(std::clamp<int32_t>(nombre, 0, int32_t(table.size()))));
}

// A group node and one child per record, labelled by `libelleDe`.
struct Groupe {
    std::string titre;
    const char* objet;
    std::string id;
    int icone;
    int iconeEnfant;
};

// The group's property is "ROOT" and its children's "SETUP", under the same object. Only "SETUP"
// matches a page row, so selecting the group itself opens no settings page.
template <class A, class Libelle>
void groupe(Constructeur& c, int racine, const Groupe& g, const A& table, int32_t nombre, Libelle libelleDe)
{
    const int n = c.ajoute(racine, g.titre, g.objet, g.id, "ROOT", g.icone);
    for (const auto& r : utilises(table, nombre))
        c.ajoute(n, libelleDe(r), g.objet, id(r.Id()), "SETUP", g.iconeEnfant);
}

auto parLibelle = [](const auto& r) { return std::string(r.Libelle()); };

void outils(Constructeur& c, int racine, const ReglagesProgramme& reglages)
{
    const int o = c.ajoute(racine, libelle(5), 31);
    c.ajoute(o, zr8::ansi("Calculateur d'objectif"), "CALOBJ", "0", "SETUP", 5);
    c.ajoute(o, zr8::ansi("Générateur de plan"), "GENPLAN", "0", "SETUP", 33);
    c.ajoute(o, zr8::ansi("Découverte Onvif"), "ONVIF", "0", "SETUP", 5);
    c.ajoute(o, libelle(162), "FERIE", "0", "SETUP", 3);
    c.ajoute(o, libelle(50), "BACKUP", "0", "SETUP", 46);
    c.ajoute(o, libelle(51), "RESTORE", "0", "SETUP", 47);
    c.ajoute(o, libelle(277), "LIENS", "0", "NAVIGATEUR", 12);
    // The count comes from the settings, so it is bounded by the array before indexing.
    const int n = std::clamp(reglages.NbCommandesShell, 0, NbMaxCommandesShell);
    for (int i = 0; i < n; ++i) {
        const TCommandeShell& s = reglages.CommandesShell[size_t(i)];
        // A command without text gets no node, but the others keep their numbers: if the second of
        // three is empty, the nodes are SHELL01 and SHELL03.
        if (s.Commande.empty())
            continue;
        char propriete[16];
        // Numbered from 1 on two digits, since OuvreLien takes the last two characters and
        // subtracts 1 to index the same array.
        std::snprintf(propriete, sizeof propriete, "SHELL%02d", i + 1);
        c.ajoute(o, s.Libelle.substr(0, LongueurMaxLibelleShell), "LIENS", "0", propriete, 37);
    }
}

void camera(Constructeur& c, int groupe, const ParametresCamera& cam)
{
    const std::string i = id(cam.Id());
    // Tracking, rounds and the PTZ planning are added only for a camera that can be steered; the
    // other children are common to all cameras.
    const bool ptz = cam.Pilotable() != 0;
    const int n = c.ajoute(groupe, std::string(cam.Libelle()), "CAMERA", i, "CAMERA", 5);
    c.ajoute(n, libelle(2), "CAMERA", i, "SETUP", 5);
    c.ajoute(n, libelle(4), "CAMERA", i, "SENSOR", 2);
    c.ajoute(n, libelle(281), "CAMERA", i, "CIRCULATION", 10);
    c.ajoute(n, libelle(279), "CAMERA", i, "OBJET", 6);
    c.ajoute(n, "Lecture de Plaque", "CAMERA", i, "LEC_PLAQUE", 43);
    if (ptz)
        c.ajoute(n, libelle(280), "CAMERA", i, "TRACKING", 4);
    c.ajoute(n, libelle(200), "CAMERA", i, "PLANNING", 34);
    if (ptz) {
        const int rondes = c.ajoute(n, libelle(100), "CAMERA", i, "RONDE", 4);
        // The label counts from 1 but the id from 0: for camera 7, round 1 carries "7", TAB, "0"
        // and round 4 carries "7", TAB, "3". ChoisitFiche reads that second field as IdDonnees2.
        for (int r = 1; r <= 4; ++r)
            c.ajoute(rondes, libelle(232) + " " + std::to_string(r), "CAMERA", i + "\t" + std::to_string(r - 1),
                     "PRESET", 4);
        c.ajoute(n, libelle(188), "CAMERA", i, "PLANNING_PTZ", 4);
    }
    c.ajoute(n, libelle(131), "CAMERA", i, "RACCOURCI", 38);
}

void alarmes(Constructeur& c, int racine, const TablesParametres& t)
{
    const int a = c.ajoute(racine, libelle(56), "ENVOIALARME", "0", "ROOT", 7);
    // One node stands for all transmitters, with the fixed id 1, and it appears as soon as there
    // is at least one.
    if (t.NbTransmetteurs > 0)
        c.ajoute(a, libelle(18), "ENVOIALARME", "1", "TRANSMETTEUR", 6);
    // The plural properties "DESTINATAIRES" and "ACTIONS" mark the two subgroups and match no
    // page; the singular ones on their children do.
    const int d = c.ajoute(a, libelle(285), "ENVOIALARME", "0", "DESTINATAIRES", 8);
    for (const auto& r : utilises(t.ParametresDestinataires, t.NbDestinataires))
        c.ajoute(d, std::string(r.Libelle()), "ENVOIALARME", id(r.Id()), "DESTINATAIRE", 8);
    const int regles = c.ajoute(a, libelle(313), "ENVOIALARME", "0", "ACTIONS", 1);
    for (const auto& r : utilises(t.ParametresAlarmes, t.NbAlarmes))
        c.ajoute(regles, std::string(r.Libelle()), "ENVOIALARME", id(r.Id()), "ACTION", 1);
}

// Screens of all monitoring records hang directly under one group, with no level for the record
// itself. The record's id therefore travels in each screen's id column, before the screen's own.
void monitoring(Constructeur& c, int racine, const TablesParametres& t)
{
    constexpr size_t OffsetMosaique = 31; // the screen's layout code
    const int m = c.ajoute(racine, libelle(61), "MONITORING", "1", "ROOT", 13);
    for (const auto& r : utilises(t.ParametresMonitorings, t.NbMonitorings)) {
        // The screen count is read from the record and bounded, so that Ecran is never asked for a
        // screen beyond NbMaxEcrans.
        const size_t nb = size_t(std::clamp<int32_t>(r.NbEcrans(), 0, int32_t(ParametresMonitoring::NbMaxEcrans)));
        for (size_t s = 0; s < nb; ++s) {
            const VueEcranConst e = r.Ecran(s);
            // The icon follows the screen's layout: code 0 gives icon 14, code 5 gives icon 19.
            c.ajoute(m, std::string(e.Libelle()), "MONITORING", id(r.Id()) + "\t" + id(e.Id()), "ECRAN",
                     14 + e.entierA(OffsetMosaique));
        }
    }
}

} // namespace

std::vector<BrancheArbre> ContenuArbre(const TablesParametres& t, const ReglagesProgramme& reglages, bool varnok)
{
    std::vector<BrancheArbre> branches;
    Constructeur c(branches);
    // The only node with parent -1; every later branch descends from it.
    const int racine = c.ajoute(-1, libelle(36), 13);
    groupe(c, racine, {libelle(85), "UTILISATEUR", "0", 9, 39}, t.ParametresUtilisateurs, t.NbUtilisateurs,
           [](const ParametresUtilisateur& u) { return std::string(u.Login()); });

    const int enr = c.ajoute(racine, libelle(3), "RECORDER", "0", "ROOT", 13);
    // Each recorder gives three sibling nodes under the group, not a subtree. They share the
    // recorder's id and differ by property, so their order alone shows which storage and channel
    // nodes belong to which recorder.
    for (const auto& r : utilises(t.ParametresEnregistreurs, t.NbEnregistreurs)) {
        c.ajoute(enr, std::string(r.Libelle()), "RECORDER", id(r.Id()), "SETUP", 13);
        c.ajoute(enr, libelle(54), "RECORDER", id(r.Id()), "STOCKAGE", 11);
        c.ajoute(enr, libelle(25), "RECORDER", id(r.Id()), "VOIES", 36);
    }
    // Only the root and the camera group are marked expanded.
    c.deplie(racine);
    outils(c, racine, reglages);

    const int cams = c.ajoute(racine, libelle(17), "CAMERA", "0", "ROOT", 5);
    c.deplie(cams);
    for (const auto& cam : utilises(t.ParametresCameras, t.NbCameras))
        camera(c, cams, cam);

    groupe(c, racine, {libelle(284), "PERIPHERIQUE", "", 35, 35}, t.ParametresPeripheriques, t.NbPeripheriques, parLibelle);
    groupe(c, racine, {libelle(213), "TELECOMMANDE", "", 35, 35}, t.ParametresTelecommandes, t.NbTelecommandes, parLibelle);
    alarmes(c, racine, t);
    groupe(c, racine, {libelle(283), "PLAN", "0", 33, 33}, t.ParametresPlans, t.NbPlans, parLibelle);
    monitoring(c, racine, t);
    // The marker drops these three groups entirely, even when their tables hold records. The
    // measurement group below stays in both cases and changes only its title.
    if (!varnok) {
        groupe(c, racine, {Libelle(390, "Plaques d'immatriculation"), "BDD_PLAQUE", "0", 43, 43}, t.ParametresPlaques, t.NbPlaques,
               [](const ParametresPlaque& p) { return std::string(p.Plaque()); });
        groupe(c, racine, {libelle(351), "CAISSE", "", 42, 42}, t.ParametresCaisses, t.NbCaisses, parLibelle);
        groupe(c, racine, {libelle(156), "ACCES", "", 41, 41}, t.ParametresControlesAcces, t.NbAcces, parLibelle);
    }
    groupe(c, racine, {varnok ? zr8::ansi("Evénements") : Libelle(399, "Points de mesures"), "MESURES", "", 44, 44}, t.ParametresMesures,
           t.NbMesures, parLibelle);
    groupe(c, racine, {Libelle(400, "Reconnaissance faciale"), "RECO_FACE", "", 45, 45}, t.ParametresRecoFaces, t.NbRecoFaces, parLibelle);
    return branches;
}
