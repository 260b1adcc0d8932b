/*
 * Makes two plate pictures without a camera or a main window. The plate window is fed a fixed list
 * of readings against a simulated clock, so its times are the same at each run. The alarm is not
 * shown as a window: its rectangle, colour and opacity are painted over a drawn street scene.
 */
#include "captures_plaques.h"

#include <QLinearGradient>
#include <QPainter>
#include <cstdio>
#include <ctime>

#include "viewer/shell/donnees/alarme_plaque.h"
#include "viewer/shell/donnees/cmd_plaque.h"
#include "viewer/shell/voies/groupe_voie.h"

namespace fs = std::filesystem;

namespace {

bool Sauve(const QImage& image, const fs::path& dossier, const char* nom)
{
    const bool ok = image.save(QString::fromStdString((dossier / nom).string()));
    std::printf("%s %s\n", ok ? "wrote" : "could not write", nom);
    return ok;
}

// Readings a few seconds apart, a repeat among them dropped; the newest is selected.
bool CapturePlaques(const fs::path& dossier)
{
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so month 2 is March.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    // A negative value lets mktime work out whether summer time applies.
    t.tm_isdst = -1;
    // mktime gives seconds, while the window's clock is set here in milliseconds.
    int64_t maintenant = static_cast<int64_t>(std::mktime(&t)) * 1000;
    TCmdPlaque fenetre(1);
    // The clock reads the variable by reference, so moving it forward in the loop moves the
    // window's time. The variable is declared before the window and outlives it.
    fenetre.Horloge = [&] { return maintenant; };
    // An empty function keeps the run silent.
    fenetre.Bip = [] {};
    // The six readings fall 0, 3, 6, 9, 12 and 15 seconds after the start; the second repeats the
    // first 3 seconds later.
    for (const char* lecture : {"A8123CD", "A8123CD", "GH4Q5KL", "XAB972ZT", "FR128QQ", "EE5S1TT"}) {
        fenetre.AjouteLecturePlaque(lecture);
        maintenant += 3000;
    }
    return zr8::test::SauveFenetreVerifiee(fenetre, dossier / "plaques.png");
}

// A street scene of 800 x 620 with a pane title bar, a car and its plate.
QImage ImageExemple()
{
    QImage image(800, 620, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient ciel(0, 0, 0, 300);
    ciel.setColorAt(0, QColor(120, 150, 190));
    ciel.setColorAt(1, QColor(200, 210, 220));
    p.fillRect(0, 0, 800, 300, ciel);
    p.fillRect(0, 300, 800, 320, QColor(70, 72, 75));
    p.fillRect(0, 0, 800, 20, QColor(0, 0, 128));
    p.setPen(Qt::white);
    p.drawText(QRect(4, 0, 400, 20), Qt::AlignVCenter, "Quai");
    p.setPen(QColor(230, 230, 230));
    for (int x = 0; x < 800; x += 120)
        p.fillRect(x, 560, 60, 8, QColor(230, 230, 230));
    p.setBrush(QColor(40, 60, 110));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(200, 220, 400, 200, 30, 30);
    p.setBrush(QColor(150, 180, 210));
    p.drawRoundedRect(250, 240, 300, 70, 12, 12);
    p.setBrush(Qt::black);
    p.drawEllipse(220, 390, 80, 80);
    p.drawEllipse(500, 390, 80, 80);
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 2));
    // The plate is centred on the car: 310 plus half of 180 is 400, the middle of a body running
    // from 200 to 600.
    p.drawRect(310, 350, 180, 36);
    QFont police("Sans");
    police.setPixelSize(26);
    police.setBold(true);
    p.setFont(police);
    p.drawText(QRect(310, 350, 180, 36), Qt::AlignCenter, "AB-123-CD");
    return image;
}

// The alarm window laid over the picture as the screen shows it: its colour at its opacity.
bool CaptureAlarme(const fs::path& dossier)
{
    QImage image = ImageExemple();
    TDAlarmePlaque alarme;
    const ZonePlaque zone{35, 48, 3, 4};
    // The result can be empty, in which case there is nothing to paint and the capture fails.
    const auto rectangle = RectangleAlarmePlaque(QRect(0, 0, image.width(), image.height()), HauteurTitreVoie + 2, zone);
    if (!rectangle)
        return false;
    QPainter p(&image);
    p.setOpacity(alarme.windowOpacity());
    p.fillRect(*rectangle, alarme.palette().color(QPalette::Window));
    p.end();
    return Sauve(image, dossier, "alarme_plaque.png");
}

} // namespace

bool CapturesPlaques(const fs::path& dossier)
{
    // Runs first and keeps its result, so a failure here does not stop the alarm picture from
    // being made.
    const bool plaques = CapturePlaques(dossier);
    return CaptureAlarme(dossier) && plaques;
}
