/*
 * Composes pictures of two window pairs, the keypad and the measures, as they look over video.
 * Each capture links a text window and a background window through `Partenaire`, feeds the text
 * window from a file in the data folder, then hands the pair to a common step that shows both,
 * grabs them and blends them onto a painted scene. The blending is done on images, so it does not
 * rely on the screen's own transparency.
 */
#include "captures_claviers.h"

#include <QApplication>
#include <QPainter>
#include <cstdio>

#include "tests/support/temp_folder.h"
#include "viewer/panes/table_voies.h"
#include "viewer/shell/donnees/d_claviers.h"
#include "viewer/shell/donnees/d_mesures.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace fs = std::filesystem;

namespace {

// About 47 %: a white background pixel over a picture level of 100 comes out near 173.
constexpr double OpaciteFond = 120.0 / 255.0; // the main window's overlay opacity at start
const QPoint Place(40, 40);

// A corridor with a door, as a camera over an access-control point would see it.
QImage SceneCapturesClaviers()
{
    QImage image(640, 400, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient mur(0, 0, 640, 0);
    mur.setColorAt(0, QColor(170, 165, 150));
    mur.setColorAt(1, QColor(215, 210, 195));
    p.fillRect(image.rect(), mur);
    p.fillRect(0, 300, 640, 100, QColor(110, 105, 95));
    p.fillRect(380, 90, 140, 210, QColor(120, 80, 50));
    p.fillRect(530, 170, 24, 36, QColor(60, 60, 70));
    p.setBrush(QColor(40, 160, 60));
    p.drawEllipse(538, 178, 8, 8);
    return image;
}

// The picture with the pair over it at `Place`.
QImage Superpose(FenetrePaire& texte, FenetrePaire& fond)
{
    QImage image = SceneCapturesClaviers();
    QPainter p(&image);
    p.setOpacity(OpaciteFond);
    p.drawImage(Place, fond.grab().toImage());
    p.setOpacity(1.0);
    // With 32 bits and alpha, a pixel can be read as a QRgb and set to 0 to become fully
    // transparent.
    QImage dessus = texte.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Only the colour bytes are compared with the key, and exactly: a pixel one level off stays
    // visible.
    const QRgb cle = texte.Cle().rgb();
    for (int y = 0; y < dessus.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(dessus.scanLine(y));
        for (int x = 0; x < dessus.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == (cle & 0xFFFFFF))
                ligne[x] = 0;
    }
    p.drawImage(Place, dessus);
    return image;
}

bool EcritCapturesClaviers(FenetrePaire& texte, FenetrePaire& fond, const fs::path& dossier, const char* nom)
{
    // The start-up step is called directly instead of waiting for its timer.
    for (FenetrePaire* f : {&texte, &fond}) {
        f->show();
        f->TimerInitTimer();
    }
    QApplication::processEvents();
    const bool ok = Superpose(texte, fond).save(QString::fromStdString((dossier / nom).string()));
    std::printf("%s %s\n", ok ? "wrote" : "could not write", nom);
    texte.hide();
    fond.hide();
    return ok;
}

bool CaptureClavier(const fs::path& dossier)
{
    TDClaviers texte(1), fond(17);
    texte.Partenaire = &fond;
    fond.Partenaire = &texte;
    texte.NomAcces = "Porte A";
    texte.Maintenant = [] { return std::time_t{1797242405}; };
    texte.show();
    zr8::test::writeFile(Visu().Dossiers.DossierDonnees / "clavier.tmp", "CLAVIER;Porte A;Code 1234;Ouverte;\r\n");
    texte.LitFichierClavier(false);
    return EcritCapturesClaviers(texte, fond, dossier, "clavier.png");
}

bool CaptureMesures(const fs::path& dossier)
{
    {
        // Pane 0 gets camera 5, the number used in the file name and lines below. The guard ends
        // with its block, so it is not held while the file is read.
        GardeSectionUnitaire garde(0);
        TableVoies[0].NumeroCamera = 5;
    }
    TDMesures texte(1), fond(17);
    texte.Partenaire = &fond;
    fond.Partenaire = &texte;
    // The literal is closed after \xB0 because the C that follows would otherwise be taken as
    // another hexadecimal digit of the escape.
    const char* lignes[] = {"ZR8_MESURES;5;1;Temp\xE9rature    21,5 \xB0" "C;", "ZR8_MESURES;5;2;Humidit\xE9       48 %;",
                            "ZR8_MESURES;5;3;Compteur       1 254;"};
    // The three lines pass through the same file, so each is read before the next is written.
    for (const char* ligne : lignes) {
        zr8::test::writeFile(Visu().Dossiers.DossierDonnees / "mesures_5.tmp", std::string(ligne) + "\r\n");
        texte.LitFichierMesures(false, 0);
    }
    {
        GardeSectionUnitaire garde(0);
        TableVoies[0].NumeroCamera = -1;
    }
    return EcritCapturesClaviers(texte, fond, dossier, "mesures.png");
}

} // namespace

bool CapturesClaviers(const fs::path& dossier)
{
    const bool clavier = CaptureClavier(dossier);
    return CaptureMesures(dossier) && clavier;
}
