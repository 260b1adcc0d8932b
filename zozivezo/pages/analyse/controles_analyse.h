#pragma once
// Small builders of the analysis pages' controls: a label at its form position,
// a Windows-1252 text, and the colour of region or door i.
#include <QColor>
#include <QLabel>
#include <QRect>
#include <QString>

#include "controls/places.h"
#include "controls/tcolor.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/donnees_pages.h"

namespace analyse {

inline QString texte(const char* cp1252) { return zr8::versQString(zr8::ansi(cp1252)); }

inline QColor couleurRegion(int i) { return zr8::versQColor(CouleursZones[std::size_t(i)]); }

using zr8::Place;

inline QLabel* libelle(QWidget* parent, const char* nom, const QString& texte, QRect geometrie)
{
    auto* l = Place<QLabel>(parent, nom, geometrie);
    l->setText(texte);
    return l;
}

} // namespace analyse
