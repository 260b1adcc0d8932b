#include "controls/fenetres_ecran.h"

#include "controls/polices.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMoveEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace zr8 {

namespace {

// Dialogs, tool windows and the secondary windows a window owns; a main window (no owner) places
// itself, across several screens too.
bool Concernee(const QWidget& w)
{
    const Qt::WindowType type = w.windowType();
    if (type != Qt::Dialog && type != Qt::Tool && !(type == Qt::Window && w.parentWidget()))
        return false;
    if (w.windowFlags().testFlag(Qt::FramelessWindowHint))
        return false;
    return !(w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// What the window manager's frame adds to the window: known once the window manager has framed
// it; until then, nothing.
QSize EpaisseursCadre(const QWidget& w) { return w.frameGeometry().size() - w.geometry().size(); }

// Gives the window `taille`, within the area with its frame, never below its own minimum.
void Dimensionne(QWidget& w, QSize taille, const QRect& zone)
{
    taille = taille.boundedTo(zone.size() - EpaisseursCadre(w)).expandedTo(w.minimumSize());
    if (taille != w.size())
        w.resize(taille);
}

// Grows the window to its size hint (never past the area, never below its own minimum).
void Agrandit(QWidget& w, const QRect& zone)
{
    QSize taille = w.size();
    if (const QSize voulue = w.sizeHint(); voulue.isValid())
        taille = taille.expandedTo(voulue.boundedTo(w.maximumSize()));
    Dimensionne(w, taille, zone);
}

// Qt's widget keeps the frame that the window manager had reported at the window's last move or
// resize; a frame the manager publishes after that (a tool window it frames where the window
// asked to be, without moving it) stays unknown to the widget while its window knows it. A move
// event at the window's own place makes the widget read the frame again. False while the window
// manager has not framed the window.
bool SynchroniseCadre(QWidget& w)
{
    QWindow* fenetre = w.windowHandle();
    if (!fenetre || fenetre->frameMargins().isNull())
        return false;
    if (w.frameGeometry() != fenetre->frameGeometry()) {
        QMoveEvent deplacement(fenetre->position(), fenetre->position());
        QCoreApplication::sendEvent(fenetre, &deplacement);
    }
    return w.frameGeometry() != w.geometry();
}

// Moves the window so that its frame, as far as it is known, lies inside the area.
void Replace(QWidget& w, const QRect& zone)
{
    const QSize tout = w.size() + EpaisseursCadre(w);
    const int x = std::clamp(w.x(), zone.left(), std::max(zone.left(), zone.right() + 1 - tout.width()));
    const int y = std::clamp(w.y(), zone.top(), std::max(zone.top(), zone.bottom() + 1 - tout.height()));
    if (x != w.x() || y != w.y())
        w.move(x, y);
}

QRect Zone(const QWidget& w) { return w.screen() ? w.screen()->availableGeometry() : QRect(); }

// Marks a shown window whose frame has still to be checked against the area.
const char* const CadreAVerifier = "zr8CadreAVerifier";

class Garde : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A window is exposed once the window manager has framed and mapped it.
        if (e->type() == QEvent::Expose && o->isWindowType()) {
            if (QWidget* w = QWidget::find(static_cast<QWindow*>(o)->winId()); w && w->property(CadreAVerifier).toBool())
                VerifieCadre(*w);
            return false;
        }
        if (e->type() != QEvent::Show || e->spontaneous() || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || !Concernee(*w))
            return false;
        if (const QRect zone = Zone(*w); zone.isValid()) {
            Agrandit(*w, zone);
            Replace(*w, zone);
            w->setProperty(CadreAVerifier, true);
        }
        return false;
    }

private:
    // Until the window manager has framed the window, its place is the client area's: a window
    // placed at the top of the area (by this rule or by its own code) would get its title bar
    // above it. Once the frame is known, the frame itself is put inside the area, once a show.
    static void VerifieCadre(QWidget& w)
    {
        if (!SynchroniseCadre(w))
            return;
        w.setProperty(CadreAVerifier, false);
        const QRect zone = Zone(w);
        if (!zone.isValid() || !Concernee(w))
            return;
        Dimensionne(w, w.size(), zone);
        Replace(w, zone);
    }
};

// The bar's icon, window buttons and edges beside the title, in pixels.
constexpr int MargeBarreTitre = 120;

// The title as the window manager's bar shows it: Qt adds " — " and the display name the program
// set (one that differs from the application name) unless the title already ends with it.
QString TitreAffiche(const QWidget& w)
{
    QString titre = w.windowTitle();
    const QString nom = QGuiApplication::applicationDisplayName();
    if (nom != QCoreApplication::applicationName() && !nom.isEmpty() && !titre.endsWith(nom))
        titre += (titre.isEmpty() ? QString() : QStringLiteral(" \u2014 ")) + nom;
    return titre;
}

} // namespace

int LargeurPourTitre(const QWidget& fenetre)
{
    const QString titre = TitreAffiche(fenetre);
    if (titre.isEmpty())
        return 0;
    QFont gras = fenetre.font();
    gras.setBold(true);
    const int largeur = QFontMetrics(gras).horizontalAdvance(titre) + MargeBarreTitre;
    const QScreen* ecran = fenetre.screen();
    return ecran ? std::min(largeur, ecran->availableGeometry().width()) : largeur;
}

void GardeFenetresDansEcran()
{
    // Once an application: an entry run again in the same process keeps the one rule.
    const QString nom = QStringLiteral("GardeFenetresDansEcran");
    auto* app = QCoreApplication::instance();
    if (!app || app->findChild<QObject*>(nom, Qt::FindDirectChildrenOnly))
        return;
    auto* garde = new Garde(app);
    garde->setObjectName(nom);
    app->installEventFilter(garde);
}

void PrepareEcranBureau()
{
    UnifiePolices();
    GardeFenetresDansEcran();
}

} // namespace zr8
