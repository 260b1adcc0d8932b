/*
 * Decides whether the user may see a camera. The caller takes a rule from RegleCameras or
 * RegleEcrans and passes it to AdmetCamera, which tests the active byte and schedule before the
 * rights rows.
 */
#include "viewer/panes/bdd/admission_camera.h"

namespace {

// Bytes of a camera-rights row after its camera id.
constexpr std::size_t DroitLive = 4, DroitLecture = 5, DroitPtz = 6, DroitSon = 7;

} // namespace

RegleAdmission RegleCameras(const ContexteBdd& contexte)
{
    return {contexte.Live, contexte.Live, contexte.MultiSite && contexte.Sites.ServeurGeneralActif};
}

RegleAdmission RegleEcrans(const ContexteBdd& contexte)
{
    return {true, true, contexte.MultiSite};
}

std::optional<Admission> AdmetCamera(const ContexteBdd& contexte, const ParametresCamera& camera,
                                     const RegleAdmission& regle)
{
    if ((regle.ExigeActive && !camera.Active()) || !contexte.DansPlageHoraire)
        return std::nullopt;
    // Open access skips the rights rows only; the active byte and the schedule have already been
    // tested.
    if (contexte.AccesLibre)
        return Admission{true, 1, 1};
    const int32_t cle = regle.CleGlobale ? camera.Famille() : camera.Id();
    const auto droits = contexte.Utilisateur.DroitsCameras();
    for (std::size_t i = 0; i < droits.capacite(); ++i) {
        if (droits.entier(i) != cle)
            continue;
        // The first row with the key decides: if its byte is 0 the camera is refused, even if a
        // later row would grant it.
        if (!droits.octet(i, regle.Live ? DroitLive : DroitLecture))
            return std::nullopt;
        return Admission{false, droits.octet(i, DroitPtz), droits.octet(i, DroitSon)};
    }
    return std::nullopt;
}
