/*
 * Draws two pane screenshots of the main window from made-up data. The first writes a plan and a
 * button picture under the program folder, describes them in the global plan table, then plays the
 * mouse release that drops the plan into pane 0. The second copies two stock pictures into the
 * program folder, flags two panes under their lock and runs the clock handler by hand. Both share
 * the window and the global pane state, and the fault capture runs second and clears the flags it
 * set.
 */
#include "captures_placement.h"
#include "tools/viewer/voies_en_direct.h"

#include "dessins_captures.h"

#include <QApplication>
#include <QPainter>
#include <cstdio>
#include <cstring>

#include "viewer/shell/voies/horloge_voies.h"
#include "viewer/shell/voies/placement_voies.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace fs = std::filesystem;

namespace {

// A floor plan: rooms drawn in grey on white.
bool EcritPlan(const fs::path& fichier)
{
    QImage plan(640, 400, QImage::Format_RGB32);
    plan.fill(QColor(245, 245, 240));
    QPainter peintre(&plan);
    peintre.setPen(QPen(QColor(90, 90, 90), 6));
    peintre.drawRect(20, 20, 600, 360);
    // This wall splits the upper part at x 320. The next one stops at x 450, which leaves a
    // 170-pixel opening before the outer wall at x 620.
    peintre.drawLine(320, 20, 320, 250);
    peintre.drawLine(20, 250, 450, 250);
    peintre.setPen(QColor(60, 60, 60));
    peintre.setFont(QFont("DejaVu Sans", 16));
    peintre.drawText(QRect(40, 40, 260, 40), "Hall");
    peintre.drawText(QRect(340, 40, 260, 40), "Bureau");
    peintre.drawText(QRect(40, 270, 260, 40), "Parking");
    peintre.end();
    // QImage::save does not create folders, so the parent must exist first.
    fs::create_directories(fichier.parent_path());
    return plan.save(QString::fromStdString(fichier.string()));
}

bool EcritBouton(const fs::path& fichier)
{
    fs::create_directories(fichier.parent_path());
    QImage bouton(90, 28, QImage::Format_RGB32);
    // A factor of 300 triples the brightness: 72, 36, 0 becomes about 216, 108, 0, an orange on
    // which the white text can be read.
    bouton.fill(QColor(0x48, 0x24, 0x00).lighter(300));
    QPainter peintre(&bouton);
    peintre.setPen(Qt::white);
    peintre.drawText(bouton.rect(), Qt::AlignCenter, "Etage 1");
    peintre.end();
    return bouton.save(QString::fromStdString(fichier.string()));
}

void PreparePlanPlacement(const fs::path& donnees)
{
    NombrePlans = 1;
    FichePlan& p = TablePlans[0];
    // Starting from an empty record keeps the counts and texts of an earlier plan out of this one.
    p = FichePlan{};
    std::strcpy(p.NomPlan, "Rez-de-chaussee");
    std::snprintf(p.ImagePlan, sizeof p.ImagePlan, "%s", (donnees / "PLANS" / "rdc.png").c_str());
    const int icones[][2] = {{20, 30}, {70, 30}, {30, 80}};
    p.NombreIcones = 3;
    for (int k = 0; k < 3; ++k) {
        std::snprintf(p.Icones[k].NomCamera, sizeof p.Icones[k].NomCamera, "CAM%d", k + 1);
        std::snprintf(p.Icones[k].LibelleIcone, sizeof p.Icones[k].LibelleIcone, "CAM%d", k + 1);
        p.IconeX[k] = icones[k][0];
        p.IconeY[k] = icones[k][1];
    }
    p.NombreIndicateurs = 1;
    p.IndicateurX[0] = 45;
    p.IndicateurY[0] = 55;
    p.NombreCommandes = 1;
    p.CommandeX[0] = 85;
    p.CommandeY[0] = 70;
    p.NombreBoutons = 1;
    // This name must match the file that CapturePlan has EcritBouton write under DONNEES/BOUTONS.
    std::strcpy(p.Boutons[0].TexteBouton, "etage1.png");
    p.BoutonX[0] = 80;
    p.BoutonY[0] = 88;
}

bool CapturePlan(TLecteurPrincipale& fenetre, const fs::path& racine, const fs::path& dossier)
{
    const fs::path donnees = racine / "DONNEES";
    // Both pictures must be on disk before the plan table names them; a failure here returns
    // before the window or the globals are touched.
    if (!EcritPlan(donnees / "PLANS" / "rdc.png") || !EcritBouton(donnees / "BOUTONS" / "etage1.png"))
        return false;
    fenetre.ModelCamera->setPixmap(PastillePlan(QColor(40, 120, 220), 22));
    fenetre.ModeleEtorOFF->setPixmap(PastillePlan(Qt::darkGreen, 16));
    fenetre.ModelPoussoirOFF->setPixmap(PastillePlan(QColor(220, 140, 20), 18));
    // The result is held back and joined to the return value after the save, so the screenshot is
    // written even when this reports false.
    const bool images = VoiesEnDirect(2, 4);
    PreparePlanPlacement(donnees);
    // Index of the record just filled in TablePlans, set before the release is played.
    PlanSelectionne = 0;
    fenetre.EtatSouris.SourisX = 10;
    fenetre.Placement->SuiteRelachement(0, 10, 10);
    // Lets pending events run, so that the grab shows the panes after the drop.
    QApplication::processEvents();
    return fenetre.ZoneVoies->grab().save(QString::fromStdString((dossier / "plan_voie.png").string())) && images;
}

// Pane 1 reported faulty, pane 2 silent: the clock's next tick shows their pictures.
bool CaptureDefaut(TLecteurPrincipale& fenetre, const fs::path& racine, const fs::path& dossier)
{
    const fs::path skins = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "Skins";
    // With an error_code these calls report a failure without throwing, so the capture goes on to
    // the pixel test below.
    std::error_code erreur;
    fs::create_directories(racine / "Skins", erreur);
    for (const char* nom : {"defaut.jpg", "noconnect.jpg"})
        fs::copy_file(skins / nom, racine / "Skins" / nom, fs::copy_options::overwrite_existing, erreur);
    Lecteur().ModeLive = 1;
    ChoisitMosaique(2, 0, 0);
    // Pane 0 becomes CAM1 with the fault flag alone, pane 1 becomes CAM2 with the interrupted flag
    // alone, so each shows a different case.
    for (int voie = 0; voie < 2; ++voie)
        SousVerrouVoie(voie, [voie](FicheVoie& v) {
            std::snprintf(v.NomCamera, sizeof v.NomCamera, "CAM%d", voie + 1);
            v.NumeroCamera = voie + 1;
            v.VoieActive = 1;
            v.CameraEnDefaut = voie == 0;
            v.FluxInterrompu = voie == 1;
        });
    AfficheTitresVoies();
    // Calling the handler directly avoids waiting for the real timer.
    fenetre.Horloge->TimerHorlogeTimer();
    QApplication::processEvents();
    // The two panes of the upper row, each checked for its picture (neither left black).
    QWidget& zone = *fenetre.ZoneVoies;
    const QImage vue = zone.grab(QRect(0, 0, zone.width(), zone.height() / 2)).toImage();
    // Samples the middle row of the grabbed half. The value is the brightest of the three
    // channels, from 0 to 255, so black or nearly black fails.
    const auto peinte = [&vue](int x) { return vue.pixelColor(x, vue.height() / 2).value() > 20; };
    // In a view 800 wide the samples fall at x 100 and x 500, a quarter of the way into each of
    // two 400-pixel panes.
    const bool images = peinte(vue.width() / 8) && peinte(vue.width() * 5 / 8);
    if (!images)
        std::fprintf(stderr, "the faulty and the silent panes show no picture\n");
    // When a pane is black the save is skipped, so no misleading picture is written.
    const bool ok = images && vue.save(QString::fromStdString((dossier / "voie_defaut.png").string()));
    for (int voie = 0; voie < 2; ++voie)
        SousVerrouVoie(voie, [](FicheVoie& v) { v.CameraEnDefaut = v.FluxInterrompu = v.VoieActive = 0; });
    return ok;
}

} // namespace

bool CapturesPlacement(TLecteurPrincipale& fenetre, const fs::path& racine, const fs::path& dossier)
{
    // Set before both captures and left set afterwards. Each result goes into its own variable, so
    // the second capture runs even if the first one failed.
    Droits().AccesLibre = 1;
    const bool plan = CapturePlan(fenetre, racine, dossier);
    const bool defaut = CaptureDefaut(fenetre, racine, dossier);
    std::printf("%s plan_voie.png and voie_defaut.png\n", plan && defaut ? "wrote" : "could not write");
    return plan && defaut;
}
