#pragma once
// The DirectX question asked at start when no choice is stored: draw the panes through the
// video panels or not, and whether to ask again.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>

#include "controls/qjv_bouton.h"

class TDChoixDirectX : public QDialog {
public:
    explicit TDChoixDirectX(QWidget* parent = nullptr);

    QLabel* Label2;
    TQJBouton *BoutonOUI, *BoutonNON;
    QCheckBox *FlagPlusLaQuestion, *FlagH264;

    void BoutonOUIClick();
    void BoutonNONClick();
};
