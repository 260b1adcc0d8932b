// The labels of a plan's output and input on the plan's picture, as the screen check sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "support/gui_app.h"
#include "support/temp_folder.h"
#include "tests/support/verif_ecran/defauts_visibles.h"
#include "viewer/shell/voies/controles_plan.h"
#include "viewer/shell/voies/groupe_voie.h"

namespace {

QLabel* ModeleImage(QWidget& parent, int cote, QColor couleur)
{
    auto* l = new QLabel(&parent);
    QPixmap image(cote, cote);
    image.fill(couleur);
    l->setPixmap(image);
    l->hide();
    return l;
}

// The demo's plan: a beige floor plan with walls, two cameras, a toggled output and an input of
// "PERIPH 1", and two buttons, at the demo's places.
std::unique_ptr<FichePlan> PlanAuxControles()
{
    auto plan = std::make_unique<FichePlan>();
    plan->NombreIcones = 2;
    plan->IconeX[0] = 25, plan->IconeY[0] = 30;
    plan->IconeX[1] = 70, plan->IconeY[1] = 60;
    plan->NombreCommandes = 1;
    plan->CommandeX[0] = 45, plan->CommandeY[0] = 30;
    plan->Commandes[0].NumeroSortie = 1;
    plan->NombreIndicateurs = 1;
    plan->IndicateurX[0] = 45, plan->IndicateurY[0] = 55;
    plan->Indicateurs[0].NumeroEntree = 1;
    plan->NombreBoutons = 2;
    for (int k = 0; k < 2; ++k) {
        std::snprintf(plan->Boutons[k].TexteBouton, sizeof plan->Boutons[k].TexteBouton, "bouton%d.png", k);
        plan->BoutonX[k] = 80, plan->BoutonY[k] = 20 + 20 * k;
    }
    return plan;
}

QImage ImageDuPlan()
{
    QImage image(640, 400, QImage::Format_RGB32);
    image.fill(QColor(0xE8, 0xE4, 0xD8));
    QPainter p(&image);
    p.fillRect(20, 20, 600, 8, QColor(0x44, 0x44, 0x44));
    p.fillRect(322, 20, 8, 200, QColor(0x44, 0x44, 0x44)); // right of the output, as on the demo's plan
    p.fillRect(20, 210, 460, 8, QColor(0x44, 0x44, 0x44));
    return image;
}

// The pixels of the plan's walls in `zone`.
int Murs(const QImage& plan, const QRect& zone)
{
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            n += plan.valid(x, y) && plan.pixelColor(x, y).lightness() < 100;
    return n;
}

} // namespace

// In a small pane and a large one, on the viewer's light-on-dark look: each label stands beside
// its icon, on no control and no other label, and reads on the plan (in the large pane, off its
// walls).
TEST(ControlesPlanEcran, TheDeviceLabelsStandBesideTheirIconsAndReadOnThePlan)
{
    zr8::test::guiApp();
    zr8::test::TempFolder donnees;
    std::filesystem::create_directories(donnees / "BOUTONS");
    for (int k = 0; k < 2; ++k) {
        QImage bouton(36, 24, QImage::Format_RGB32);
        bouton.fill(k ? QColor(0xC0, 0x60, 0x30) : QColor(0x30, 0x60, 0xC0));
        ASSERT_TRUE(bouton.save(QString::fromStdString((donnees / "BOUTONS" / ("bouton" + std::to_string(k) + ".png")).string())));
    }
    const std::unique_ptr<FichePlan> plan = PlanAuxControles();
    for (const QSize taille : {QSize(245, 150), QSize(675, 365)}) {
        SCOPED_TRACE(std::to_string(taille.width()) + " x " + std::to_string(taille.height()));
        QWidget voie;
        voie.setObjectName("Panel1");
        QPalette sombre = voie.palette();
        sombre.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        sombre.setColor(QPalette::WindowText, Qt::white);
        voie.setPalette(sombre);
        voie.setAutoFillBackground(true);
        voie.resize(taille.width(), taille.height() + 20);
        auto* image = new TImageVoie(&voie);
        image->setObjectName("Image1");
        image->setGeometry(0, 20, taille.width(), taille.height());
        image->SetPicture(ImageDuPlan());
        const ModelesPlan modeles{ModeleImage(voie, 22, QColor(0x20, 0x70, 0xD0)), ModeleImage(voie, 16, Qt::red),
                                  ModeleImage(voie, 16, QColor(0x60, 0x60, 0x60)), ModeleImage(voie, 14, Qt::green),
                                  ModeleImage(voie, 14, QColor(0x30, 0x50, 0x30))};
        ControlesPlan controles(modeles, donnees.path());
        controles.NomEntreeSortie = [](int, int numero, int sens) {
            return "PERIPH 1 (" + std::string(sens ? "e" : "s") + std::to_string(numero) + ")";
        };
        controles.Cree(*plan, 0, *image, ComptesAffiches(*plan, true));
        voie.show();
        QApplication::processEvents();
        ASSERT_TRUE(controles.LibellesCommandes[0] && controles.LibellesIndicateurs[0]);
        EXPECT_EQ(controles.LibellesCommandes[0]->text(), "PERIPH 1 (s1)");
        EXPECT_EQ(controles.LibellesIndicateurs[0]->text(), "PERIPH 1 (e1)");
        std::string tout;
        for (const std::string& d : zr8::test::DefautsVisibles(voie))
            tout += d + "\n";
        EXPECT_TRUE(tout.empty()) << tout;
        // Beside: level with its icon, on its left or right.
        for (auto [icone, libelle] : {std::pair{controles.ImagesCommandes[0], controles.LibellesCommandes[0]},
                                      std::pair{controles.ImagesIndicateurs[0], controles.LibellesIndicateurs[0]}}) {
            const QRect i = icone->geometry(), l = libelle->geometry();
            EXPECT_FALSE(i.intersects(l));
            EXPECT_TRUE(image->geometry().contains(l)) << l.x() << "," << l.y() << " " << l.width() << "x" << l.height();
            if (taille.width() > 600) // room enough: no wall of the plan crosses the text
                EXPECT_EQ(Murs(image->ImageAffichee(), l.translated(-image->pos())), 0);
        }
    }
}
