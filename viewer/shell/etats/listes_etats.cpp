#include "viewer/shell/etats/listes_etats.h"

#include <algorithm>
#include <cstdio>

#include "platform/clock.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/base/sections_critiques.h"

namespace {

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
            debit = DebitAffiche(static_cast<uint32_t>(v.CompteurImages), v.DebutComptage, maintenantMs);
            v.ImagesParSeconde = static_cast<int32_t>(debit);
            // The next rate counts from here: each refresh shows the pictures of its own interval.
            v.DebutComptage = maintenantMs;
            v.CompteurImages = 0;
            std::snprintf(nom, sizeof nom, "%.20s", v.NomCamera);
        }
        total += static_cast<int32_t>(debit);
        char ligne[64];
        std::snprintf(ligne, sizeof ligne, "%.20s : %d img/s", nom, static_cast<int>(static_cast<int32_t>(debit)));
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
