/*
 * Lays down a recorded day of motion points and a drawn camera picture, then runs the zone search,
 * the activity map and a pane's zone search, and saves a picture of each. CapturesZones writes the
 * data first because the searches, started by calling the button handlers directly, need it in
 * place. The activity map is also checked for lit squares, so a map without motion counts as a
 * failure. The pane picture is put together from separately grabbed windows.
 */
#include "captures_zones.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTabWidget>
#include <cstdio>
#include <fstream>

#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/search/d_recherche_mag_zone.h"
#include "viewer/recordings/rectangle_zone.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/onglets/image_analyse.h"
#include "viewer/search/onglets/onglet_activite.h"
#include "viewer/search/onglets/onglet_zone.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

namespace {

// The camera's picture: a car park with a road across its lower part.
QImage Parking(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(QColor(70, 90, 70));
    QPainter p(&image);
    p.fillRect(0, hauteur * 5 / 8, largeur, hauteur / 4, QColor(110, 110, 110));
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.drawLine(0, hauteur * 3 / 4, largeur, hauteur * 3 / 4);
    for (int i = 0; i < 5; ++i)
        p.fillRect(largeur / 10 + i * largeur / 6, hauteur / 5, largeur / 12, hauteur / 6, QColor(40, 60, 150));
    return image;
}

// Cars along the road (640 x 480 analysis) from 9:00 to 11:55, people walking between the parked
// cars all morning and by the cars at noon.
void PointsMouvement(const fs::path& disques)
{
    for (int h = 9; h <= 12; ++h)
        for (int m = 0; m < 60; m += 5) {
            std::string lignes;
            for (int s = 5; s < 60; s += 10) {
                // The car moves 70 pixels every ten seconds and wraps at the right edge: at 9:00,
                // second 5 gives 540 + 35 = 575 and second 15 gives 645 % 640 = 5.
                const int x = (h * 60 + m + s * 7) % 640;
                const int allee = 40 + ((m / 5 + s / 10) % 6) * 107, pas = 60 + (h * 60 + m + s) * 13 % 260;
                const std::string pieton = std::to_string(allee) + ";" + std::to_string(pas) + ";";
                // A line holds the second, the number of points, the height and width, then an x;y
                // pair for each point; the count must follow the pairs written. At 9:00:05 it is
                // 5;4;480;640;575;330;615;340;15;350;40;125; with the walker last.
                if (h < 12)
                    lignes += std::to_string(s) + ";4;480;640;" + std::to_string(x) + ";330;" +
                              std::to_string((x + 40) % 640) + ";340;" + std::to_string((x + 80) % 640) + ";350;" +
                              pieton + "\r\n";
                else
                    lignes += std::to_string(s) + ";2;480;640;" + std::to_string(80 + x % 480) + ";140;" + pieton +
                              "\r\n";
            }
            char nom[64];
            std::snprintf(nom, sizeof nom, "%02d/14-12-2026-%02d-%02d.crd", h, h, m);
            const fs::path f = disques / "c/rec/CAM1/14-12-2026" / nom;
            fs::create_directories(f.parent_path());
            // Binary mode keeps the \r\n as written, and the temporary stream closes the file at
            // the end of the statement.
            std::ofstream(f, std::ios::binary) << lignes;
        }
}

// The activity map's squares lit by motion: the road and the walks between the cars, at least.
bool CarteEclairee(const OngletActivite& a)
{
    int eclaires = 0;
    for (int ligne = 0; ligne < CotesCarte; ++ligne)
        for (int colonne = 0; colonne < CotesCarte; ++colonne)
            if (QFrame* carre = a.Carre(ligne, colonne)) {
                const QImage vue = carre->grab().toImage();
                // Only the centre pixel is judged: a brightness above 20 out of 255 counts as lit,
                // and an empty grab does not.
                eclaires += !vue.isNull() && vue.pixelColor(vue.width() / 2, vue.height() / 2).value() > 20;
            }
    if (eclaires < 30)
        std::fprintf(stderr, "the activity map shows %d lit squares\n", eclaires);
    return eclaires >= 30;
}

// The zone dialog over a pane's picture (drawn with its window alpha) beside the zone search.
bool CaptureZoneVoie(const fs::path& fichier)
{
    const QImage pane = Parking(400, 300);
    const QRect cadre(40, 170, 300, 90);
    TDRectangle rectangle;
    rectangle.resize(cadre.size());
    rectangle.show();
    TDRechercheMagZone recherche;
    recherche.setWindowTitle("CAM1 : Recherche par zone");
    recherche.DateDebZone->setDate(QDate(2026, 12, 14));
    recherche.DateFinZone->setDate(QDate(2026, 12, 14));
    // The corners repeat cadre by hand, 40 + 300 = 340 and 170 + 90 = 260, followed by the pane's
    // 400 by 300, so a change to either rectangle must be made here too.
    recherche.Zone = [] { return ZoneVoie{0, 40, 170, 340, 260, 400, 300, true}; };
    SousVerrouVoie(0, [](FicheVoie& f) {
        std::snprintf(f.NomCamera, sizeof f.NomCamera, "CAM1");
        std::snprintf(f.RacineEnregistrement, sizeof f.RacineEnregistrement, "c:\\rec\\CAM1");
    });
    recherche.show();
    recherche.BoutonOKZoneClick();
    QApplication::processEvents();
    const QPixmap dialogue = recherche.grab();
    QImage image(pane.width() + 16 + dialogue.width(), std::max(pane.height(), dialogue.height()),
                 QImage::Format_RGB32);
    image.fill(QColor(40, 40, 40));
    QPainter p(&image);
    p.drawImage(0, 0, pane);
    p.drawPixmap(cadre.topLeft(), rectangle.grab()); // its own alpha per pixel
    p.drawPixmap(pane.width() + 16, 0, dialogue);
    p.end();
    rectangle.hide();
    recherche.hide();
    const bool ok = image.save(QString::fromStdString(fichier.string()));
    std::printf("%s %s\n", ok ? "wrote" : "could not write", fichier.filename().c_str());
    return ok;
}

} // namespace

