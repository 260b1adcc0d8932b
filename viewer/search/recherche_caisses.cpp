/*
 * Searches register tickets site by site, then by chosen register, and result lines keep that
 * order. A chosen line is resolved to a register record and its camera. The tickets then come
 * either from hour files on the local disks or from one recorder request covering the whole
 * period. Both ways end in AjouteTickets, so filtering and line layout are the same for local and
 * remote searches.
 */
#include "viewer/search/recherche_caisses.h"

#include "platform/fichier_octets.h"
#include "viewer/search/donnees_sites.h"
#include "viewer/search/recherche_evenements.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_caisse.h"

namespace {

constexpr int32_t ModeleStrator = 2;
constexpr int32_t ModeleLeo = 0;

struct CaisseTrouvee {
    std::string Libelle;
    int32_t Code = 0;
    GenreCaisse Genre = GenreCaisse::Leo;
    CameraPoint Camera;
};

FiltresCaisse FiltresDe(const DemandeCaisses& d, GenreCaisse genre)
{
    FiltresCaisse f{std::nullopt, d.Vendeur, d.Libre};
    // The two kinds of register are filtered differently: Leo by the operation's code, Strator by
    // its label. No chosen operation leaves the filter empty.
    if (d.Operation)
        f.Operation = genre == GenreCaisse::Leo ? d.Operation->Code : d.Operation->Libelle;
    return f;
}

void AjouteTickets(std::vector<std::string>& lignes, std::string_view octets, const std::string& date,
                   std::string_view nom, const CaisseTrouvee& c, const FiltresCaisse& f)
{
    // Hour and minute are cut from the name at offsets 11 and 14, counted from zero, so file names
    // and block stamps must both carry them there. A name shorter than 14 characters makes substr
    // throw once a ticket is found.
    for (const TicketTrouve& t : AnalyseTickets(octets, c.Genre, c.Code, f))
        lignes.push_back(LigneCaisse(date, nom.substr(11, 2), nom.substr(14, 2), t.Seconde, c.Libelle, c.Camera.Nom,
                                     t.Partie));
}

void CherchePlace(const DemandeCaisses& d, const CaisseTrouvee& c, std::vector<std::string>& lignes)
{
    const FiltresCaisse f = FiltresDe(d, c.Genre);
    const std::string_view extension = c.Genre == GenreCaisse::Leo ? ".cai" : ".str";
    // Fetched once and reused for every day and hour of the search.
    const auto disques = ConnexionControle(d.Reglages).Disques();
    // Both ends are included: equal dates search one day, and a start after the end searches none.
    for (auto jour = d.Debut; jour <= d.Fin; jour += std::chrono::days{1})
        for (int h = 0; h < 24; ++h)
            for (const FichierHeure& fichier : FichiersHeure(disques, c.Camera.Racine, DateTirets(jour), h, extension))
                if (const auto octets = zr8::readFileBytes(fichier.Chemin))
                    AjouteTickets(lignes, *octets, DateBarres(jour), fichier.Nom, c, f);
}

void ChercheEnregistreur(const DemandeCaisses& d, const SiteRecherche& site, const CaisseTrouvee& c,
                         std::vector<std::string>& lignes)
{
    const RecorderControle e = EnregistreurSite(site, d.MultiSites, d.PortGlobal);
    const auto reponse = LitRecapitulatif([&](FichierTransfert& f) {
        // The period is sent as two day numbers in a single request, not day by day.
        return RecapCaisse(d.Reglages, e, c.Camera.Nom, NumeroJour(d.Debut), NumeroJour(d.Fin), c.Code, f);
    });
    if (!reponse)
        return;
    const FiltresCaisse f = FiltresDe(d, c.Genre);
    // The block's stamp serves twice, as the line's date and as the text from which hour and
    // minute are cut.
    for (const BlocRecap& b : DecoupeBlocs(*reponse))
        AjouteTickets(lignes, b.Donnees, b.Horodatage, b.Horodatage, c, f);
}

// The site's register of that label and its camera. False when the site is given up.
bool TrouveCaisse(const SiteRecherche& site, const std::string& libelle, std::optional<CaisseTrouvee>& trouvee)
{
    // There are three outcomes: false gives up the whole site, true with nothing found skips this
    // register, and true with a value lets the search run. Clearing first keeps a former result
    // from passing as this one.
    trouvee.reset();
    const auto caisses = LitEnregistrements<ParametresCaisse>(site.Dossier / "caisses_v1.dat");
    if (!caisses)
        return false;
    for (const ParametresCaisse& c : *caisses) {
        if (std::string(c.Libelle()) != libelle)
            continue;
        // The first record with the label decides. If its model is neither of the two known ones,
        // later records with the same label are not tried.
        if (c.Modele() != ModeleLeo && c.Modele() != ModeleStrator)
            return true;
        if (c.ListeCameras().compte() <= 0)
            return true;
        bool absent = false;
        // Only the first camera of the register's list is considered. The absent flag ends the
        // site, whereas no camera without the flag only skips the register.
        const auto camera = CameraActiveSite(site.Dossier, c.ListeCameras().entier(0), absent);
        if (absent)
            return false;
        if (camera)
            trouvee = CaisseTrouvee{libelle, c.CodeCaisse(),
                                    c.Modele() == ModeleStrator ? GenreCaisse::Strator : GenreCaisse::Leo, *camera};
        return true;
    }
    return true;
}

} // namespace

