/*
 * Turns cameras into list lines, gets the id back from such a line, and sends a plate's number to
 * chosen cameras. The id travels inside the line's text, so LigneCamera and IdLigneCamera must
 * keep the same start position for it.
 */
#include "plates/cameras_plaque.h"

#include <algorithm>

#include "platform/numbers.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/verrou_ensemble.h"
#include "libs/plates/emission_wiegand.h"
#include "platform/cp1252.h"

namespace fs = std::filesystem;

std::string LigneCamera(const ParametresCamera& camera)
{
    std::string ligne = camera.Libelle().substr(0, DebutIdLigneCamera);
    // A short label is padded so that the id starts at index 200: "Portail" with id 7 gives 7
    // letters, 193 spaces, then "7".
    ligne.resize(DebutIdLigneCamera, ' ');
    return ligne + std::to_string(camera.Id());
}

int32_t IdLigneCamera(std::string_view ligne)
{
    ligne = ligne.substr(0, std::min<std::size_t>(ligne.size(), 250));
    // A line of 200 characters or fewer has no room for an id.
    if (ligne.size() <= DebutIdLigneCamera)
        return 0;
    return zr8::atol32(ligne.substr(DebutIdLigneCamera));
}

std::vector<ParametresCamera> LitCamerasPlaque(const fs::path& repDonnees)
{
    // The camera file of a whole set: a save stopped half-way is completed first.
    const VerrouEnsemble ensemble(repDonnees);
    return LitEnregistrements<ParametresCamera>(repDonnees / "cameras_v1.dat").value_or(std::vector<ParametresCamera>{});
}

std::optional<ParametresCamera> ChercheCameraPlaque(const std::vector<ParametresCamera>& cameras, int32_t id)
{
    const auto it = std::find_if(cameras.begin(), cameras.end(), [id](const ParametresCamera& c) { return c.Id() == id; });
    if (it == cameras.end())
        return std::nullopt;
    // A copy, so the result stays valid after the list is gone.
    return *it;
}

std::string EmetWiegandCameras(const fs::path& repDonnees, const std::vector<int32_t>& ids, uint32_t numero)
{
    if (ids.empty())
        return TexteAucuneCameraWiegand();
    // Read once, so all the ids are looked up in the same list. An id given twice is handled
    // twice.
    const std::vector<ParametresCamera> cameras = LitCamerasPlaque(repDonnees);
    std::string lignes;
    for (int32_t id : ids) {
        if (!lignes.empty())
            lignes += "\r\n";
        if (const auto camera = ChercheCameraPlaque(cameras, id))
            lignes += EmetWiegandCamera(*camera, numero);
        else
            lignes += zr8::ansi("caméra n° ") + std::to_string(id) + zr8::ansi(": non émis, absente de cameras_v1.dat");
    }
    return lignes;
}