bool CapturesZones(TDRechercheMagneto& dialogue, const fs::path& disques, const fs::path& donnees,
                   const fs::path& dossier)
{
    PointsMouvement(disques);
    Parking(352, 288).save(QString::fromStdString((donnees / "CAM1.bmp").string()));
    OngletZone& z = *dialogue.PageZone;
    dialogue.Onglet->setCurrentWidget(&z);
    z.DateDebZone->setDate(QDate(2026, 12, 14));
    z.DateFinZone->setDate(QDate(2026, 12, 14));
    z.ListeCameraZone->setCurrentIndex(0);
    // The road, dragged from its bottom right corner.
    z.ImageZoneMouseDown({316, 190});
    z.ImageZoneMouseMove({4, 150});
    z.ImageZoneMouseUp({4, 150});
    z.BoutonOKZoneClick();
    z.ListeResZone->setCurrentRow(2);
    bool reussi = zr8::test::SauveFenetreVerifiee(dialogue, dossier / "recherche-zone.png");

    OngletActivite& a = *dialogue.PageActivite;
    dialogue.Onglet->setCurrentWidget(&a);
    a.DateDebActivite->setDate(QDate(2026, 12, 14));
    a.DateFinActivite->setDate(QDate(2026, 12, 14));
    a.ListeCameraActivite->setCurrentIndex(0);
    a.ImageActivite->RemetImage(Parking(352, 288));
    a.BoutonOKActiviteClick();
    QApplication::processEvents();
    // The map is checked first, so activite.png is not written when too few squares are lit; an
    // earlier failure in reussi does not stop it.
    reussi = CarteEclairee(a) && zr8::test::SauveFenetreVerifiee(dialogue, dossier / "activite.png") && reussi;
    return CaptureZoneVoie(dossier / "zone-pane.png") && reussi;
}
