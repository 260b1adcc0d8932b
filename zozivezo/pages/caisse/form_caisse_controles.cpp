// The cash register page's controls and their layout.
#include <QGridLayout>

#include "controls/places.h"
#include "zozivezo/pages/caisse/form_caisse.h"
#include "zozivezo/pages/recorder/spin_fleches.h"

namespace {

using zr8::Nomme;

// The widget gets `parent` as its Qt owner, so the pointer kept in the page must not be deleted by
// hand.
QLabel* libelle(QWidget* parent, const char* nom, const char* texte)
{
    return Nomme(new QLabel(QString::fromUtf8(texte), parent), nom);
}

} // namespace

// Makes every control under `contenu`, puts the fields in a grid and hands the rest to the camera
// frame. PlaceCameras has to come before DisposeCameras, which lays out the caption and panel it
// creates.
void TFormCaisse::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    auto* champs = new QGridLayout;
    LabelNumero = libelle(contenu, "LabelNumero", "Code caisse");
    SpinNumero = Nomme(new SpinFleches(contenu), "SpinNumero");
    LabelLibelle = libelle(contenu, "LabelLibelle", "Libellé");
    EditLibelle = Nomme(new QLineEdit(contenu), "EditLibelle");
    LabelAdresseIp = libelle(contenu, "LabelAdresseIp", "Adresse IP");
    EditAdresseIp = Nomme(new QLineEdit(contenu), "EditAdresseIp");
    LabelModele = libelle(contenu, "LabelModele", "Modèle");
    LstModeles = Nomme(new QComboBox(contenu), "LstModeles");
    // ItemModeleCaisse pads its lines to 100 characters; with this policy the box is sized for 20
    // instead of for its longest item.
    LstModeles->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    LstModeles->setMinimumContentsLength(20);
    cbFlagOuverture = Nomme(new QCheckBox(QString::fromUtf8("Ouverture automatique"), contenu), "cbFlagOuverture");
    const std::pair<QLabel*, QWidget*> rangees[] = {
        {LabelNumero, SpinNumero}, {LabelLibelle, EditLibelle}, {LabelAdresseIp, EditAdresseIp},
        {LabelModele, LstModeles}, {nullptr, cbFlagOuverture}};
    int ligne = 0;
    // A null caption leaves column 0 empty: the opening tick sits alone in row 4, aligned with the
    // fields above it.
    for (const auto& [legende, controle] : rangees) {
        if (legende)
            champs->addWidget(legende, ligne, 0);
        champs->addWidget(controle, ligne++, 1);
    }
    // Column 2 holds nothing and takes the spare width, so the fields are not stretched across the
    // page.
    champs->setColumnStretch(2, 1);
    PlaceCameras(contenu, "Caméras");
    LabelNotaBene = libelle(contenu, "LabelNotaBene", "Une caméra ne peut être associée à plus de 5 caisses différentes");
    DisposeCameras(contenu, champs, LabelNotaBene);
    // Adding the first item to an empty QComboBox also changes its current index, so
    // LstModelesChange can run while the list is being filled.
    connect(LstModeles, &QComboBox::currentIndexChanged, this, [this] { LstModelesChange(); });
}

void TFormCaisse::construitBoutons()
{
    PlaceBoutonsCameras([this] { AjouteCameras(); }, [this] { RetireCamera(); });
}
