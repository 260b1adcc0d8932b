/*
 * Builds binary parameter records as strings and writes them out, one list per file. Each builder
 * takes a blank record of a fixed size and sets only the fields a test needs, at absolute byte
 * offsets. The results go into the lists of a DossierParametres for Ecrit to store, or through
 * Records to become typed records.
 */
#include "tests/support/dispatcher/fichiers_parametres.h"

#include <fstream>

namespace zr8::test {

std::string RecordEnregistreur(int32_t portDispatcheur, const std::vector<int32_t>& camerasVoies)
{
    std::string record = RecordVide(7805);
    PoseEntier(record, 4, 1);
    PoseEntier(record, 79, static_cast<int32_t>(camerasVoies.size()));
    // Ids are 4 bytes apart, so the third goes to 91. At most 667 fit before the port at 2751.
    for (std::size_t i = 0; i < camerasVoies.size(); ++i)
        PoseEntier(record, 83 + 4 * i, camerasVoies[i]);
    PoseEntier(record, 2751, portDispatcheur);
    return record;
}

std::string RecordCamera(int32_t id, const std::string& libelle, bool active)
{
    std::string record = RecordVide(15928);
    PoseEntier(record, 4, id);
    PoseTexte(record, 8, libelle);
    record[39] = active ? 1 : 0;
    return record;
}

namespace {

// Writes the count, then two integers in each icon, leaving its other bytes alone. With a first
// icon at 875 and a size of 41, the second starts at 916: device id at 924, number at 928.
void PoseIcones(std::string& record, std::size_t offsetCompte, std::size_t premiere, std::size_t taille,
                const IconesPeripheriques& icones)
{
    PoseEntier(record, offsetCompte, static_cast<int32_t>(icones.size()));
    for (std::size_t k = 0; k < icones.size(); ++k) {
        PoseEntier(record, premiere + taille * k + 8, icones[k].first);
        PoseEntier(record, premiere + taille * k + 12, icones[k].second);
    }
}

} // namespace

std::string RecordPlan(int32_t id, const std::vector<int32_t>& cameras, const IconesPeripheriques& entrees,
                       const IconesPeripheriques& sorties, int32_t nombreBoutons)
{
    std::string record = RecordVide(5871);
    PoseEntier(record, 0, id);
    PoseTexte(record, 4, "PLAN " + std::to_string(id));
    // Each of the three icon lists has room for 16 before the next count (295 + 16 * 36 = 871); a
    // longer list would run into its neighbour.
    PoseEntier(record, 291, static_cast<int32_t>(cameras.size()));
    for (std::size_t k = 0; k < cameras.size(); ++k)
        PoseEntier(record, 295 + 36 * k + 8, cameras[k]);
    PoseIcones(record, 1531, 1535, 36, entrees);
    PoseIcones(record, 871, 875, 41, sorties);
    PoseEntier(record, 2111, nombreBoutons);
    return record;
}

std::string RecordPeripherique(int32_t id, const std::string& libelle)
{
    std::string record = RecordVide(27803);
    PoseEntier(record, 4, id);
    PoseTexte(record, 8, libelle);
    return record;
}

namespace {

void EcritRecords(const std::filesystem::path& fichier, const std::vector<std::string>& records)
{
    // A file left there by an earlier call keeps its contents.
    if (records.empty())
        return;
    // Replaces the old contents; records follow one another with no header or separator, so a
    // record's place is its index times its size.
    std::ofstream sortie(fichier, std::ios::binary);
    for (const auto& record : records)
        sortie << record;
}

} // namespace

void DossierParametres::Ecrit(const std::filesystem::path& dossier) const
{
    // The streams opened below do not create missing folders.
    std::filesystem::create_directories(dossier);
    EcritRecords(dossier / "enregistreurs_v1.dat", enregistreurs);
    EcritRecords(dossier / "cameras_v1.dat", cameras);
    EcritRecords(dossier / "plans_v1.dat", plans);
    EcritRecords(dossier / "peripheriques_v2.dat", peripheriques);
}

} // namespace zr8::test
