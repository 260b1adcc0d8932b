// The known plate page's controls and their layout.
#include <QGridLayout>

#include "controls/places.h"
#include "zozivezo/pages/plaque/form_plaque.h"

namespace {

constexpr int LargeurBouton = 80, HauteurBouton = 25;

using zr8::Nomme;

QLabel* libelle(QWidget* parent, const char* nom, const char* texte)
{
    // The design texts are UTF-8 literals, so accents such as those of "Numéro" must be decoded as
    // UTF-8.
    return Nomme(new QLabel(QString::fromUtf8(texte), parent), nom);
}

TQJBouton* bouton(QWidget* parent, const char* nom, const char* texte)
{
    auto* b = Nomme(new TQJBouton(parent), nom);
    b->SetCaption(QString::fromUtf8(texte));
    b->resize(LargeurBouton, HauteurBouton);
    return b;
}

} // namespace

void TFormPlaque::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    auto* champs = new QGridLayout;
    LabelLibelle = libelle(contenu, "LabelLibelle", "Plaque d'immatriculation");
    EditLibelle = Nomme(new QLineEdit(contenu), "EditLibelle");
    Label1 = libelle(contenu, "Label1", "Numéro Wiegand");
    EditWiegand = Nomme(new QLineEdit(contenu), "EditWiegand");
    // Read-only stops typing, not setText, which is how ChargePage fills the number.
    EditWiegand->setReadOnly(true);
    BoutonEmettre = bouton(contenu, "BoutonEmettre", "Emettre");
    BoutonGenerer = bouton(contenu, "BoutonGenerer", "Générer");
    // Hidden and given no place in the grid, but it must exist: the constructor of the page copies
    // the button style to it.
    BoutonGenerer->hide();
    champs->addWidget(LabelLibelle, 0, 0);
    champs->addWidget(EditLibelle, 0, 1);
    champs->addWidget(Label1, 1, 0);
    champs->addWidget(EditWiegand, 1, 1);
    champs->addWidget(BoutonEmettre, 1, 2);
    // Column 3 has no control here; it takes the spare width so that the fields keep theirs.
    champs->setColumnStretch(3, 1);
    PlaceCameras(contenu, "Caméras susceptibles de reconnaître cette plaque d'immatriculation");
    DisposeCameras(contenu, champs);
    // textEdited fires for the user's typing only, so the setText in majusculesSaisies does not
    // call it again. The number needs textChanged, which also fires when the program sets the
    // text.
    connect(EditLibelle, &QLineEdit::textEdited, this, [this] { majusculesSaisies(); });
    connect(EditWiegand, &QLineEdit::textChanged, this, [this] { VerifieModifications(); });
    BoutonEmettre->OnClick = [this](QObject*) { BoutonEmettreClick(); };
}

void TFormPlaque::construitBoutons()
{
    PlaceBoutonsCameras([this] { AjouteCameras(); }, [this] { RetireCamera(); });
}
