/*
 * Lays a red, see-through window over the plate region of pane 0. PlaceAlarmePlaque takes a copy
 * of the pane's settings, RectangleAlarmePlaque turns the region's percentages into screen pixels,
 * and the window is moved there and shown. A double click on the label "L1" goes through an event
 * filter to L1DblClick, which places a visible alarm again.
 */
#include "viewer/shell/donnees/alarme_plaque.h"

#include <QCloseEvent>
#include <QEvent>

#include "viewer/panes/verrou_voie.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/lecteur_principale.h"
#include "libs/recordings/plaques.h"

namespace {

constexpr int DureeVisibleMs = 1500;
// 100 / 255 gives an opacity of about 0.39, which leaves the picture readable underneath.
constexpr int Opacite = 100; // of 255
constexpr int DecalageHaut = 42;

struct LecturePlaquesVoie {
    bool Active = false;
    ZonePlaque Zone{};
};

// Copies the flag and the region together under pane 0's lock, so the two agree and the window
// work is done with the lock released.
LecturePlaquesVoie LectureVoieZero()
{
    LecturePlaquesVoie l;
    SousVerrouVoie(0, [&](FicheVoie& v) {
        l.Active = v.LecturePlaques != 0;
        for (std::size_t i = 0; i < l.Zone.size(); ++i)
            l.Zone[i] = v.ZonePlaques[i];
    });
    return l;
}

// Belongs to the alarm it refers to, so it is deleted with it and Qt then drops it from the label.
// The event is passed on after use, so the label still gets its double click.
class FiltreL1 : public QObject {
public:
    FiltreL1(TLecteurPrincipale& form, TDAlarmePlaque& alarme) : QObject(&alarme), form_(form), alarme_(alarme) {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::MouseButtonDblClick)
            L1DblClick(form_, &alarme_);
        return QObject::eventFilter(objet, evenement);
    }

private:
    TLecteurPrincipale& form_;
    TDAlarmePlaque& alarme_;
};

} // namespace

TDAlarmePlaque::TDAlarmePlaque()
{
    setObjectName("DAlarmePlaque");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAutoFillBackground(true);
    QPalette rouge = palette();
    rouge.setColor(QPalette::Window, Qt::red);
    setPalette(rouge);
    setWindowOpacity(Opacite / 255.0);
    resize(488, 281);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    for (QLabel* l : {Label1, Label2, Label3})
        l->hide();
    TimerVisible = new QTimer(this);
    TimerVisible->setSingleShot(true);
    TimerVisible->setInterval(DureeVisibleMs);
    connect(TimerVisible, &QTimer::timeout, this, [this] { TimerVisibleTimer(); });
}

void TDAlarmePlaque::TimerVisibleTimer()
{
    TimerVisible->stop();
    hide();
}

// Refuses the close request; the window leaves the screen only by being hidden, and the object
// stays usable.
void TDAlarmePlaque::closeEvent(QCloseEvent* evenement)
{
    evenement->ignore();
}

std::optional<QRect> RectangleAlarmePlaque(const QRect& image, int titre, const ZonePlaque& zone)
{
    const int largeur = image.width(), hauteur = image.height() - titre;
    if (largeur <= 0 || hauteur <= 0)
        return std::nullopt;
    // Multiplies before dividing, as the integer division would otherwise lose the percentage.
    // With an 800 x 620 picture at (0, 0), a title of 20 and a region starting at 10 and 50, the
    // left is 80 and the top 42 + 600 * 50 / 100 = 342.
    return QRect(image.left() + largeur * zone[0] / 100, image.top() + DecalageHaut + hauteur * zone[1] / 100,
                 TailleReduite(largeur, zone[2]), TailleReduite(hauteur, zone[3]));
}

void PlaceAlarmePlaque(TLecteurPrincipale& form, TDAlarmePlaque* alarme)
{
    if (!alarme)
        return;
    const LecturePlaquesVoie lecture = LectureVoieZero();
    if (!lecture.Active)
        return;
    const QLabel* titre = form.findChild<QLabel*>("Titre1");
    // The alarm is a top-level window, so its geometry must be in screen coordinates.
    const QRect image(form.ZoneVoies->mapToGlobal(QPoint(0, 0)), form.ZoneVoies->size());
    // Without a usable rectangle the alarm keeps its former geometry but is still shown.
    if (const auto rectangle = RectangleAlarmePlaque(image, titre ? titre->height() : HauteurTitreVoie, lecture.Zone))
        alarme->setGeometry(*rectangle);
    alarme->show();
}

void L1DblClick(TLecteurPrincipale& form, TDAlarmePlaque* alarme)
{
    if (!alarme || !LectureVoieZero().Active)
        return;
    if (alarme->isVisible())
        PlaceAlarmePlaque(form, alarme);
    else
        alarme->hide();
}

// Does nothing when the label is absent. Each call adds a filter, so one call per alarm is enough.
void BrancheL1DblClick(TLecteurPrincipale& form, TDAlarmePlaque& alarme)
{
    if (QLabel* l1 = form.findChild<QLabel*>("L1"))
        l1->installEventFilter(new FiltreL1(form, alarme));
}
