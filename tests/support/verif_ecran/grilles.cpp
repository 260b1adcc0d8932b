// Grids that run past their frame: a control that paints its own cells and says where they lie
// (an invokable `QRect ZoneCellules()`), and a table whose cells the view cuts without a scroll
// bar to reach them.
#include <QAbstractScrollArea>
#include <QFrame>
#include <QHeaderView>
#include <QMetaObject>
#include <QScrollBar>
#include <QTableView>

#include "tests/support/verif_ecran/verifications.h"

namespace zr8::test {

namespace {

std::string TexteZone(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

void verifieCellulesPeintes(const QWidget& w, Defauts& defauts)
{
    if (w.metaObject()->indexOfMethod("ZoneCellules()") < 0)
        return;
    QRect zone;
    if (!QMetaObject::invokeMethod(const_cast<QWidget*>(&w), "ZoneCellules", Qt::DirectConnection,
                                   Q_RETURN_ARG(QRect, zone)))
        return;
    const QRect cadre = w.contentsRect();
    if (zone != cadre)
        defauts.push_back(Designation(w) + ": its cells cover " + TexteZone(zone) + ", not the inside of its frame " +
                          TexteZone(cadre));
}

// The cells of one direction end past the view's room while its bar cannot scroll to them.
void verifieCellulesTable(const QTableView& t, Defauts& defauts)
{
    const QWidget* vue = t.viewport();
    const struct {
        const QHeaderView* entete;
        const QScrollBar* barre;
        int place;
        const char* quoi;
    } sens[] = {{t.horizontalHeader(), t.horizontalScrollBar(), vue->width(), "columns"},
                {t.verticalHeader(), t.verticalScrollBar(), vue->height(), "rows"}};
    for (const auto& s : sens) {
        const int longueur = s.entete->length();
        if (longueur > s.place && !(s.barre->isVisible() && s.barre->maximum() > 0))
            defauts.push_back(Designation(t) + ": its " + s.quoi + " end at " + std::to_string(longueur) +
                              " px past its frame's " + std::to_string(s.place));
    }
}

} // namespace

void VerifieGrilles(const QWidget& w, Defauts& defauts)
{
    verifieCellulesPeintes(w, defauts);
    if (auto* t = qobject_cast<const QTableView*>(&w))
        verifieCellulesTable(*t, defauts);
}

} // namespace zr8::test
