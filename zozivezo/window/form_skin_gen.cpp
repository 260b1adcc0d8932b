/*
 * Edits the colours and title texture of the program's skin on a private copy, Copie, and shows
 * the result on sample widgets. Mouse releases on the samples and on the colour squares all reach
 * one event filter, which finds in cibles_ either a square's index or the texture mark and opens
 * the matching dialog. Each accepted choice goes into Copie first, and the preview is then redrawn
 * from it. The shared Skin() is read once at creation and written only on "Valider", so "Annuler"
 * has nothing to undo. Squares, colours and targets share the order of CarresSkin.
 */
#include "zozivezo/window/form_skin_gen.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>
#include <filesystem>

#include "controls/contraste.h"
#include "controls/qjv_bouton.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/skin/formulaire_standard.h"
#include "zozivezo/skin/panneau.h"
#include "libs/store/chemin_programme.h"
#include "libs/store/etat_programme.h"

namespace fs = std::filesystem;

namespace {

constexpr int TextureLargeur = 468, TextureHauteur = 38;
// Negative, so it can't collide with a square's index, which starts at 0.
constexpr int CibleTexture = -1;

QLabel* libelle(QWidget* parent, const char* nom, const char* design)
{
    auto* l = new QLabel(QString::fromUtf8(design), parent);
    l->setObjectName(nom);
    return l;
}

TPanel* panneau(QWidget* parent, const char* nom)
{
    auto* p = new TPanel(parent);
    p->setObjectName(nom);
    return p;
}

QLineEdit* champ(QWidget* parent, const char* nom)
{
    auto* e = new QLineEdit(QStringLiteral("Zone de saisie"), parent);
    e->setObjectName(nom);
    return e;
}

TQJBouton* bouton(QWidget* parent, const char* nom, const char* design, QSize taille)
{
    auto* b = new TQJBouton(parent);
    b->setObjectName(nom);
    b->SetCaption(QString::fromUtf8(design));
    b->setFixedSize(taille);
    return b;
}

// Changes the text colour alone: the palette is copied, altered and set back, so the widget's
// other colours stay as they were.
void couleurTexte(QWidget* w, TColor couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, zr8::versQColor(couleur));
    w->setPalette(p);
}

// The two member pointers choose which of the button's fonts is recoloured (normal, hover or
// disabled). The getter returns a const reference, so the font is copied, and its other attributes
// go back unchanged through the setter.
void couleurPolice(TQJBouton* b, TColor couleur, const Police& (TQJBouton::*lit)() const,
                   void (TQJBouton::*fixe)(const Police&))
{
    Police police = (b->*lit)();
    police.Color = couleur;
    (b->*fixe)(police);
}

// Position of a named square in CarresSkin. An unknown name gives 0, the first square, with no
// error, so a square renamed in the table must be renamed in the shortcuts of construitApercu too.
std::size_t index(const char* nomCarre)
{
    for (std::size_t i = 0; i < CarresSkin.size(); ++i)
        if (std::string_view(CarresSkin[i].Nom) == nomCarre)
            return i;
    return 0;
}

} // namespace

// The widgets must exist before FormCreate, which paints the squares and the preview through their
// pointers.
TFormSkinGen::TFormSkinGen(QWidget* owner) : QDialog(owner)
{
    construit();
    FormCreate();
}

// Counterpart of MarqueFicheOuverte in FormCreate: the entry for this dialog is withdrawn however
// it ends.
TFormSkinGen::~TFormSkinGen() { MarqueFicheFermee(ClasseFiche::TFormSkinGen, this); }

