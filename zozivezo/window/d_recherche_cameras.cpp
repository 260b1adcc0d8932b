#include "zozivezo/window/d_recherche_cameras.h"

#include <QPushButton>
#include <QVBoxLayout>

TDRechercheCameras::TDRechercheCameras(QWidget* owner) : QDialog(owner)
{
    setObjectName("DRechercheCameras");
    setWindowTitle(QStringLiteral("Recherche de caméras"));
    CameraChoisie = 0;
    auto* colonne = new QVBoxLayout(this);
    ButtonFermer = new QPushButton(QStringLiteral("Fermer"), this);
    ButtonFermer->setObjectName("ButtonFermer");
    colonne->addWidget(ButtonFermer);
    connect(ButtonFermer, &QPushButton::clicked, this, &QDialog::reject);
}
