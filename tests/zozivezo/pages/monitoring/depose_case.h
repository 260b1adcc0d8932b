#pragma once
// A pane of the monitoring page dropped on another as Qt's drag delivers it: the drag's entry,
// then the drop when the target accepted the entry.
#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>

#include "zozivezo/pages/monitoring/case_mosaique.h"

namespace zr8::test {

// False when the target refused the pane.
inline bool DeposeCase(int tagSource, CaseMosaique& cible)
{
    QMimeData donnees;
    donnees.setData(CaseMosaique::TypeGlisser, QByteArray::number(tagSource));
    QDragEnterEvent entree(QPoint(5, 5), Qt::MoveAction, &donnees, Qt::LeftButton, {});
    QApplication::sendEvent(&cible, &entree);
    if (!entree.isAccepted())
        return false;
    QDropEvent depot(QPointF(5, 5), Qt::MoveAction, &donnees, Qt::LeftButton, {});
    QApplication::sendEvent(&cible, &depot);
    return true;
}

} // namespace zr8::test
