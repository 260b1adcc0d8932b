#include "captures_comparaison.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "libs/codec/photo_jpeg.h"
#include "platform/qt/fil_principal_qt.h"
#include "services/recorder/fixtures_minutes.h"
#include "tests/support/temp_folder.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/comparaison/d_comparer.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/comparaison/th_comparer.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

namespace {

constexpr int LargeurComparaison = 320, HauteurComparaison = 240, Images = 50;
const char* const Date = "14-12-2026";

// A street scene; a car crosses it from one picture to the next, at the camera's own pace.
QImage SceneComparaison(int index, int decalage)
{
    QImage image(LargeurComparaison, HauteurComparaison, QImage::Format_RGB888);
    QPainter p(&image);
    QLinearGradient ciel(0, 0, 0, HauteurComparaison);
    ciel.setColorAt(0, QColor(90, 140, 200));
    ciel.setColorAt(1, QColor(210, 225, 240));
    p.fillRect(image.rect(), ciel);
    p.fillRect(0, HauteurComparaison * 2 / 3, LargeurComparaison, HauteurComparaison / 3, QColor(90, 95, 85));
    p.fillRect(40 + decalage, 60, 70, 100, QColor(150, 120, 90));
    p.fillRect(220 - decalage, 90, 60, 70, QColor(120, 130, 150));
    p.fillRect((index * 6 + decalage * 3) % LargeurComparaison, 170, 50, 22, QColor(190, 40, 40));
    return image;
}

bool EcritFlux(const fs::path& fichier, int decalage)
{
    std::string octets;
    for (int i = 0; i < Images; ++i) {
        const QImage q = SceneComparaison(i, decalage);
        ImageRvb image{LargeurComparaison, HauteurComparaison, {}};
        for (int y = 0; y < HauteurComparaison; ++y)
            image.pixels.insert(image.pixels.end(), q.constScanLine(y), q.constScanLine(y) + LargeurComparaison * 3);
        const auto jpeg = EncodeJpeg(image);
        if (!jpeg)
            return false;
        octets.append(jpeg->begin(), jpeg->end());
    }
    zr8::test::writeFile(fichier, octets);
    return true;
}

bool PrepareCameras(const fs::path& racine)
{
    NombreCameras = 0;
    int decalage = 0;
    for (const char* nom : {"ENTREE", "PARKING"}) {
        FicheCamera& c = TableCameras[static_cast<std::size_t>(NombreCameras++)];
        c = FicheCamera{};
        std::snprintf(c.NomCamera, sizeof c.NomCamera, "%s", nom);
        std::snprintf(c.RacineEnregistrement, sizeof c.RacineEnregistrement, "c:\\rec\\%s", nom);
        c.CodecEnregistre = 1;
        DescriptionFixture f;
        f.racine = c.RacineEnregistrement;
        f.codec = CodecFlux::Mjpeg;
        f.flux = racine / (std::string(nom) + ".mjpeg");
        f.date = Date;
        f.heure = 10;
        f.imagesSeconde = 10;
        f.minutes = *LitMinutesFixture("F,F");
        std::string erreur;
        if (!EcritFlux(f.flux, decalage) || !EcritFixture(f, racine / "drives", erreur))
            return false;
        decalage += 30;
    }
    return true;
}

void Attend(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// "Zoom" on the enlarged film as a user works it: the pointer on the top left corner of the brown
// house, a click to hold the zoom there, and a right click beside the house to put the zoom panel
// next to it (the panel otherwise stands over the picture's top left corner, away from what it
// enlarges, and reads as a stray piece of picture).
void Loupe(TDComparer& dialogue)
{
    ControlesJoueur& c = dialogue.J(1);
    dialogue.BoutonLoupeClick(1);
    const auto point = [&](int x, int y) {
        return QPoint(x * c.Image->width() / LargeurComparaison, y * c.Image->height() / HauteurComparaison);
    };
    c.Image->OnMouseMove(point(40, 60));
    c.Image->OnClick();
    c.Image->OnMouseDown(Qt::RightButton, point(125, 20));
    dialogue.TimerAfficheZoomTimer();
}

} // namespace

bool CapturesComparaison(const fs::path& dossier, const fs::path& racine)
{
    setenv("ZR8_DRIVES", (racine / "drives").c_str(), 1);
    if (!PrepareCameras(racine))
        return false;
    zr8::installeExecutionFilPrincipalQt();
    FixePositionMagneto({.DateMagneto = Date, .Heure = 10, .Minute = 0, .Seconde = 20});
    bool ok = true;
    {
        TDComparer dialogue;
        // Drawn off screen, so that the offscreen platform's small screen does not bound it.
        dialogue.setAttribute(Qt::WA_DontShowOnScreen);
        dialogue.setWindowState(Qt::WindowNoState);
        dialogue.resize(1280, 720);
        dialogue.show();
        dialogue.J(2).ComboChoix->setCurrentIndex(1);
        std::unique_ptr<Th_Comparer> joueurs[] = {std::make_unique<Th_Comparer>(false, 0),
                                                   std::make_unique<Th_Comparer>(false, 1)};
        Attend(1500);
        dialogue.BoutonSuperposerClick(2);
        dialogue.BoutonPlayCClick();
        Attend(1500);
        dialogue.BoutonStopCClick();
        Attend(300);
        ok = zr8::test::SauveFenetreVerifiee(dialogue, dossier / "comparaison.png");
        dialogue.BoutonSuperposerClick(2);
        dialogue.BasculeVue(1);
        Loupe(dialogue);
        Attend(300);
        ok = zr8::test::SauveFenetreVerifiee(dialogue, dossier / "comparaison-agrandie.png") && ok;
        dialogue.close();
        for (auto& j : joueurs)
            j->Terminate();
    }
    NombreCameras = 0;
    unsetenv("ZR8_DRIVES");
    return ok;
}
