/*
 * Decides what is placed, what a pane forgets and where things sit on a plan, using only its
 * arguments. The pane functions write straight into the record they are given and take no lock
 * themselves. The geometry functions work on plain rectangles: label placement scores four
 * candidate sides by overlap area and keeps the cheapest.
 */
#include "viewer/live/regles_placement.h"

#include <algorithm>

#include "viewer/panes/table_voies.h"

namespace {

bool Dans(int32_t index, int32_t nombre)
{
    return index >= 0 && index < nombre;
}

// An index outside the table gives the default element, Aucun with index -1.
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
    // Only -1 means not armed. A plan index of -2 still wins here, fails the range check in Arme
    // and places nothing, even if a camera is armed.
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

// Unlike VideCameraVoie, this keeps the camera keys, the address and the recording flags.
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
    // Multiplying before dividing keeps the precision: 50 percent of a width of 645 with Left 10
    // gives 322 + 10 = 332.
    return {xPourcent * image.Width / 100 + image.Left, yPourcent * image.Height / 100 + image.Top};
}

namespace {

constexpr int EcartLibelle = 3;

// Area shared by two rectangles; the clamp to 0 keeps two negative overlaps from multiplying into
// a positive area.
int64_t Commun(const RectanglePlan& a, const RectanglePlan& b)
{
    const int64_t l = std::max(0, std::min(a.Left + a.Width, b.Left + b.Width) - std::max(a.Left, b.Left));
    const int64_t h = std::max(0, std::min(a.Top + a.Height, b.Top + b.Height) - std::max(a.Top, b.Top));
    return l * h;
}

} // namespace

PointPlan PositionLibelle(const RectanglePlan& controle, int largeur, int hauteur, const RectanglePlan& image,
                          const std::vector<RectanglePlan>& occupes,
                          const std::function<int64_t(const RectanglePlan&)>& gene)
{
    const int milieuX = controle.Left + controle.Width / 2 - largeur / 2;
    const int milieuY = controle.Top + controle.Height / 2 - hauteur / 2;
    // The order is the preference: right, left, under, above.
    const PointPlan cotes[] = {{controle.Left + controle.Width + EcartLibelle, milieuY},
                               {controle.Left - EcartLibelle - largeur, milieuY},
                               {milieuX, controle.Top + controle.Height + EcartLibelle},
                               {milieuX, controle.Top - EcartLibelle - hauteur}};
    PointPlan choisi = cotes[0];
    // -1 marks that no side has been scored yet.
    int64_t moindre = -1;
    for (const PointPlan& p : cotes) {
        // A 60 x 20 label with 10 of its columns outside the picture costs 10 x 20 x 4 = 800, as
        // much as covering 800 pixels of controls.
        const RectanglePlan r{p.X, p.Y, largeur, hauteur};
        // Leaving the picture weighs more than covering a control.
        int64_t cout = (int64_t(largeur) * hauteur - Commun(r, image)) * 4;
        for (const RectanglePlan& o : occupes)
            cout += Commun(r, o);
        if (gene)
            cout += gene(r);
        // The strict comparison leaves a tie to the earlier side.
        if (moindre < 0 || cout < moindre) {
            moindre = cout;
            choisi = p;
        }
        if (cout == 0)
            break;
    }
    return choisi;
}

int VoieSousPoint(const std::vector<RectanglePlan>& panneaux, const std::vector<bool>& visibles, int x, int y)
{
    // Stops at the shorter list, so a panel without a visibility entry is not tested.
    for (std::size_t j = 0; j < panneaux.size() && j < visibles.size(); ++j) {
        const RectanglePlan& r = panneaux[j];
        // Edges do not count: with Left 0 and Width 100, x must be 1 to 99.
        if (visibles[j] && r.Left < x && x < r.Left + r.Width && r.Top < y && y < r.Top + r.Height)
            return static_cast<int>(j);
    }
    return -1;
}
