/*
 * Assembles a page's camera block: PlaceCameras makes the caption, panel and grid, DisposeCameras
 * stacks them with the page's fields, and PlaceBoutonsCameras ties two buttons to the page's
 * actions. PlaceCameras must run first, since cameras_ and the widget pointers are null until
 * then.
 */
#include "zozivezo/pages/cameras/fiche_cameras.h"

#include <QVBoxLayout>

#include "controls/places.h"
#include "zozivezo/pages/frame/boutons_panneau.h"

void FicheCameras::PlaceCameras(QWidget* contenu, const char* legende)
{
    LabelCameras = zr8::Nomme(new QLabel(QString::fromUtf8(legende), contenu), "LabelCameras");
    PanelCams = zr8::Nomme(new TPanel(contenu), "PanelCams");
    cameras_ = std::make_unique<GrilleCameras>(PanelCams, this);
    GridCams = cameras_->GridCams;
    cameras_->TestModifications = [this] { VerifieModifications(); };
    (new QVBoxLayout(PanelCams))->addWidget(GridCams);
}

void FicheCameras::DisposeCameras(QWidget* contenu, QLayout* champs, QWidget* note)
{
    auto* disposition = new QVBoxLayout(contenu);
    disposition->addLayout(champs);
    disposition->addWidget(LabelCameras);
    disposition->addWidget(PanelCams, 1);
    if (note)
        disposition->addWidget(note);
    PlaceContenu(contenu);
}

void FicheCameras::PlaceBoutonsCameras(std::function<void()> ajoute, std::function<void()> retire)
{
    PlaceBoutonsPanneau(PanelBoutons, {
        {&ButtonSelect, "ButtonSelect", "Ajout Cam"},
        {&ButtonSuppr, "ButtonSuppr", "Suppr. Cam"},
    });
    // PlaceBoutonsPanneau receives the addresses of both pointers and fills them, so handlers can
    // be attached only after it.
    ButtonSelect->OnClick = [ajoute = std::move(ajoute)](QObject*) { ajoute(); };
    ButtonSuppr->OnClick = [retire = std::move(retire)](QObject*) { retire(); };
}