void TFormSkinGen::construit()
{
    setObjectName("FormSkinGen");
    setWindowTitle(QString::fromUtf8("Générateur de Skin"));
    auto* colonnes = new QHBoxLayout;
    colonnes->addWidget(construitApercu());
    colonnes->addWidget(construitCarres());
    auto* boutons = new QHBoxLayout;
    BtnReset = bouton(this, "BtnReset", "Couleurs Usine", QSize(130, 25));
    ButtonOk = bouton(this, "ButtonOk", "Valider", QSize(100, 25));
    ButtonCancel = bouton(this, "ButtonCancel", "Annuler", QSize(100, 25));
    boutons->addWidget(BtnReset);
    boutons->addStretch();
    boutons->addWidget(ButtonOk);
    boutons->addWidget(ButtonCancel);
    BtnReset->OnClick = [this](QObject*) { BtnResetClick(); };
    ButtonOk->OnClick = [this](QObject*) { ButtonOkClick(); };
    ButtonCancel->OnClick = [this](QObject*) { ButtonCancelClick(); };
    // The two inner layouts are created without a parent; adding them to this one, which belongs
    // to the dialog, gives them their owner.
    auto* page = new QVBoxLayout(this);
    page->addLayout(colonnes);
    page->addLayout(boutons);
}

QWidget* TFormSkinGen::construitApercu()
{
    auto* apercu = new QWidget(this);
    auto* v = new QVBoxLayout(apercu);
    v->addWidget(libelle(apercu, "LabelGrandTitre2", "Grand titre"));
    auto* bande = new QHBoxLayout;
    ImageTitre = new QLabel(apercu);
    ImageTitre->setObjectName("ImageTitre");
    ImageTitre->setFixedSize(TextureLargeur, TextureHauteur);
    // The picture is stretched to the fixed size of the strip, so an image of any dimensions fills
    // it.
    ImageTitre->setScaledContents(true);
    // A child of the strip and in no layout: it lies over the picture at a fixed position.
    LabelGrandTitre3 = libelle(ImageTitre, "LabelGrandTitre3", "ZR8");
    LabelGrandTitre3->move(12, 8);
    BtnSelRep = bouton(apercu, "BtnSelRep", "...", QSize(30, 25));
    BtnSelRep->OnClick = [this](QObject*) { BtnSelRepClick(); };
    bande->addWidget(ImageTitre);
    bande->addWidget(BtnSelRep);
    bande->addStretch();
    v->addLayout(bande);

    v->addWidget(libelle(apercu, "LabelFiche", "Fiche"));
    PanelBordure = panneau(apercu, "PanelBordure");
    PanelFiche = panneau(PanelBordure, "PanelFiche");
    (new QVBoxLayout(PanelBordure))->addWidget(PanelFiche);
    auto* fiche = new QGridLayout(PanelFiche);
    PanelTitre = panneau(PanelFiche, "PanelTitre");
    LabelForm = libelle(PanelTitre, "LabelForm", "Titre de la fiche");
    (new QHBoxLayout(PanelTitre))->addWidget(LabelForm);
    fiche->addWidget(PanelTitre, 0, 0, 1, 2);
    LabelField1 = libelle(PanelFiche, "LabelField1", "Champ 1");
    EditChamp1 = champ(PanelFiche, "EditChamp1");
    fiche->addWidget(LabelField1, 1, 0);
    fiche->addWidget(EditChamp1, 1, 1);
    PanelGroupe = panneau(PanelFiche, "PanelGroupe");
    auto* groupe = new QGridLayout(PanelGroupe);
    LabelFieldGroup = libelle(PanelGroupe, "LabelFieldGroup", "Groupes de zones de champs");
    LabelField2 = libelle(PanelGroupe, "LabelField2", "Champ 2");
    EditChamp2 = champ(PanelGroupe, "EditChamp2");
    LabelField3 = libelle(PanelGroupe, "LabelField3", "Champ 3");
    EditChamp3 = champ(PanelGroupe, "EditChamp3");
    groupe->addWidget(LabelFieldGroup, 0, 0, 1, 2);
    groupe->addWidget(LabelField2, 1, 0);
    groupe->addWidget(EditChamp2, 1, 1);
    groupe->addWidget(LabelField3, 2, 0);
    groupe->addWidget(EditChamp3, 2, 1);
    fiche->addWidget(PanelGroupe, 2, 0, 1, 2);
    BtnTest = bouton(PanelFiche, "BtnTest", "Test Clic !", QSize(100, 25));
    fiche->addWidget(BtnTest, 3, 1, Qt::AlignRight);
    v->addWidget(PanelBordure);

    v->addWidget(libelle(apercu, "LabelButtonsStaticSamples", "Exemples de boutons"));
    PanelEchantillons = panneau(apercu, "PanelEchantillons");
    auto* echantillons = new QHBoxLayout(PanelEchantillons);
    QJBoutonNormal = bouton(PanelEchantillons, "QJBoutonNormal", "Normal", QSize(100, 25));
    QJBoutonOver = bouton(PanelEchantillons, "QJBoutonOver", "Survolé", QSize(100, 25));
    QJBoutonDisabled = bouton(PanelEchantillons, "QJBoutonDisabled", "Grisé", QSize(100, 25));
    for (TQJBouton* b : {QJBoutonNormal, QJBoutonOver, QJBoutonDisabled})
        echantillons->addWidget(b);
    QJBoutonDisabled->SetEnabled(false);
    // Disabling the whole panel keeps mouse and keyboard from the three samples, so each goes on
    // showing the one state it stands for.
    PanelEchantillons->setEnabled(false);
    v->addWidget(PanelEchantillons);
    v->addStretch();

    // Mouse up on a preview element edits its colour; a click on the strip, the texture.
    const std::pair<QWidget*, const char*> raccourcis[] = {
        {PanelBordure, "ShapeColorBordure"}, {PanelFiche, "ShapeColorFond"},       {LabelField1, "ShapeColorFond"},
        {EditChamp1, "ShapeColorFond"},      {LabelForm, "ShapeColorTitreFont"},   {PanelTitre, "ShapeColorTitreFond"},
        {PanelGroupe, "ShapePanel"},         {LabelFieldGroup, "ShapePanel"},      {LabelField2, "ShapePanel"},
        {EditChamp2, "ShapePanel"},          {EditChamp3, "ShapePanel"},           {LabelField3, "ShapePanel"},
        {LabelGrandTitre3, "ShapeTitleFontColor"},
    };
    // Elements that overlap have their own entries: a release on LabelForm edits the title's text
    // colour, while one on the PanelTitre band around it edits the title's background. Captions
    // and fields lead to the colour of the surface they sit on. BtnTest is left out, so it still
    // reacts as a button.
    for (const auto& [w, carre] : raccourcis) {
        cibles_[w] = int(index(carre));
        w->installEventFilter(this);
    }
    cibles_[ImageTitre] = CibleTexture;
    ImageTitre->installEventFilter(this);
    return apercu;
}

