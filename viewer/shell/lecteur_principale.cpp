#include "viewer/shell/lecteur_principale.h"

TLecteurPrincipale::TLecteurPrincipale(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("LecteurPrincipale");
    setWindowTitle("Visualisateur");
}
