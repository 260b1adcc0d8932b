#pragma once
// The rules of pane placement without widgets: which armed tree item a release places, the
// fields a cleared pane loses, the idle-pane clean-up, the positions of a plan's controls and
// the pane under a screen point.
#include <cstdint>
#include <functional>
#include <vector>

struct FicheVoie;

enum class GenreArme { Aucun, Plan, Camera, Icone };

struct ElementArme {
    GenreArme Genre = GenreArme::Aucun;
    int32_t Index = -1;
};

// The first armed item wins: a plan, else a camera, else an icon of the plan shown. The first
// armed one past its table (or below 0) places nothing.
ElementArme ChoisitElementArme(int32_t plan, int32_t camera, int32_t icone, int32_t nombrePlans,
                               int32_t nombreCameras, int32_t nombreIcones);

// What a pane emptied by the operator loses; the caller holds the pane lock.
void VideCameraVoie(FicheVoie& v);

// An idle pane for the clean-up: nobody may use the viewer, or it shows nothing live.
bool VoieInoccupee(bool utilisateurPresent, uint8_t voieActive);
// An idle pane that shows no plan: in live mode its camera name and data links go; in both modes
// its PTZ right and held alarm. The caller holds the pane lock.
void NettoieVoieInoccupee(FicheVoie& v, bool live);

struct PointPlan {
    int X = 0, Y = 0;
};

struct RectanglePlan {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// A point given in percent of the picture, in the coordinates of the picture's parent.
PointPlan PositionPourcent(int xPourcent, int yPourcent, const RectanglePlan& image);
// The top-left corner of a label of `largeur` x `hauteur` beside its control: right of it, centred
// on its height; where that leaves the picture, covers one of `occupes` or lies on what `gene`
// finds in the way (in pixels: the lines of the picture its text would not read on), left of it,
// then under it, then above it; where every side does, the side that leaves and covers the least.
PointPlan PositionLibelle(const RectanglePlan& controle, int largeur, int hauteur, const RectanglePlan& image,
                          const std::vector<RectanglePlan>& occupes,
                          const std::function<int64_t(const RectanglePlan&)>& gene = {});
// The first visible rectangle that holds the point inside its strict bounds; -1 none.
int VoieSousPoint(const std::vector<RectanglePlan>& panneaux, const std::vector<bool>& visibles, int x, int y);