QWidget* TFormSkinGen::construitCarres()
{
    auto* carres = new QWidget(this);
    auto* grille = new QGridLayout(carres);
    grille->addWidget(libelle(carres, "LabelButtons", "Couleurs"), 0, 0, 1, 2);
    // The index i ties everything together: Carres[i], Copie.Couleurs[i] and the target in cibles_
    // all mean entry i of CarresSkin. Row 0 holds the heading, so square 0 goes in row 1, square 1
    // in row 2, and so on.
    for (std::size_t i = 0; i < CarresSkin.size(); ++i) {
        const CarreSkin& c = CarresSkin[i];
        QLabel* l = libelle(carres, c.NomLibelle, c.Libelle);
        Carres[i] = panneau(carres, c.Nom);
        Carres[i]->setFixedSize(24, 24);
        Carres[i]->SetBorderStyle(bsSingle);
        Carres[i]->setCursor(Qt::PointingHandCursor);
        cibles_[Carres[i]] = int(i);
        Carres[i]->installEventFilter(this);
        grille->addWidget(Carres[i], int(i) + 1, 0);
        grille->addWidget(l, int(i) + 1, 1);
        // A hidden entry still gets its square and label, which keeps the indices aligned; its
        // colour stays in Copie but can't be clicked here.
        l->setVisible(c.Visible);
        Carres[i]->setVisible(c.Visible);
    }
    // The empty row after the last square takes the spare height, which keeps the squares together
    // at the top.
    grille->setRowStretch(int(CarresSkin.size()) + 1, 1);
    return carres;
}

