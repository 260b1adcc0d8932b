/*
 * Builds camera and recorder records by writing each field at a fixed byte offset into a blank
 * record, then puts them in the two data files of a site folder. Site joins one RecordCamera per
 * camera, so records follow the vector's order, while the recorder record comes in already built.
 */
#pragma once
// Camera and recorder records of a site built byte by byte for the search dialog's tests.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/octets_enregistrement.h"
#include "tests/support/temp_folder.h"

namespace recherche_test {

struct Camera {
    int32_t id;
    std::string nom;
    bool active = true;
    int32_t codec = 2;
    bool volee = false;
};

inline std::string RecordCamera(const Camera& c)
{
    using namespace zr8::test;
    std::string r = RecordVide(15928);
    PoseEntier(r, 4, c.id);
    PoseTexte(r, 8, c.nom);
    PoseOctet(r, 39, c.active ? 1 : 0);
    PoseEntier(r, 48, c.codec);
    PoseTexte(r, 156, "c:\\rec\\" + c.nom);
    PoseOctet(r, 11273, c.volee ? 1 : 0);
    return r;
}

// A recorder whose first `voies` channels hold `ids`.
inline std::string RecordEnregistreur(const std::vector<int32_t>& ids, int32_t voies, int32_t port)
{
    using namespace zr8::test;
    std::string r = RecordVide(7805);
    PoseEntier(r, 79, voies);
    // Ids are 4 bytes apart from offset 83, so ids[2] lands at 83 + 4 * 2 = 91. The channel count
    // is written separately as voies, whatever the number of ids, so a test can declare more
    // channels than it fills.
    for (std::size_t i = 0; i < ids.size(); ++i)
        PoseEntier(r, 83 + 4 * i, ids[i]);
    PoseEntier(r, 2747, port);
    return r;
}

inline void Site(const std::filesystem::path& dossier, const std::vector<Camera>& cameras,
                 const std::string& enregistreur)
{
    std::filesystem::create_directories(dossier);
    std::string fichier;
    for (const Camera& c : cameras)
        fichier += RecordCamera(c);
    zr8::test::writeFile(dossier / "cameras_v1.dat", fichier);
    zr8::test::writeFile(dossier / "enregistreurs_v1.dat", enregistreur);
}

} // namespace recherche_test
