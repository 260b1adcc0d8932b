/*
 * Checks a device's entered values against the parameter tables, copies input states and the
 * address to the cameras bound to a device, and builds the command line of its shortcut. The check
 * gathers one text from the duplicate search, the model's limits and the lists of references, then
 * picks the heading number from what was found. It only reads the tables; the camera update is the
 * one function here that writes to them.
 */
#include "zozivezo/pages/devices/regles_peripherique.h"

#include <algorithm>

#include "platform/casefold.h"
#include "platform/cp1252.h"
#include "zozivezo/pages/devices/modeles_peripheriques.h"
#include "libs/store/chemin_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/textes.h"

using zr8::ansi;

namespace {

// One line of a reference list: "<label>, entrée <n>\r\n" or ", sortie ".
std::string ligneReference(std::string_view libelle, bool entree, int32_t numero)
{
    return std::string(libelle) + (entree ? ansi(", entrée ") : std::string(", sortie ")) + std::to_string(numero) +
           "\r\n";
}

struct Listes {
    std::string alarmes, cameras, plansEtats, plansCommandes, destinataires;
};

// True for an empty string too, since nothing but blanks is found in it.
bool blanc(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// Bounds a stored count to its table: a negative count gives 0 and one above the size gives the
// size, so the loops never index past the end.
template <class T> int utilises(int n, const T& table) { return std::clamp(n, 0, int(table.size())); }

// Collects the uses of this device that the new counts would leave without an input or output.
// With NbEntrees = 8, a use of input 8 still fits and a use of input 9 is listed.
Listes listesReferences(const TablesParametres& t, const SaisiePeripherique& s)
{
    Listes l;
    for (int i = 0; i < utilises(t.NbAlarmes, t.ParametresAlarmes); ++i) {
        const ParametresAlarme& a = t.ParametresAlarmes[std::size_t(i)];
        if (a.SurAlarmesEs() == 0 || a.ToutesEntrees() != 0)
            continue;
        // The array holds pairs, the device id at 2k and the input number at 2k + 1: k = 3 reads
        // slots 6 and 7.
        for (std::size_t k = 0; k < ParametresAlarme::NbMaxEntrees; ++k) {
            const int32_t entree = a.EntreesPeripheriques(2 * k + 1);
            if (a.EntreesPeripheriques(2 * k) == s.Id && entree > s.NbEntrees)
                l.alarmes += ligneReference(a.Libelle(), true, entree);
        }
    }
    for (int i = 0; i < utilises(t.NbCameras, t.ParametresCameras); ++i) {
        const ParametresCamera& c = t.ParametresCameras[std::size_t(i)];
        if (c.IdPeripheriqueDeclencheur() == s.Id && c.EntreePeripheriqueDeclencheur() > s.NbEntrees)
            l.cameras += ligneReference(c.Libelle(), true, c.EntreePeripheriqueDeclencheur());
    }
    for (int i = 0; i < utilises(t.NbPlans, t.ParametresPlans); ++i) {
        const ParametresPlan& p = t.ParametresPlans[std::size_t(i)];
        const auto etats = p.IconesEtats();
        // State icons point at inputs and command icons at outputs, hence the two limits. A plan
        // gets one line per icon, so its label can repeat.
        for (std::size_t k = 0; k < etats.nbEntrees(); ++k) {
            const int32_t n = etats.entier(k, ParametresPlan::IconeNumero);
            if (etats.entier(k, ParametresPlan::IconeId) == s.Id && n > s.NbEntrees)
                l.plansEtats += ligneReference(p.Libelle(), true, n);
        }
        const auto commandes = p.IconesCommandes();
        for (std::size_t k = 0; k < commandes.nbEntrees(); ++k) {
            const int32_t n = commandes.entier(k, ParametresPlan::IconeNumero);
            if (commandes.entier(k, ParametresPlan::IconeId) == s.Id && n > s.NbSorties)
                l.plansCommandes += ligneReference(p.Libelle(), false, n);
        }
    }
    for (int i = 0; i < utilises(t.NbDestinataires, t.ParametresDestinataires); ++i) {
        const ParametresDestinataire& d = t.ParametresDestinataires[std::size_t(i)];
        if (d.IdPeripheriqueSortie() == s.Id && d.NumeroSortie() > s.NbSorties)
            l.destinataires += ligneReference(d.Libelle(), false, d.NumeroSortie());
    }
    return l;
}

// The text of the first conflict with another device, empty when there is none.
std::string doublon(const TablesParametres& t, const SaisiePeripherique& s, const std::string& messageLibelle)
{
    // Stops at the first record in conflict; within one record the label is compared before the
    // addresses. Index -1 matches no record, so a device with no record yet is compared with all
    // of them.
    for (int i = 0; i < utilises(t.NbPeripheriques, t.ParametresPeripheriques); ++i) {
        if (i == s.Index)
            continue;
        const ParametresPeripherique& p = t.ParametresPeripheriques[std::size_t(i)];
        const std::string autre = "'" + p.Libelle() + "'...";
        const bool memeAdresse = MemeAdresseIp(p.AdresseIp(), s.AdresseIp);
        if (zr8::equalsNoCase(p.Libelle(), s.Libelle))
            return messageLibelle;
        // A remote device may share a router address as long as both the LAN address and the HTTP
        // port differ; otherwise the address alone must be unique. The entered device's Distant
        // flag decides, not the other record's.
        if (s.Distant) {
            if (memeAdresse && MemeAdresseIp(p.AdresseIpLan(), s.AdresseIpLan))
                return "Adresses routeur " + s.AdresseIp + ", locale (lan) " + s.AdresseIpLan + ansi(") déjà utilisées par ") +
                       autre;
            if (memeAdresse && p.PortHttp() == s.PortHttp)
                return "Adresse et port http " + s.AdresseIp + ", " + std::to_string(s.PortHttp) +
                       ansi(" déjà utilisés par ") + autre;
        } else if (memeAdresse) {
            return "Adresse IP " + s.AdresseIp + ansi(" déjà utilisée par ") + autre;
        }
    }
    return {};
}

} // namespace

ControlePeripherique VerifieSaisiePeripherique(const TablesParametres& t, const SaisiePeripherique& s,
                                               const std::string& messageDoublonLibelle)
{
    std::string texte = doublon(t, s, messageDoublonLibelle);
    // Noted now because later steps add to the same text, which then no longer tells whether a
    // duplicate was found.
    const bool estDoublon = !texte.empty();
    if (ModeleSurCamera(s.Modele) && s.IdCamera <= 0)
        texte += "Il manque la cam\xE9ra\r\n";
    const int32_t total = TotalEntreesSorties(s.Modele);
    // Summed in 64 bits so that two large counts cannot overflow. For NetIO-SX the limit is 140:
    // 136 + 4 passes, 136 + 5 is refused.
    const bool totalDepasse = int64_t(s.NbEntrees) + s.NbSorties > total;
    if (totalDepasse)
        texte = ansi("le nombre total d'entrées/sorties ne peut excéder ") + std::to_string(total);
    const Listes l = listesReferences(t, s);
    if (!estDoublon && s.Libelle.empty())
        texte += s.LegendeLibelle + "\r\n";
    if (s.Distant && blanc(s.AdresseIpLan))
        texte += s.LegendeAdresseLan + "\r\n";
    const std::pair<const std::string*, const char*> listes[] = {
        {&l.alarmes, "Des actions (alarmes) utilisent des N\xB0 d'entr\xE9" "es sup\xE9rieurs au nombre disponible:\r\n"},
        {&l.cameras, "Des cam\xE9ras enregistrent sur alarme depuis des N\xB0 d'entr\xE9"
                     "es sup\xE9rieurs au nombre disponible:\r\n"},
        {&l.plansEtats, "Des plans (\xE9tats) utilisent des N\xB0 d'entr\xE9" "es sup\xE9rieurs au nombre disponible:\r\n"},
        {&l.plansCommandes, "Des plans (commandes) utilisent des N\xB0 de sorties sup\xE9rieurs au nombre disponible:\r\n"},
        {&l.destinataires, "Des destinataires utilisent des N\xB0 de sorties sup\xE9rieurs au nombre disponible:\r\n"},
    };
    bool references = false;
    for (const auto& [liste, entete] : listes) {
        if (liste->empty())
            continue;
        references = true;
        if (!texte.empty())
            texte += "\r\n";
        texte += entete + *liste;
    }
    ControlePeripherique c;
    c.Texte = texte;
    // 39 is left for texts made only of missing fields; without a duplicate, an exceeded total or
    // a reference list gives 0.
    if (!texte.empty())
        c.Message = estDoublon ? 46 : (!totalDepasse && !references ? 39 : 0);
    return c;
}

void MetAJourCamerasPeripherique(TablesParametres& t, int32_t idPeripherique, const std::vector<int32_t>& etats,
                                 const std::string& adresse)
{
    for (int i = 0; i < utilises(t.NbCameras, t.ParametresCameras); ++i) {
        ParametresCamera& c = t.ParametresCameras[std::size_t(i)];
        if (c.IdPeripheriqueDeclencheur() != idPeripherique)
            continue;
        const std::size_t entree = c.EntreePeripheriqueDeclencheur();
        // The lower bound is tested before the index is formed, so input 0 never reads etats. With
        // three states, input 3 reads etats[2] and input 4 counts as inactive.
        const bool actif = entree >= 1 && entree <= etats.size() && etats[entree - 1] != 0;
        c.FixeAlarmeContactFerme(actif ? 1 : 0);
        c.FixeAdressePeripheriqueDeclencheur(adresse.substr(0, 40));
    }
}

std::vector<std::string> ArgumentsRaccourciPeripherique(int32_t modele, const std::string& adresse, int32_t port,
                                                        const std::string& programmeNetIo,
                                                        const std::filesystem::path& repProgramme)
{
    if (modele != 0) {
        if (adresse.empty())
            return {};
        std::string url = "http://" + adresse;
        if (port != 80)
            url += ":" + std::to_string(port);
        return {"xdg-open", url};
    }
    const auto chemin = CheminFichierProgramme(programmeNetIo, repProgramme);
    // The error_code overload gives false instead of throwing when the file cannot be examined,
    // and the code then falls back to the bare name.
    std::error_code ec;
    if (chemin && std::filesystem::is_regular_file(*chemin, ec))
        return {chemin->string(), adresse};
    // Both separators are accepted because the INI may hold a Windows path: C:\outils\prog.exe
    // gives prog.exe. A path that ends in a separator leaves an empty name, and nothing is
    // started.
    const std::size_t separateur = programmeNetIo.find_last_of("\\/");
    const std::string nom = separateur == std::string::npos ? programmeNetIo : programmeNetIo.substr(separateur + 1);
    if (nom.empty())
        return {};
    return {nom, adresse};
}
