// Writes screenshots of the in-house controls (PNG) into the folder given as argument,
// rendered on Qt's offscreen platform.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <cstdio>

#include "controls/polices.h"
#include "controls/qj_calendar.h"
#include "controls/qj_panel.h"
#include "controls/qj_pot.h"
#include "controls/qj_slide.h"
#include "controls/qjv_bouton.h"
#include "controls/style_contours.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace {

// Drawn off screen: a window shown on the screen would take the pointer's hover.
bool enregistre(QWidget& controle, const QDir& dossier, const char* nom)
{
    // The attribute goes on the top-level window, since the control passed here may be a child, as
    // the panel in capturesPanneau is. It must be set before the window is shown to have an
    // effect.
    controle.window()->setAttribute(Qt::WA_DontShowOnScreen);
    return zr8::test::SauveFenetreVerifiee(controle, dossier.filePath(QString::fromLatin1(nom)).toStdString());
}

// One button goes through its states in turn, so each picture depends on the events sent before
// it. Results are gathered with &= so that a failed picture does not keep the later ones from
// being taken.
bool capturesBouton(const QDir& dossier)
{
    TQJBouton bouton;
    bouton.resize(130, 40);
    bouton.SetCaption(QStringLiteral("Ok"));
    bouton.SetColorOverFrom(0x996633);
    bouton.SetColorOverTo(0xFFCC99);
    bool ok = enregistre(bouton, dossier, "bouton_normal.png");
    // sendEvent delivers at once, without an event loop, so the button has handled the event
    // before the next picture is taken.
    QEnterEvent entree(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(&bouton, &entree);
    ok &= enregistre(bouton, dossier, "bouton_survol.png");
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bouton, &appui);
    ok &= enregistre(bouton, dossier, "bouton_appui.png");
    // The last two button arguments are the button that changed and those still held afterwards:
    // the press has the left one in both, the release has none held.
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bouton, &relache);
    bouton.SetEnabled(false);
    ok &= enregistre(bouton, dossier, "bouton_desactive.png");
    return ok;
}

bool capturesPanneau(const QDir& dossier)
{
    // The backdrop owns the panel, which owns the label and the check box, so all of them go when
    // this function returns.
    QWidget fond;
    fond.resize(240, 160);
    auto* panneau = new TQJPanel(&fond);
    panneau->setGeometry(0, 0, 240, 150);
    panneau->SetCaption(QStringLiteral("Détection"));
    panneau->SetCaptionGradientMode(gmAuto);
    panneau->SetCaptionGradientType(gtHorizontal);
    panneau->SetCaptionColorFrom(0x996633);
    // Nothing in this function waits between the change of roll mode and its picture, so the
    // animation is turned off beforehand.
    panneau->SetAnimate(false);
    auto* etiquette = new QLabel(QStringLiteral("Sensibilité"), panneau);
    etiquette->move(16, 45);
    etiquette->adjustSize();
    auto* caseACocher = new QCheckBox(QStringLiteral("Son en temps réel"), panneau);
    caseACocher->move(16, 75);
    caseACocher->adjustSize();
    bool ok = enregistre(*panneau, dossier, "panneau_deroule.png");
    panneau->SetRollMode(rmRoll);
    ok &= enregistre(*panneau, dossier, "panneau_enroule.png");
    return ok;
}

// A fixed day keeps the calendar's picture the same whatever the date of the run.
QDate quinzeMars2024() { return QDate(2024, 3, 15); }

bool captureCalendrier(const QDir& dossier)
{
    // The setter is static, so the source is set for the class and not for one calendar. It is in
    // place before the calendar is built, and it is not put back afterwards.
    TQJCalendar::SetSourceDuJour(&quinzeMars2024);
    TQJCalendar calendrier;
    calendrier.resize(304, 192);
    calendrier.SetStartOfWeek(1);
    calendrier.SetColorDefault(clWhite);
    calendrier.SetColorHeader(clSilver);
    calendrier.SetColorToday(0x00A000);
    calendrier.SetColorJours(clBlue);
    calendrier.SetColorNuits(clRed);
    // This is a copy: the changes reach the calendar only through SetFontToday.
    Police marque = calendrier.FontToday();
    marque.Color = clWhite;
    marque.Font.setBold(true);
    calendrier.SetFontToday(marque);
    // The indexes are days of the month, up to 31. Day 10 is the only one in both lists, which
    // shows a day carrying both marks, and day 15, the fixed today, is in neither.
    for (int jour : {1, 2, 3, 8, 9, 10, 11, 20, 21, 22, 29, 30, 31})
        calendrier.MarquesJours[jour] = 1;
    for (int jour : {4, 10, 12, 25})
        calendrier.MarquesNuits[jour] = 1;
    calendrier.SetDay(10);
    return enregistre(calendrier, dossier, "calendrier.png");
}

// Magenta is the pictures' transparent colour: their bottom-left pixel keeps it.
constexpr QRgb Transparent = 0xFFFF00FF;

