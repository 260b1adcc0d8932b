// Writes screenshots of the in-house controls (PNG) into the folder given as argument,
// rendered on Qt's offscreen platform.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <cstdio>

#include "controls/qj_calendar.h"
#include "controls/qj_panel.h"
#include "controls/qjv_bouton.h"

namespace {

// Renders the widget through grab(), which needs no visible window. A failed write is reported on
// stderr, and the false result travels up to the program's exit code.
bool enregistre(QWidget& controle, const QDir& dossier, const char* nom)
{
    const QString chemin = dossier.filePath(QString::fromLatin1(nom));
    if (controle.grab().save(chemin, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
    return false;
}

bool capturesBouton(const QDir& dossier)
{
    TQJBouton bouton;
    bouton.resize(130, 40);
    bouton.SetCaption(QStringLiteral("Ok"));
    bouton.SetColorOverFrom(0x996633);
    bouton.SetColorOverTo(0xFFCC99);
    // The results are joined with &=, so one image that cannot be written does not stop the next
    // ones.
    bool ok = enregistre(bouton, dossier, "bouton_normal.png");
    // No event loop runs in this program, so the mouse is simulated: sendEvent delivers each event
    // before it returns, and the button has handled it by the time of the next grab.
    QEnterEvent entree(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(&bouton, &entree);
    ok &= enregistre(bouton, dossier, "bouton_survol.png");
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bouton, &appui);
    ok &= enregistre(bouton, dossier, "bouton_appui.png");
    // The buttons argument is the state after the event: left held for the press, none for the
    // release. The release ends the click before the button is disabled for the last image.
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bouton, &relache);
    bouton.SetEnabled(false);
    ok &= enregistre(bouton, dossier, "bouton_desactive.png");
    return ok;
}

bool capturesPanneau(const QDir& dossier)
{
    // The parent lives on the stack and owns the panel, which in turn owns the label and the check
    // box, so none of them is deleted by hand.
    QWidget fond;
    fond.resize(240, 160);
    auto* panneau = new TQJPanel(&fond);
    panneau->setGeometry(0, 0, 240, 150);
    panneau->SetCaption(QStringLiteral("Détection"));
    panneau->SetCaptionGradientMode(gmAuto);
    panneau->SetCaptionGradientType(gtHorizontal);
    panneau->SetCaptionColorFrom(0x996633);
    // Must be off before SetRollMode: the rolled image is grabbed straight after it, and without
    // an event loop a timer-driven animation would not advance.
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

// A fixed day in place of the real date, so that the image does not change from one day to the
// next.
QDate quinzeMars2024() { return QDate(2024, 3, 15); }

bool captureCalendrier(const QDir& dossier)
{
    // A static setting, made before the calendar is constructed so that the calendar never needs
    // the real date.
    TQJCalendar::SetSourceDuJour(&quinzeMars2024);
    TQJCalendar calendrier;
    calendrier.resize(304, 192);
    calendrier.SetStartOfWeek(1);
    calendrier.SetColorDefault(clWhite);
    calendrier.SetColorHeader(clSilver);
    calendrier.SetColorToday(0x00A000);
    calendrier.SetColorJours(clBlue);
    calendrier.SetColorNuits(clRed);
    Police marque = calendrier.FontToday();
    marque.Color = clWhite;
    marque.Font.setBold(true);
    calendrier.SetFontToday(marque);
    // The marks are indexed by day of the month. Day 10 stands in both lists and is also the
    // selected day, so one cell shows the three together; day 15, the current day here, has no
    // mark.
    for (int jour : {1, 2, 3, 8, 9, 10, 11, 20, 21, 22, 29, 30, 31})
        calendrier.MarquesJours[jour] = 1;
    for (int jour : {4, 10, 12, 25})
        calendrier.MarquesNuits[jour] = 1;
    calendrier.SetDay(10);
    return enregistre(calendrier, dossier, "calendrier.png");
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt chooses its platform. A
    // value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDir dossier(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!dossier.exists() && !QDir().mkpath(dossier.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dossier.path()));
        return 1;
    }
    // The single & is deliberate in effect: unlike &&, it runs all three captures even when one
    // fails. Their order is unspecified, which does not matter as each builds its own widgets.
    const bool ok = capturesBouton(dossier) & capturesPanneau(dossier) & captureCalendrier(dossier);
    return ok ? 0 : 1;
}