void TFormSkinGen::FormCreate()
{
    MarqueFicheOuverte(ClasseFiche::TFormSkinGen, this);
    // From here on the dialog works on this copy; Skin() isn't touched again before ButtonOkClick.
    Copie = CopieDepuisSkin(Skin());
    if (!Copie.Texture.empty())
        chargeTexture(Copie.Texture);
    afficheCarres();
    AppliqueApercu();
}

// Repaints all the squares, needed when the whole copy has changed. A single colour choice updates
// its own square in ChoisitCouleur.
void TFormSkinGen::afficheCarres()
{
    for (std::size_t i = 0; i < Carres.size(); ++i)
        Carres[i]->SetColor(Copie.Couleurs[i]);
}

// Shows a texture on the strip and tells whether it could be read. On false the strip keeps its
// previous picture, and Copie is never changed here: the caller decides whether to keep the path.
bool TFormSkinGen::chargeTexture(const std::string& texte)
{
    const auto chemin = CheminFichierProgramme(texte, Etat().Dossiers.RepProgramme);
    QPixmap image;
    if (!chemin || !image.load(QString::fromStdString(chemin->string())))
        return false; // a texture that cannot be loaded is ignored
    ImageTitre->setPixmap(image);
    return true;
}

// Redraws the samples from Copie without changing it, so it can be called after any edit. The
// squares aren't repainted here.
void TFormSkinGen::AppliqueApercu()
{
    chargeTexture(Copie.Texture);
    const CopieSkin& c = Copie;
    FixeCouleurPanneauEtPalette(PanelBordure, c.Couleur("ShapeColorBordure"));
    FixeCouleurPanneauEtPalette(PanelFiche, c.Couleur("ShapeColorFond"));
    FixeCouleurPanneauEtPalette(PanelTitre, c.Couleur("ShapeColorTitreFond"));
    FixeCouleurPanneauEtPalette(PanelGroupe, c.Couleur("ShapePanel"));
    // The sample fields' captions stay readable on whatever form and group colours are chosen.
    couleurTexte(LabelField1, zr8::couleurLisible(clBlack, c.Couleur("ShapeColorFond"), clWhite));
    for (QLabel* l : {LabelFieldGroup, LabelField2, LabelField3})
        couleurTexte(l, zr8::couleurLisible(clBlack, c.Couleur("ShapePanel"), clWhite));
    couleurTexte(LabelForm, c.Couleur("ShapeColorTitreFont"));
    couleurTexte(LabelGrandTitre3, c.Couleur("ShapeTitleFontColor"));
    const TColor de = c.Couleur("ShapeColorFrom"), a = c.Couleur("ShapeColorTo");
    const TColor survolDe = c.Couleur("ShapeOverColorFrom"), survolA = c.Couleur("ShapeOverColorTo");
    // The live button gets both gradients, so moving the mouse over it shows the change from
    // normal to hover.
    BtnTest->SetColorFrom(de);
    BtnTest->SetColorTo(a);
    BtnTest->SetColorOverFrom(survolDe);
    BtnTest->SetColorOverTo(survolA);
    QJBoutonNormal->SetColorFrom(de);
    QJBoutonNormal->SetColorTo(a);
    couleurPolice(QJBoutonNormal, c.Couleur("ShapeFontColor"), &TQJBouton::Font, &TQJBouton::SetFont);
    // This sample sits in a disabled panel and is never really hovered, so the hover gradient is
    // set as its normal one.
    QJBoutonOver->SetColorFrom(survolDe);
    QJBoutonOver->SetColorTo(survolA);
    couleurPolice(QJBoutonOver, c.Couleur("ShapeOverFontColor"), &TQJBouton::OverFont, &TQJBouton::SetOverFont);
    QJBoutonDisabled->SetDisabledColorFrom(c.Couleur("ShapeDisabledColorFrom"));
    QJBoutonDisabled->SetDisabledColorTo(c.Couleur("ShapeDisabledColorTo"));
    couleurPolice(QJBoutonDisabled, c.Couleur("ShapeDisabledFontColor"), &TQJBouton::DisabledFont,
                  &TQJBouton::SetDisabledFont);
    for (TQJBouton* b : {BtnTest, QJBoutonNormal, QJBoutonOver, QJBoutonDisabled})
        b->SetShadowColor(c.Couleur("ShapeShadowColor"));
}

