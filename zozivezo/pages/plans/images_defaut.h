#pragma once
// The default pictures of the plan icons, drawn at their sizes: fixed camera 40 x 24, PTZ camera
// 28 x 40, command 32 x 48, state 40 x 40, plan button 40 x 40, preset button 40 x 40.
#include <QPixmap>

namespace plans {

enum class ImageDefaut { CamFixe, CamPtz, Interrupteur, Etat, Bouton, Preset };

QPixmap Defaut(ImageDefaut image);

} // namespace plans
