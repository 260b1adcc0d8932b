/*
 * Prepares drawn portraits and a recognition file on disk, then has the face window read them and
 * saves its picture. The drives root, the JPEG files and recoface.tmp are all in place before the
 * window is asked to read. ZR8_DRIVES stays changed for the rest of the process.
 */
#include "captures_visages.h"

#include <QPainter>
#include <cstdlib>

#include "tests/support/temp_folder.h"
#include "viewer/shell/donnees/d_recoface.h"
#include "viewer/base/etat_visualisateur.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

namespace {

// A drawn head and shoulders on a plain background, as a face engine's snapshot.
QImage Visage(QColor fond, QColor cheveux)
{
    QImage image(240, 300, QImage::Format_RGB32);
    image.fill(fond);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 90));
    // The ellipse runs from y 220 to 380, past the picture's 300 rows, so only the shoulders'
    // curve shows.
    p.drawEllipse(QRect(20, 220, 200, 160));
    p.setBrush(QColor(226, 190, 160));
    p.drawEllipse(QRect(70, 60, 100, 130));
    p.setBrush(cheveux);
    // Qt counts angles in sixteenths of a degree: 0 to 180 * 16 keeps the upper half, y 50 to 95,
    // clear of the eyes at 110.
    p.drawChord(QRect(66, 50, 108, 90), 0, 180 * 16);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QRect(96, 110, 10, 8));
    p.drawEllipse(QRect(134, 110, 10, 8));
    p.setPen(QPen(QColor(150, 80, 70), 3));
    p.drawArc(QRect(104, 140, 32, 18), 200 * 16, 140 * 16);
    return image;
}

} // namespace

bool CaptureRecoFace(const fs::path& racine, const fs::path& dossier)
{
    const fs::path drives = racine / "drives";
    setenv("ZR8_DRIVES", drives.c_str(), 1);
    fs::create_directories(drives / "c" / "visages");
    struct Exemple {
        const char *nom, *fichier;
        QColor fond, cheveux;
    };
    std::string remis;
    for (const Exemple& e : {Exemple{"Martin", "martin_09-12-44.jpg", QColor(200, 210, 220), QColor(70, 50, 30)},
                             Exemple{"Leroy", "leroy_11-30-05.jpg", QColor(220, 215, 200), QColor(20, 20, 20)},
                             Exemple{"Dubois", "dubois_14-07-02.jpg", QColor(205, 220, 205), QColor(150, 110, 60)}}) {
        Visage(e.fond, e.cheveux).save(QString::fromStdString((drives / "c" / "visages" / e.fichier).string()), "JPG");
        // The path is the drive-letter form of the file just saved: drives/c/visages/x is written
        // c:\visages\x.
        remis += std::string("ZR8_RECOFACE;CAM1;97;") + e.nom + ";c:\\visages\\" + e.fichier + "\r\n";
    }
    zr8::test::writeFile(Visu().Dossiers.DossierDonnees / "recoface.tmp", remis);
    TD_RecoFace fenetre;
    fenetre.Bip = [] {};
    fenetre.LitFichierRecoFace();
    fenetre.AffichePhotoVisage();
    return zr8::test::SauveFenetreVerifiee(fenetre, dossier / "reconnaissance_faciale.png");
}