// Lets the user pick the colour of square i. A cancelled dialog or an unchanged colour leaves
// everything as it was.
void TFormSkinGen::ChoisitCouleur(std::size_t i)
{
    if (i >= Carres.size())
        return;
    QColorDialog dialogue(zr8::versQColor(Copie.Couleurs[i]), this);
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    if (ExecuteModal(ClasseFiche::TFormSkinGen, dialogue) != QDialog::Accepted)
        return;
    // The selected colour can be invalid; the dialog's current colour is then taken instead.
    const QColor choisie = dialogue.selectedColor().isValid() ? dialogue.selectedColor() : dialogue.currentColor();
    const TColor couleur = zr8::depuisQColor(choisie);
    if (couleur == Copie.Couleurs[i])
        return;
    // Copie must change before the preview call, which reads its colours from there.
    Copie.Couleurs[i] = couleur;
    Carres[i]->SetColor(couleur);
    AppliqueApercu();
}

void TFormSkinGen::BtnSelRepClick()
{
    const fs::path dossier = Etat().Dossiers.RepProgramme / "skins";
    std::error_code ec;
    // The error code keeps a failed creation from throwing; the dialog is opened in any case.
    fs::create_directories(dossier, ec);
    QFileDialog dialogue(this, QString(), QString::fromStdString(dossier.string()),
                         QStringLiteral("Images bitmap (*.bmp);;Images jpeg (*.jpg)"));
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    if (ExecuteModal(ClasseFiche::TFormSkinGen, dialogue) != QDialog::Accepted)
        return;
    const QString fichier = dialogue.selectedFiles().value(0);
    if (fichier.isEmpty())
        return;
    // The path is made absolute and converted from UTF-8 to code page 1252. The same text is then
    // tried and stored, so what Copie holds is exactly what was loaded.
    const std::string texte = zr8::utf8ToCp1252(fs::absolute(fichier.toStdString()).string());
    if (chargeTexture(texte))
        Copie.Texture = texte;
}

// Puts the factory values into the copy only: "Annuler" still leaves the skin in use as it was.
void TFormSkinGen::BtnResetClick()
{
    AppliqueUsine(Copie);
    afficheCarres();
    AppliqueApercu();
}

void TFormSkinGen::ButtonOkClick()
{
    AppliqueApercu();
    // Skin() has to receive the copy before EcritSkin, which is given no argument. The dialog
    // closes as accepted only after both.
    CopieVersSkin(Copie, CheminImageTitre(Copie.Texture, Etat().Dossiers.RepProgramme), Skin());
    EcritSkin();
    accept();
}

void TFormSkinGen::ButtonCancelClick() { reject(); }

// Escape takes the same path as the "Annuler" button; other keys keep QDialog's usual handling.
void TFormSkinGen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        ButtonCancelClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Watches the widgets registered in cibles_. Only the release counts, with any mouse button; other
// events and unlisted objects go on to QDialog.
bool TFormSkinGen::eventFilter(QObject* objet, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto cible = cibles_.find(objet);
        if (cible != cibles_.end()) {
            if (cible->second == CibleTexture)
                BtnSelRepClick();
            else
                ChoisitCouleur(std::size_t(cible->second));
            // The release is consumed once its dialog has closed, so the widget itself doesn't
            // handle it as well.
            return true;
        }
    }
    return QDialog::eventFilter(objet, event);
}
