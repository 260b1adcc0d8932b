#pragma once
// The sliders of the analysis pages: a horizontal TQJSlide of step 1 over a drawn track, with
// its read-only edit that shows the position.
#include <QLineEdit>
#include <QString>

#include "controls/qj_slide.h"

struct CurseurAnalyse {
    TQJSlide* curseur;
    QLineEdit* edit;
};

// At (x, y) in `parent`: the 200-pixel slider (range min..max) and its edit on its right.
CurseurAnalyse CreeCurseurAnalyse(QWidget* parent, const QString& nom, int x, int y, int min, int max);

// The edit shows its slider's position, truncated.
void AfficheValeur(const CurseurAnalyse& c);
