#include "plates/cameras_plaque.h"

#include <algorithm>

#include "platform/numbers.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/wiegand.h"

namespace fs = std::filesystem;

std::string LigneCamera(const ParametresCamera& camera)
{
    std::string ligne = camera.Libelle().substr(0, DebutIdLigneCamera);
    ligne.resize(DebutIdLigneCamera, ' ');
    return ligne + std::to_string(camera.Id());
}

int32_t IdLigneCamera(std::string_view ligne)
{
    ligne = ligne.substr(0, std::min<std::size_t>(ligne.size(), 250));
    if (ligne.size() <= DebutIdLigneCamera)
        return 0;
    return zr8::atol32(ligne.substr(DebutIdLigneCamera));
}

std::vector<ParametresCamera> LitCamerasPlaque(const fs::path& repDonnees)
{
    return LitEnregistrements<ParametresCamera>(repDonnees / "cameras_v1.dat").value_or(std::vector<ParametresCamera>{});
}

std::optional<ParametresCamera> ChercheCameraPlaque(const std::vector<ParametresCamera>& cameras, int32_t id)
{
    const auto it = std::find_if(cameras.begin(), cameras.end(), [id](const ParametresCamera& c) { return c.Id() == id; });
    if (it == cameras.end())
        return std::nullopt;
    return *it;
}

void EmetWiegandCameras(const fs::path& repDonnees, const std::vector<int32_t>& ids, uint32_t numero)
{
    const std::vector<ParametresCamera> cameras = LitCamerasPlaque(repDonnees);
    for (int32_t id : ids)
        if (const auto camera = ChercheCameraPlaque(cameras, id))
            EmetWiegand(camera->AdresseWiegand(), camera->PortWiegand(), numero);
}