// A thumb: a rounded blue block with a light grip line across the track.
QImage imageCurseur(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(Transparent);
    QPainter p(&image);
    // Smoothing would blend the outline with the magenta behind it, and such mixed pixels would no
    // longer equal the transparent colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x20, 0x40, 0x70));
    p.setBrush(QColor(0x40, 0x70, 0xB0));
    // The pen's outline adds one pixel to the right and the bottom, hence the sizes less one: a 12
    // x 24 thumb is drawn on columns 0 to 11 and rows 0 to 23.
    p.drawRoundedRect(0, 0, largeur - 1, hauteur - 1, 3, 3);
    p.setPen(QColor(0xD0, 0xE0, 0xF0));
    // The grip crosses the thumb's shorter side: 12 x 24 gives a vertical line at x = 6 from y = 3
    // to 20, 24 x 12 a horizontal one at y = 6.
    if (largeur < hauteur)
        p.drawLine(largeur / 2, 3, largeur / 2, hauteur - 4);
    else
        p.drawLine(3, hauteur / 2, largeur - 4, hauteur / 2);
    return image;
}

// A knob: a grey dial with a mark every 30 degrees.
QImage imagePotentiometre(int cote)
{
    QImage image(cote, cote, QImage::Format_ARGB32);
    image.fill(Transparent);
    QPainter p(&image);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setBrush(QColor(0x70, 0x70, 0x70));
    p.drawEllipse(2, 2, cote - 5, cote - 5);
    p.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 2));
    // With the origin at the centre, each rotation turns about the dial's middle. For a side of 80
    // the marks run from 36 to 32 pixels out, the first straight up, and 12 steps of 30 degrees
    // close the circle.
    p.translate(cote / 2.0, cote / 2.0);
    for (int i = 0; i < 12; ++i) {
        p.drawLine(0, -(cote / 2 - 4), 0, -(cote / 2 - 8));
        p.rotate(30);
    }
    return image;
}

// The track behind a slider: a grey panel with a sunken groove along the slider's axis.
class FondPiste : public QWidget {
public:
    FondPiste(QSize taille, QRect rainure) : FRainure(rainure) { resize(taille); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xE8, 0xE8, 0xE8));
        p.fillRect(FRainure, QColor(0x90, 0x90, 0x90));
        p.setPen(QColor(0x50, 0x50, 0x50));
        // The dark top and left edges make the groove look sunken. They lie inside its rectangle,
        // so they are drawn after the fill, which would cover them.
        p.drawLine(FRainure.topLeft(), FRainure.topRight());
        p.drawLine(FRainure.topLeft(), FRainure.bottomLeft());
    }

private:
    QRect FRainure;
};

bool capturesGlissieres(const QDir& dossier)
{
    // Groove and slider share the same centre line: the groove covers y = 18 to 22 and the slider
    // 8 to 32, both centred on 20. The vertical pair does the same in x.
    FondPiste horizontal(QSize(200, 40), QRect(10, 18, 180, 4));
    auto* h = new TQJSlide(&horizontal);
    h->SetKind(sbHorizontal);
    h->setGeometry(10, 8, 180, 24);
    h->SetThumb(imageCurseur(12, 24));
    h->SetPosition(35);
    bool ok = enregistre(horizontal, dossier, "glissiere_horizontale.png");

    FondPiste vertical(QSize(40, 200), QRect(18, 10, 4, 180));
    // No SetKind here: this slider relies on the kind that a new TQJSlide has.
    auto* v = new TQJSlide(&vertical);
    v->setGeometry(8, 10, 24, 180);
    v->SetThumb(imageCurseur(24, 12));
    v->SetPosition(70);
    ok &= enregistre(vertical, dossier, "glissiere_verticale.png");
    return ok;
}

bool capturePotentiometre(const QDir& dossier)
{
    QWidget fond;
    fond.resize(100, 100);
    fond.setAutoFillBackground(true);
    // A palette built from one colour uses it for the window background too. It is the grey that
    // FondPiste paints.
    fond.setPalette(QPalette(QColor(0xE8, 0xE8, 0xE8)));
    auto* pot = new TQJPot(&fond);
    pot->move(10, 10);
    pot->SetBouton(imagePotentiometre(80));
    pot->SetPosition(120);
    pot->SetColorLine1(0x202020);
    return enregistre(fond, dossier, "potentiometre.png");
}

} // namespace

int main(int argc, char** argv)
{
    // QApplication picks its platform when it is constructed, so the variable has to be set before
    // that. A value already given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    zr8::UnifiePolices();
    // The style every program showing these controls installs.
    zr8::InstalleStyleContours();
    // The programs speak French by default: so do the calendar's day names.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QDir dossier(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!dossier.exists() && !QDir().mkpath(dossier.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dossier.path()));
        return 1;
    }
    // Unlike &&, & runs every group even after a failure. It does not fix their order, so no group
    // may rely on what another has done.
    const bool ok = capturesBouton(dossier) & capturesPanneau(dossier) & captureCalendrier(dossier) &
                    capturesGlissieres(dossier) & capturePotentiometre(dossier);
    return ok ? 0 : 1;
}
