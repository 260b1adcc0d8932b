/*
 * Produces the screenshot of a plan brought up by its name. It draws a car park picture, fills the
 * single entry of the global plan table with two cameras taken from the camera table, then calls
 * the plan timer handler directly with that plan's name. The cameras must be live and the picture
 * on disk before the table is filled, and the window is grabbed last.
 */
#include "captures_plans.h"
#include "tools/viewer/voies_en_direct.h"

#include "dessins_captures.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <cstdio>
#include <cstring>

#include "viewer/shell/voies/plans_voies.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_plans.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/shell/lecteur_principale.h"

namespace fs = std::filesystem;

namespace {

// A car park drawn in grey on white, with its bays.
bool EcritParking(const fs::path& fichier)
{
    QImage plan(640, 400, QImage::Format_RGB32);
    plan.fill(QColor(245, 245, 240));
    QPainter peintre(&plan);
    peintre.setPen(QPen(QColor(90, 90, 90), 6));
    peintre.drawRect(20, 20, 600, 360);
    peintre.setPen(QPen(QColor(90, 90, 90), 2));
    // Separators stand at x 60, 120 and so on to 540: nine lines, 60 pixels apart.
    for (int x = 60; x < 600; x += 60)
        peintre.drawLine(x, 20, x, 120);
    peintre.setPen(QColor(60, 60, 60));
    peintre.setFont(QFont("DejaVu Sans", 16));
    peintre.drawText(QRect(40, 300, 260, 40), "Parking");
    peintre.end();
    fs::create_directories(fichier.parent_path());
    return plan.save(QString::fromStdString(fichier.string()));
}

void PreparePlan(const fs::path& image)
{
    NombrePlans = 1;
    FichePlan& p = TablePlans[0];
    p = FichePlan{};
    p.IdPlan = 1;
    std::strcpy(p.NomPlan, "Parking");
    std::snprintf(p.ImagePlan, sizeof p.ImagePlan, "%s", image.c_str());
    p.NombreIcones = 2;
    for (int k = 0; k < 2; ++k) {
        // Copies a whole camera record, so the table must hold at least two cameras; CapturesPlans
        // checks this first. The label is then replaced by CAM1 or CAM2.
        p.Icones[k] = TableCameras[static_cast<std::size_t>(k)];
        std::snprintf(p.Icones[k].LibelleIcone, sizeof p.Icones[k].LibelleIcone, "CAM%d", k + 1);
        // Gives x 25 for the first icon and 70 for the second, on the same height.
        p.IconeX[k] = 25 + 45 * k;
        p.IconeY[k] = 45;
    }
    p.NombreCommandes = 1;
    std::strcpy(p.Commandes[0].NomReseau, "127.0.0.1");
    p.CommandeX[0] = 80;
    p.CommandeY[0] = 75;
}

} // namespace

bool CapturesPlans(TLecteurPrincipale& fenetre, const fs::path& racine, const fs::path& dossier)
{
    const fs::path image = racine / "DONNEES" / "PLANS" / "parking.png";
    // The order matters: the cameras are started before their count is tested, and the picture is
    // drawn only when both tests pass.
    if (!CamerasEnDirect() || NombreCameras < 2 || !EcritParking(image)) {
        std::printf("could not write plan_alarme.png\n");
        return false;
    }
    fenetre.ModelCamera->setPixmap(PastillePlan(QColor(220, 40, 40), 22));
    fenetre.ModelPoussoirOFF->setPixmap(PastillePlan(QColor(220, 140, 20), 18));
    PreparePlan(image);
    fenetre.DebutAutoRemplissage->setText("1");
    QApplication::processEvents();
    // The name must be the NomPlan set in PreparePlan.
    fenetre.Plans->TimerPCPlanTimer("Parking");
    const bool images = ImagesEnDirect();
    // The save comes first in the condition, so the picture is written even if the live images
    // were reported missing; the result is still false then.
    const bool ok = fenetre.ZoneVoies->grab().save(QString::fromStdString((dossier / "plan_alarme.png").string())) &&
                    images;
    std::printf("%s plan_alarme.png\n", ok ? "wrote" : "could not write");
    return ok;
}
