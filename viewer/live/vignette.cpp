/*
 * Shows the thumbnail and turns a mouse drag on it into a drop message on the bus. FormCreate
 * sizes and fills the window, then a short timer hides it; bus messages handled by
 * ApplicationEvents1Message later refresh or hide it. Mouse events on the child widgets come
 * through eventFilter, which passes press, move and release to SourisBas, SourisDeplace and
 * SourisHaut. While the shared flag VignetteActive is 0, the mouse neither moves nor drops the
 * window. GlisserVignette is set from press to release and also holds back refreshes.
 */
#include "viewer/live/vignette.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "platform/bus/bus.h"
#include "platform/clock.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/vignette_partagee.h"

namespace {

constexpr int LargeurVignette = 120, HauteurVignette = 90;
constexpr int DelaiMasquageMs = 10;

} // namespace

TVignette::TVignette(zr8::bus::Bus* bus, zr8::Clock* horloge, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), bus_(bus),
      horloge_(horloge ? horloge : &zr8::clock())
{
    setObjectName("Vignette");
    setWindowTitle("Vignette");
    setStyleSheet("TVignette { background: white; }");
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(3);
    Panel1 = panel;
    auto* cadre = new QVBoxLayout(this);
    cadre->setContentsMargins(0, 0, 0, 0);
    cadre->addWidget(Panel1);
    auto* dedans = new QVBoxLayout(Panel1);
    dedans->setContentsMargins(3, 3, 3, 3);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);
    Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored); // the picture never sizes the window
    LabelPasImage = new QLabel("Pas de vignette", Panel1);
    LabelPasImage->setObjectName("LabelPasImage");
    LabelPasImage->setWordWrap(true);
    LabelPasImage->setAlignment(Qt::AlignCenter);
    LabelPasImage->setStyleSheet("font-weight: bold; background: transparent;");
    dedans->addWidget(Image1);
    dedans->addWidget(LabelPasImage);
    // The panel and its labels cover the window, so a press lands on one of them; filtering all
    // three makes the whole surface a drag handle.
    for (QWidget* w : {Panel1, static_cast<QWidget*>(Image1), static_cast<QWidget*>(LabelPasImage)})
        w->installEventFilter(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TVignette::FormCreate()
{
    setFixedSize(LargeurVignette, HauteurVignette);
    GlisserVignette = 0;
    Live().VignetteActive = 1;
    AfficheVignette();
    Timer1->start(DelaiMasquageMs);
}

// Ends the activation begun by FormCreate: with the flag at 0, SourisBas ignores presses until the
// flag is set again.
void TVignette::Timer1Timer()
{
    Timer1->stop();
    hide();
    Live().VignetteActive = 0;
}

void TVignette::closeEvent(QCloseEvent* evenement)
{
    // Closing does not go through the paths that hide the window, so the shared flag has to be
    // cleared here as well.
    Live().VignetteActive = 0;
    QWidget::closeEvent(evenement);
}

void TVignette::ApplicationEvents1Message(uint32_t id, uint32_t wParam, uint32_t)
{
    const IdsMessages& ids = Visu().Messages;
    if (id == ids[MessageZr8::FIN_DE_VIGNETTE]) {
        if (isVisible())
            hide();
        Live().VignetteActive = 0;
        return;
    }
    if (id != ids[MessageZr8::NEW_VIGNETTE])
        return;
    // Stored before the drag and pacing tests, so that the next AfficheVignette reads the right
    // source even when this refresh is skipped.
    Vignette().VignetteFichier = wParam != 0 ? 1 : 0;
    // AfficheVignette moves the window to the shared position, which would pull it away from the
    // pointer in the middle of a drag.
    if (GlisserVignette)
        return;
    const int64_t maintenant = horloge_->nowMs();
    // With the last refresh at 1000 ms, a message at 1150 is skipped and one at 1200 is shown; a
    // skipped refresh is not queued. The second test refreshes at once when the clock has gone
    // back, instead of waiting for it to catch up.
    if (maintenant - dernierRafraichissement_ >= IntervalleRafraichissementVignetteMs ||
        maintenant < dernierRafraichissement_)
        AfficheVignette();
}

void TVignette::AfficheVignette()
{
    dernierRafraichissement_ = horloge_->nowMs();
    const EtatVignette& v = Vignette();
    move(v.VignetteGauche, v.VignetteHaut);
    if (v.TailleVignette() > 0) {
        LabelPasImage->hide();
        Image1->show();
        QImage image;
        const bool lue = v.VignetteFichier ? image.load(QString::fromLocal8Bit(v.CheminVignette.c_str()))
                                           : image.loadFromData(v.ImageVignette.data(),
                                                                static_cast<int>(v.ImageVignette.size()), "BMP");
        // A picture that fails to decode leaves the previous one on the label.
        if (lue) {
            bitmapVignette_ = std::move(image);
            Image1->setPixmap(QPixmap::fromImage(bitmapVignette_));
        }
    } else {
        LabelPasImage->show();
        Image1->hide();
    }
    TableVoies[VoieApercu].Remise.Efface();
}

bool TVignette::eventFilter(QObject* objet, QEvent* evenement)
{
    const auto* souris = dynamic_cast<QMouseEvent*>(evenement);
    if (!souris)
        return QWidget::eventFilter(objet, evenement);
    // Screen coordinates are needed because local ones shift as the window moves under the
    // pointer.
    const QPoint global = souris->globalPosition().toPoint();
    switch (evenement->type()) {
    case QEvent::MouseButtonPress:
        SourisBas(global);
        return true;
    case QEvent::MouseMove:
        SourisDeplace(global);
        return true;
    case QEvent::MouseButtonRelease:
        SourisHaut(global);
        return true;
    default:
        return QWidget::eventFilter(objet, evenement);
    }
}

void TVignette::SourisBas(QPoint global)
{
    if (!Live().VignetteActive)
        return;
    depart_ = global;
    GlisserVignette = 1;
}

void TVignette::SourisDeplace(QPoint global)
{
    if (!Live().VignetteActive || !GlisserVignette)
        return;
    // Pressed at (500, 300) and moved to (510, 296), the window shifts by (10, -4); depart_ then
    // takes the new point, so the next move adds only its own step.
    move(pos() + (global - depart_));
    depart_ = global;
}

// The drop names the pointer's screen point at the release: the camera lands in the pane the
// operator released it over, wherever in the thumbnail it was held.
void TVignette::SourisHaut(QPoint global)
{
    // Cleared before the active test, so that a release after deactivation still ends the drag.
    GlisserVignette = 0;
    if (!Live().VignetteActive)
        return;
    // A negative coordinate wraps in the cast: -5 travels as 4294967291, and the cast to int32_t
    // in DeposeSurVoie gives -5 back.
    if (bus_)
        bus_->post(Visu().Messages[MessageZr8::LACHE_VIGNETTE], static_cast<uint32_t>(global.x()),
                   static_cast<uint32_t>(global.y()));
    hide();
    Live().VignetteActive = 0;
}
