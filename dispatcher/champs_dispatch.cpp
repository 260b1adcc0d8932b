/*
 * Reads single values out of camera and plan records by byte offset. The counts are bounded to the
 * 16 slots of a plan, and the item readers share EntierPlan, which checks the index before it
 * computes an address.
 */
#include "dispatcher/champs_dispatch.h"

#include <algorithm>

namespace {

constexpr zr8::ChampOctet<39> ChampCameraActive{};
constexpr zr8::ChampEntier<291> ChampNbIconesCameras{};
constexpr std::size_t DebutIconesCameras = 295;
constexpr std::size_t TailleIconeCamera = 36;
constexpr zr8::ChampEntier<871> ChampNbEntrees{};
constexpr std::size_t DebutEntrees = 875;
constexpr std::size_t TailleEntree = 41;

std::size_t Borne(int32_t nombre)
{
    // Clamping comes before the cast: a negative count from the file would otherwise become a huge
    // unsigned one.
    return static_cast<std::size_t>(std::clamp<int32_t>(nombre, 0, NbIconesPlan));
}

int32_t EntierPlan(const ParametresPlan& plan, std::size_t debut, std::size_t taille, std::size_t i,
                   std::size_t decalage)
{
    // The index is tested against the 16 slots, not against the plan's own count, so callers must
    // stop at that count themselves.
    if (i >= NbIconesPlan)
        zr8::horsLimitesEnregistrement(i, 1, NbIconesPlan);
    // Icon 2's camera id, for example, is read at 295 + 36 * 2 + 8 = 375.
    return zr8::lisEntier32(plan.octets() + debut + taille * i + decalage);
}

} // namespace

bool CameraActive(const ParametresCamera& camera)
{
    return camera.lit(ChampCameraActive) != 0;
}

std::size_t NbIconesCamerasPlan(const ParametresPlan& plan)
{
    return Borne(plan.lit(ChampNbIconesCameras));
}

int32_t CameraIconePlan(const ParametresPlan& plan, std::size_t icone)
{
    return EntierPlan(plan, DebutIconesCameras, TailleIconeCamera, icone, 8);
}

std::size_t NbEntreesPlan(const ParametresPlan& plan)
{
    return Borne(plan.lit(ChampNbEntrees));
}

int32_t PeripheriqueEntreePlan(const ParametresPlan& plan, std::size_t entree)
{
    return EntierPlan(plan, DebutEntrees, TailleEntree, entree, 8);
}

int32_t NumeroEntreePlan(const ParametresPlan& plan, std::size_t entree)
{
    return EntierPlan(plan, DebutEntrees, TailleEntree, entree, 12);
}
