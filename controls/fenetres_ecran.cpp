#include "controls/fenetres_ecran.h"

#include "controls/polices.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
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

// Grows the window to its size hint (never past the area, never below its own minimum), then
// moves it so that its frame, as far as it is known, lies inside the area.
void Ajuste(QWidget& w)
{
    const QScreen* ecran = w.screen();
    if (!ecran)
        return;
    const QRect zone = ecran->availableGeometry();
    // The window manager's frame: known once the window has been shown; until then, none.
    const QSize cadre = w.frameGeometry().size() - w.geometry().size();
    const QSize place = zone.size() - cadre;
    QSize taille = w.size();
    if (const QSize voulue = w.sizeHint(); voulue.isValid())
        taille = taille.expandedTo(voulue.boundedTo(w.maximumSize()));
    taille = taille.boundedTo(place).expandedTo(w.minimumSize());
    if (taille != w.size())
        w.resize(taille);
    const QSize tout = taille + cadre;
    const int x = std::clamp(w.x(), zone.left(), std::max(zone.left(), zone.right() + 1 - tout.width()));
    const int y = std::clamp(w.y(), zone.top(), std::max(zone.top(), zone.bottom() + 1 - tout.height()));
    if (x != w.x() || y != w.y())
        w.move(x, y);
}

class Garde : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && !e->spontaneous() && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && Concernee(*w))
                Ajuste(*w);
        }
        return false;
    }
};

} // namespace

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
