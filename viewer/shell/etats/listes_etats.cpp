#include "viewer/shell/etats/listes_etats.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>

#include "platform/clock.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/base/sections_critiques.h"

namespace {

// A pane's rate is read over this much of its recent past at least, so that the bursts in which
// pictures arrive (and refreshes of the list that come close together) do not show.
constexpr int64_t FenetreDebitMs = 5000;
// Samples of a pane's count are kept this far apart at least: the history stays short however
// often the list is rebuilt.
constexpr int64_t EcartEchantillonsMs = 250;

struct Echantillon {
    int64_t Ms = 0;
    uint32_t Images = 0;
};

// The counts a pane showed at the past refreshes of the list, for one camera and one counting
// start; main thread only.
struct HistoriqueDebit {
    int32_t Cle = -1;
    int64_t Debut = 0;
    std::deque<Echantillon> Echantillons;
};

std::array<HistoriqueDebit, NombreVoies>& Historiques()
{
    static std::array<HistoriqueDebit, NombreVoies> historiques;
    return historiques;
}

// The pane's rate from the newest sample at least FenetreDebitMs old (else the oldest kept, else
// the counting start) to now; the count now joins the history.
uint32_t DebitGlissant(HistoriqueDebit& h, const FicheVoie& v, int64_t maintenantMs)
{
    const auto images = static_cast<uint32_t>(v.CompteurImages);
    if (h.Cle != v.CleCamera || h.Debut != v.DebutComptage ||
        (!h.Echantillons.empty() && images < h.Echantillons.back().Images))
        h = HistoriqueDebit{v.CleCamera, v.DebutComptage, {}};
    auto& e = h.Echantillons;
    while (e.size() >= 2 && e[1].Ms <= maintenantMs - FenetreDebitMs)
        e.pop_front();
    Echantillon depart{v.DebutComptage, 0};
    if (!e.empty() && e.front().Ms < maintenantMs)
        depart = e.front();
    if (e.empty() || e.back().Ms <= maintenantMs - EcartEchantillonsMs)
        e.push_back({maintenantMs, images});
    return DebitAffiche(images - depart.Images, depart.Ms, maintenantMs);
}

std::string LigneTotal(int64_t total)
{
    char ligne[40];
    std::snprintf(ligne, sizeof ligne, "TOTAL : %d fps", static_cast<int>(static_cast<int32_t>(total)));
    return ligne;
}

int Bornees(int nombreVoies)
{
    return std::clamp(nombreVoies, 0, NombreVoies);
}

} // namespace

EtatsListes& ListesEtats()
{
    static EtatsListes etats;
    return etats;
}

std::vector<std::string> LignesEtatsEnreg()
{
    std::vector<std::string> lignes;
    int64_t total = 0;
    for (int i = 0; i < std::clamp(NombreCameras, 0, MaxCameras); ++i) {
        const FicheCamera& c = TableCameras[i];
        if (c.DebitEnregistrement <= 0)
            continue;
        char ligne[64];
        std::snprintf(ligne, sizeof ligne, "%.20s : rec %d fps", c.NomCamera, static_cast<int>(c.DebitEnregistrement));
        lignes.emplace_back(ligne);
        total += c.DebitEnregistrement;
    }
    lignes.emplace_back();
    lignes.push_back(LigneTotal(total));
    return lignes;
}

uint32_t DebitAffiche(uint32_t images, int64_t debutMs, int64_t maintenantMs)
{
    const int64_t ecoule = maintenantMs - debutMs;
    if (ecoule <= 0)
        return 0;
    return static_cast<uint32_t>((int64_t{images} * 1000 + ecoule / 2) / ecoule);
}

std::vector<std::string> LignesEtatsAffichage(int nombreVoies, int64_t maintenantMs)
{
    std::vector<std::string> lignes;
    int64_t total = 0;
    for (int voie = 0; voie < Bornees(nombreVoies); ++voie) {
        char nom[21];
        uint32_t debit = 0;
        {
            GardeSectionUnitaire garde(voie);
            FicheVoie& v = TableVoies[voie];
            if (v.NomCamera[0] == '\0' || v.DebutComptage >= maintenantMs)
                continue;
            debit = DebitGlissant(Historiques()[static_cast<std::size_t>(voie)], v, maintenantMs);
            v.ImagesParSeconde = static_cast<int32_t>(debit);
            std::snprintf(nom, sizeof nom, "%.20s", v.NomCamera);
        }
        total += static_cast<int32_t>(debit);
        char ligne[64];
        std::snprintf(ligne, sizeof ligne, "%.20s : %d fps", nom, static_cast<int>(static_cast<int32_t>(debit)));
        lignes.emplace_back(ligne);
    }
    lignes.emplace_back();
    lignes.push_back(LigneTotal(total));
    return lignes;
}

void RedemarreComptages(int nombreVoies, int64_t maintenantMs)
{
    for (int voie = 0; voie < Bornees(nombreVoies); ++voie) {
        GardeSectionUnitaire garde(voie);
        FicheVoie& v = TableVoies[voie];
        v.DebutComptage = maintenantMs;
        v.CompteurImages = 0;
        v.ImagesParSeconde = 0;
    }
}

int64_t HorlogeComptageMs()
{
    return zr8::clock().nowMs();
}

void EffaceMarquesZones(int nombreVoies)
{
    for (int voie = 0; voie < Bornees(nombreVoies); ++voie) {
        GardeSectionUnitaire garde(voie);
        TableVoies[voie].MarqueZone = 0;
    }
}
