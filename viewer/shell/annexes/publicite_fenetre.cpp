/*
 * Shows the advertising picture over the whole screen. A timer started by the constructor reads
 * the settings once into the shared Publicite(); MajPublicite then applies the show/hide rule to
 * them at each call.
 */
#include <QPixmap>
#include <QVBoxLayout>

#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/shell/annexes/publicite.h"

TPublicite::TPublicite(int delaiInitMs) : FormeAnnexe("Publicite")
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowState(Qt::WindowMaximized);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);
    (new QVBoxLayout(this))->addWidget(Image1);
    layout()->setContentsMargins(0, 0, 0, 0);
    TimerInit = new QTimer(this);
    TimerInit->setInterval(delaiInitMs);
    connect(TimerInit, &QTimer::timeout, this, [this] { TimerInitTimer(); });
    TimerInit->start();
}

void TPublicite::TimerInitTimer()
{
    // A QTimer repeats until it is stopped, so this makes the reading happen once.
    TimerInit->stop();
    // The picture reaches the label inside the callback, so a failed load leaves the durations at
    // 0 and MajPublicite never shows the window.
    Publicite() = LitPublicite(Visu().Dossiers.DossierPub, [this](const std::filesystem::path& image) {
        QPixmap picture;
        if (!picture.load(QString::fromStdString(image.string())))
            return false;
        Image1->setPixmap(picture);
        return true;
    });
}

void MajPublicite(QWidget* publicite, int64_t maintenant)
{
    if (!publicite)
        return;
    EtatModes& modes = Modes();
    const auto visible = BasculePublicite(Lecteur().ModeLive != 0, publicite->isVisible(), maintenant,
                                          modes.DerniereBasculePublicite, Publicite());
    // This tests whether there is a change at all; the new state is *visible.
    if (!visible)
        return;
    if (*visible)
        publicite->showMaximized();
    else
        publicite->hide();
    // Stamped only on a change, so the next duration counts from this switch.
    modes.DerniereBasculePublicite = maintenant;
}