std::vector<std::string> RechercheCaisses(const DemandeCaisses& d)
{
    std::vector<std::string> lignes;
    // Further lines are ignored: with 20 registers chosen, the first 16 are searched in each site.
    const std::size_t n = std::min<std::size_t>(d.Caisses.size(), MaxCaissesRecherche);
    for (const SiteRecherche& site : d.Sites) {
        for (std::size_t i = 0; i < n; ++i) {
            const ChoixPoint choix = ChoixDeLigne(d.Caisses[i], d.MultiSites);
            // A line without a site name applies to all sites.
            if (!choix.Site.empty() && choix.Site != site.Nom)
                continue;
            std::optional<CaisseTrouvee> caisse;
            // Leaves this site's remaining registers, as they would need the same site files; the
            // next site is still searched.
            if (!TrouveCaisse(site, choix.Libelle, caisse))
                break;
            if (!caisse)
                continue;
            if (d.Reglages.modeLocal)
                CherchePlace(d, *caisse, lignes);
            else
                ChercheEnregistreur(d, site, *caisse, lignes);
        }
    }
    return lignes;
}

int32_t CodeCaisseParLibelle(const std::vector<SiteRecherche>& sites, const std::string& libelle)
{
    // A site whose register file cannot be read is passed over, and the first match in site order
    // wins.
    for (const SiteRecherche& site : sites)
        if (const auto caisses = LitEnregistrements<ParametresCaisse>(site.Dossier / "caisses_v1.dat"))
            for (const ParametresCaisse& c : *caisses)
                if (std::string(c.Libelle()) == libelle)
                    return c.CodeCaisse();
    return -1;
}

std::vector<std::string> ChargeListeCaisses(const std::vector<SiteRecherche>& sites, bool multiSites)
{
    std::vector<std::string> r;
    for (const SiteRecherche& site : sites)
        if (const auto caisses = LitEnregistrements<ParametresCaisse>(site.Dossier / "caisses_v1.dat"))
            for (const ParametresCaisse& c : *caisses) {
                // Site and label are each cut to 20 characters, so a multi-site line has at most
                // 41 with the colon.
                const std::string libelle = std::string(c.Libelle()).substr(0, 20);
                r.push_back(multiSites ? site.Nom.substr(0, 20) + ":" + libelle : libelle);
            }
    return r;
}
