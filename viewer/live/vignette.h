#pragma once
// The thumbnail window, created hidden at start; the live side shows and fills it.
#include <QWidget>

class TVignette : public QWidget {
public:
    TVignette() { setObjectName("Vignette"); }
};
