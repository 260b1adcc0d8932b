#include "viewer/live/regles_placement.h"

#include "viewer/panes/table_voies.h"

namespace {

bool Dans(int32_t index, int32_t nombre)
{
    return index >= 0 && index < nombre;
}

ElementArme Arme(GenreArme genre, int32_t index, int32_t nombre)
{
    return Dans(index, nombre) ? ElementArme{genre, index} : ElementArme{};
}

void VideLiens(FicheVoie& v)
{
    v.LiensCaisses.NombreCaisses = 0;
    v.LiensAcces.NombreAcces = 0;
    v.MesuresLiees = v.RecoFacesLiees = v.CodeCaisseOmc = 0;
    v.LecturePlaques = 0;
}

} // namespace

ElementArme ChoisitElementArme(int32_t plan, int32_t camera, int32_t icone, int32_t nombrePlans,
                               int32_t nombreCameras, int32_t nombreIcones)
{
    if (plan != -1)
        return Arme(GenreArme::Plan, plan, nombrePlans);
    if (camera != -1)
        return Arme(GenreArme::Camera, camera, nombreCameras);
    if (icone != -1)
        return Arme(GenreArme::Icone, icone, nombreIcones);
    return {};
}

void VideCameraVoie(FicheVoie& v)
{
    v.NomCamera[0] = v.NomSite[0] = '\0';
    v.PtzAutorise = v.AlarmeMaintenue = v.SonAutorise = v.PlanningDefini = 0;
    v.EnregistrementEnCours = v.EnregistrementLance = v.VoieActive = 0;
    VideLiens(v);
    v.AdresseCamera[0] = '\0';
    v.CleCamera = v.CleGlobale = -1;
}

bool VoieInoccupee(bool utilisateurPresent, uint8_t voieActive)
{
    return !utilisateurPresent || voieActive == 0;
}

void NettoieVoieInoccupee(FicheVoie& v, bool live)
{
    if (live) {
        v.NomCamera[0] = v.NomSite[0] = '\0';
        VideLiens(v);
        v.SonAutorise = v.PlanningDefini = 0;
    }
    v.PtzAutorise = v.AlarmeMaintenue = 0;
}

PointPlan PositionPourcent(int xPourcent, int yPourcent, const RectanglePlan& image)
{
    return {xPourcent * image.Width / 100 + image.Left, yPourcent * image.Height / 100 + image.Top};
}

PointPlan PositionLibelle(const RectanglePlan& controle, int largeurLibelle)
{
    return {controle.Left + controle.Width / 2 - largeurLibelle / 2, controle.Top + controle.Height};
}

int VoieSousPoint(const std::vector<RectanglePlan>& panneaux, const std::vector<bool>& visibles, int x, int y)
{
    for (std::size_t j = 0; j < panneaux.size() && j < visibles.size(); ++j) {
        const RectanglePlan& r = panneaux[j];
        if (visibles[j] && r.Left < x && x < r.Left + r.Width && r.Top < y && y < r.Top + r.Height)
            return static_cast<int>(j);
    }
    return -1;
}
