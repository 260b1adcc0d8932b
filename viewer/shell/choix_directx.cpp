/*
 * Builds the dialog that asks whether to draw video through DirectX, and applies the answer. The
 * constructor sets built-in French texts first, then replaces those the language table knows.
 * Either answer changes the running settings at once through Choisit, but is written to disk only
 * when the box not to ask again is ticked.
 */
#include "viewer/shell/choix_directx.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/style_contours.h"
#include "platform/qt/texte_qt.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/fichiers_lecteur.h"
#include "viewer/base/langues.h"
#include "viewer/base/textes_lecteur.h"

namespace {

void PoseTexte(QWidget* controle, int numero)
{
    std::string texte;
    // An answer other than 0 leaves the control's present caption, so the constructor must set one
    // beforehand.
    if (TexteLangue(numero, texte) == 0)
        PoseTexteControle(*controle, zr8::versQString(texte));
}

void Choisit(bool directX, bool h264Seul)
{
    Visu().Mots.ModeDirectX = directX;
    Lecteur().DirectXH264Seul = h264Seul;
}

} // namespace

TDChoixDirectX::TDChoixDirectX(QWidget* parent) : QDialog(parent)
{
    setObjectName("DChoixDirectX");
    // Asked before any window took the look: its check box outline stands out all the same.
    zr8::InstalleStyleContours();
    setWindowTitle("Visualisateur");
    auto* colonne = new QVBoxLayout(this);
    // The form's own question, kept when the language table lacks texts 139 and 140.
    Label2 = new QLabel(zr8::versQString("Voulez-vous afficher la vid\xE9o avec l'acc\xE9l\xE9ration DirectX ?\n"
                                         "Ce choix peut \xEAtre chang\xE9 plus tard."),
                        this);
    FlagPlusLaQuestion = new QCheckBox("Ne plus me poser la question", this);
    FlagH264 = new QCheckBox("H264 uniquement", this);
    // Ticked and hidden, the box is out of the operator's reach, and BoutonOUIClick stores 1
    // unless other code unticks it.
    FlagH264->setChecked(true);
    FlagH264->hide();
    auto* boutons = new QHBoxLayout;
    BoutonOUI = new TQJBouton(this);
    BoutonOUI->SetCaption("OUI");
    BoutonNON = new TQJBouton(this);
    BoutonNON->SetCaption("NON");
    for (TQJBouton* b : {BoutonOUI, BoutonNON}) {
        b->setMinimumSize(80, 24);
        boutons->addWidget(b);
    }
    colonne->addWidget(Label2);
    colonne->addWidget(FlagPlusLaQuestion);
    colonne->addWidget(FlagH264);
    colonne->addLayout(boutons);
    std::string titre, ligne1, ligne2;
    if (TexteLangue(198, titre) == 0)
        setWindowTitle(zr8::versQString(titre));
    // Both lines must be found, otherwise the question could mix two languages; each is cut at 100
    // bytes.
    if (TexteLangue(139, ligne1) == 0 && TexteLangue(140, ligne2) == 0)
        Label2->setText(zr8::versQString(ligne1.substr(0, 100) + "\n" + ligne2.substr(0, 100)));
    PoseTexte(BoutonOUI, 141);
    PoseTexte(BoutonNON, 142);
    PoseTexte(FlagH264, 143);
    PoseTexte(FlagPlusLaQuestion, 144);
    BoutonOUI->OnClick = [this](QObject*) { BoutonOUIClick(); };
    BoutonNON->OnClick = [this](QObject*) { BoutonNONClick(); };
}

void TDChoixDirectX::BoutonOUIClick()
{
    Choisit(true, true);
    if (FlagPlusLaQuestion->isChecked())
        EcritChoixDirectX(Visu().Dossiers.DossierBase, FlagH264->isChecked() ? 1 : 2);
    accept();
}

void TDChoixDirectX::BoutonNONClick()
{
    Choisit(false, false);
    // Without the tick nothing is written and the answer lives in memory only.
    if (FlagPlusLaQuestion->isChecked())
        EcritChoixDirectX(Visu().Dossiers.DossierBase, 0);
    reject();
}
