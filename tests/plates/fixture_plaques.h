#pragma once
// Data folders of the plates editor built byte by byte: known plates (573 bytes: id at 4, plate
// at 8, camera count at 29, cameras from 33, Wiegand number at 73) and cameras (15,928 bytes: id
// at 4, label at 8, Wiegand target address at 11658 and port at 11679).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/octets_enregistrement.h"
#include "support/temp_folder.h"

namespace zr8::test {

inline std::string RecordPlaque(int32_t id, const std::string& plaque, uint32_t numero,
                                const std::vector<int32_t>& cameras = {})
{
    std::string r = RecordVide(573);
    PoseEntier(r, 4, id);
    PoseTexte(r, 8, plaque);
    PoseEntier(r, 29, int32_t(cameras.size()));
    for (std::size_t i = 0; i < cameras.size(); ++i)
        PoseEntier(r, 33 + 4 * i, cameras[i]);
    PoseEntier(r, 73, int32_t(numero));
    r[300] = '\x5A'; // a byte no field names: it must survive every rewrite
    return r;
}

inline std::string RecordCamera(int32_t id, const std::string& libelle, const std::string& adresseWiegand = "",
                                int32_t portWiegand = 0)
{
    std::string r = RecordVide(15928);
    PoseEntier(r, 4, id);
    PoseTexte(r, 8, libelle);
    PoseTexte(r, 11658, adresseWiegand);
    PoseEntier(r, 11679, portWiegand);
    return r;
}

// A program folder holding DONNEES, the data folder.
class DossiersPlaques {
public:
    DossiersPlaques() { std::filesystem::create_directories(Donnees()); }
    std::filesystem::path Programme() const { return racine_.path(); }
    std::filesystem::path Donnees() const { return racine_.path() / "DONNEES"; }
    std::filesystem::path Plaques() const { return Donnees() / "plaques_v1.dat"; }
    void EcritPlaques(const std::vector<std::string>& records) const { writeFile(Plaques(), joint(records)); }
    void EcritCameras(const std::vector<std::string>& records) const { writeFile(Donnees() / "cameras_v1.dat", joint(records)); }
    std::string Contenu() const { return readFile(Plaques()); }
    // The records of plaques_v1.dat as written.
    std::vector<std::string> RecordsPlaques() const
    {
        const std::string octets = Contenu();
        std::vector<std::string> records;
        for (std::size_t i = 0; i + 573 <= octets.size(); i += 573)
            records.push_back(octets.substr(i, 573));
        return records;
    }

private:
    static std::string joint(const std::vector<std::string>& records)
    {
        std::string tout;
        for (const std::string& r : records)
            tout += r;
        return tout;
    }
    TempFolder racine_;
};

inline std::string TextePlaque(const std::string& record) { return record.substr(8, record.find('\0', 8) - 8); }

} // namespace zr8::test
