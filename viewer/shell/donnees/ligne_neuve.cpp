/*
 * Shows a line in a list, selects it and sounds a signal; row `place` must already exist, as its
 * item is dereferenced unchecked.
 */
#include "viewer/shell/donnees/ligne_neuve.h"

#include <QApplication>
#include <QListWidget>

#include "platform/qt/texte_qt.h"

void MontreLigneNeuve(QListWidget& liste, int place, const std::string& ligne, const std::function<void()>& bip)
{
    liste.item(place)->setText(zr8::versQString(ligne));
    liste.setCurrentRow(place);
    if (bip)
        bip();
    else
        QApplication::beep();
}
