/*
 * Edits the viewer's look: colours, font, logo, language and a few options, with exchange of the
 * look file over a removable drive. The constructor builds the controls, then FormCreate fills
 * them from the drives, the look file and the language table. Copie holds the values being
 * displayed, while LookVisu() is the live look, which changes only when BoutonOKClick gathers the
 * controls into it and writes the file. ApparenceAppliquee tells the caller whether that happened.
 * Import and export work on the files themselves, and import then reloads the controls.
 */
#include "viewer/shell/annexes/d_skins.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <fstream>

#include "controls/places.h"
#include "controls/qjv_bouton.h"
#include "controls/tcolor.h"
#include "platform/boite_message.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/qt/texte_qt.h"
#include "platform/recorder_path.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/panes/habillage_lecteur.h"
#include "libs/store/fichier_atomique.h"

namespace fs = std::filesystem;

namespace {

// The position in this array is also the item index in the TaillePolice combo, so the two must
// keep the same order.
constexpr int TaillesPolice[] = {8, 9, 10, 11, 12, 14, 18, 24};
// With the four characters of ".bmp" a name reaches 99 at most; longer names without the extension
// are left as typed.
constexpr std::size_t LongueurLogoSansExtension = 95;
constexpr std::size_t LongueurLigneLangues = 500;

// Ties a colour swatch of the dialog to its field in the look through member pointers, so
// building, displaying and saving all loop over one table.
struct Nuancier {
    zr8::Pastille* TDSkins::*forme;
    int32_t Apparence::*valeur;
    const char* nom;
    const char* libelle; // UTF-8
};

// A new colour needs just a row here besides its two members, but the grid in Construit has room
// for twelve: a thirteenth would land on the column of the text fields.
const Nuancier Nuanciers[] = {
    {&TDSkins::CouleurTitre, &Apparence::CouleurTitres, "CouleurTitre", "Titres"},
    {&TDSkins::CouleurFond, &Apparence::CouleurFond, "CouleurFond", "Fond"},
    {&TDSkins::CouleurBandeau, &Apparence::CouleurBandeau, "CouleurBandeau", "Bandeaux"},
    {&TDSkins::CouleurAlarme, &Apparence::CouleurAlarme, "CouleurAlarme", "Alarme"},
    {&TDSkins::CouleurBoutonFrom, &Apparence::CouleurBoutonDe, "CouleurBoutonFrom", "Boutons de"},
    {&TDSkins::CouleurBoutonTo, &Apparence::CouleurBoutonA, "CouleurBoutonTo", "Boutons à"},
    {&TDSkins::CouleurBoutonSurvolFrom, &Apparence::CouleurSurvolDe, "CouleurBoutonSurvolFrom", "Survol de"},
    {&TDSkins::CouleurBoutonSurvolTo, &Apparence::CouleurSurvolA, "CouleurBoutonSurvolTo", "Survol à"},
    {&TDSkins::CouleurZozivezo, &Apparence::CouleurZozivezo, "CouleurZozivezo", "Écrans du réglage"},
    {&TDSkins::CouleurZozivezoGroupes, &Apparence::CouleurZozivezoGroupes, "CouleurZozivezoGroupes",
     "Groupes du réglage"},
    {&TDSkins::CouleurCaracteres, &Apparence::CouleurPolice, "CouleurCaracteres", "Caractères"},
    {&TDSkins::CouleurCaracteresZozivezo, &Apparence::CouleurPoliceZozivezo, "CouleurCaracteresZozivezo",
     "Caractères du réglage"},
};

fs::path FichierLook()
{
    return Visu().Dossiers.DossierDonnees / "visualisateur.lck";
}

std::string Texte100(const QString& texte)
{
    // The cut is made after the conversion, so it counts bytes of the stored text and not QString
    // characters.
    return zr8::depuisQString(texte).substr(0, LongueurTexteLook);
}

bool FinitParBmp(const std::string& nom)
{
    if (nom.size() < 4)
        return false;
    std::string fin = nom.substr(nom.size() - 4);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // accented bytes give where char is signed.
    for (char& c : fin)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return fin == ".bmp";
}

// Copies the file `nom` names under `de` to the same name under `vers`; false when the name is
// refused in either folder or the copy failed.
bool CopieNommee(const fs::path& de, const fs::path& vers, const std::string& nom)
{
    // Both paths are worked out before the copy starts, so a refused name leaves the target folder
    // untouched.
    const auto source = zr8::localPathUnder(de, nom), cible = zr8::localPathUnder(vers, nom);
    return source && cible && CopieFichierRemplace(*source, *cible);
}

using zr8::Nomme;

TQJBouton* Bouton(QWidget* parent, const char* nom, const char* legende)
{
    auto* bouton = Nomme(new TQJBouton(parent), nom);
    bouton->SetCaption(QString::fromUtf8(legende));
    bouton->setFixedSize(120, 25);
    return bouton;
}

} // namespace

// One shared set of replaceable services for the drive list, the colour choice and the font
// choice; an empty one falls back to the built-in behaviour. The drive source must be set before
// the dialog is created, since the constructor already lists the drives.
ServicesSkins& ServicesAspect()
{
    static ServicesSkins services;
    return services;
}

// CustomizeWindowHint with the title hint alone gives a title bar without a close button, so the
// dialog is meant to be left through its own buttons. Construit must come first because FormCreate
// writes into the controls it creates.
TDSkins::TDSkins(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("DSkins");
    setWindowTitle(QString::fromUtf8("Modification de l'aspect du visualisateur"));
    Construit();
    FormCreate();
}

void TDSkins::Construit()
{
    auto* grille = new QGridLayout(this);
    int ligne = 0;
    for (const Nuancier& n : Nuanciers) {
        zr8::Pastille* forme = Nomme(new zr8::Pastille(this, clBlack), n.nom);
        forme->setFixedSize(40, 20);
        this->*n.forme = forme;
        // The swatch pointer is captured by value because the loop variable is gone when the click
        // arrives.
        forme->OnMouseUp = [this, forme] { CouleurMouseUp(forme); };
        // Six colours per column, each taking a label column and a swatch column: entry 7 goes to
        // row 1, columns 2 and 3.
        grille->addWidget(new QLabel(QString::fromUtf8(n.libelle), this), ligne % 6, (ligne / 6) * 2);
        grille->addWidget(forme, ligne % 6, (ligne / 6) * 2 + 1);
        ++ligne;
    }
    auto champ = [&](QWidget* controle, const char* libelle, int rang) {
        grille->addWidget(new QLabel(QString::fromUtf8(libelle), this), rang, 4);
        grille->addWidget(controle, rang, 5);
    };
    Nom = Nomme(new QLineEdit(this), "Nom");
    Nom->setMaxLength(int(LongueurTexteLook));
    Logo = Nomme(new QLineEdit(this), "Logo");
    Logo->setMaxLength(int(LongueurTexteLook));
    BandeauMagneto = Nomme(new QLineEdit(this), "BandeauMagneto");
    BandeauMagneto->setMaxLength(3);
    TaillePolice = Nomme(new QComboBox(this), "TaillePolice");
    for (int taille : TaillesPolice)
        TaillePolice->addItem(QString::number(taille));
    Langue = Nomme(new QComboBox(this), "Langue");
    Police = Nomme(new QLabel(this), "Police");
    Police->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so eventFilter watches for the mouse release that opens the
    // font choice.
    Police->installEventFilter(this);
    DoublerBandeauCamera = Nomme(new QCheckBox(QString::fromUtf8("Montrer caméra sélectionnée"), this),
                                 "DoublerBandeauCamera");
    champ(Nom, "Nom", 0);
    champ(Logo, "Logo", 1);
    champ(BandeauMagneto, "Bandeau magnéto", 2);
    champ(TaillePolice, "Taille police", 3);
    champ(Langue, "Langue", 4);
    champ(Police, "Police", 5);
    grille->addWidget(DoublerBandeauCamera, 6, 0, 1, 4);
    GroupBox1 = Nomme(new QGroupBox(QStringLiteral("Disque USB"), this), "GroupBox1");
    auto* usb = new QGridLayout(GroupBox1);
    ListeDrives = Nomme(new QComboBox(GroupBox1), "ListeDrives");
    BoutonActualiser = Bouton(GroupBox1, "BoutonActualiser", "Actualiser");
    BoutonExport = Bouton(GroupBox1, "BoutonExport", "Exporter");
    BoutonImport = Bouton(GroupBox1, "BoutonImport", "Importer");
    usb->addWidget(ListeDrives, 0, 0, 1, 3);
    usb->addWidget(BoutonActualiser, 1, 0);
    usb->addWidget(BoutonExport, 1, 1);
    usb->addWidget(BoutonImport, 1, 2);
    grille->addWidget(GroupBox1, 7, 0, 1, 6);
    BoutonOK = Bouton(this, "BoutonOK", "Appliquer");
    BoutonAnnuler = Bouton(this, "BoutonAnnuler", "Annuler");
    BoutonDefaut = Bouton(this, "BoutonDefaut", "Valeurs par défaut");
    grille->addWidget(BoutonDefaut, 8, 0, 1, 2);
    grille->addWidget(BoutonAnnuler, 8, 3);
    grille->addWidget(BoutonOK, 8, 5);
    BoutonOK->OnClick = [this](QObject*) { BoutonOKClick(); };
    BoutonAnnuler->OnClick = [this](QObject*) { BoutonAnnulerClick(); };
    BoutonDefaut->OnClick = [this](QObject*) { BoutonDefautClick(); };
    BoutonActualiser->OnClick = [this](QObject*) { BoutonActualiserClick(); };
    BoutonExport->OnClick = [this](QObject*) { BoutonExportClick(); };
    BoutonImport->OnClick = [this](QObject*) { BoutonImportClick(); };
}

void TDSkins::FormCreate()
{
    ListeDisquesUSB();
    ChargeApparenceDialogue();
    ChargeLangues();
}

void TDSkins::ListeDisquesUSB()
{
    ListeDrives->clear();
    const auto& source = ServicesAspect().Volumes;
    // Volumes and the combo are refilled together and keep the same order; VolumeChoisi relies on
    // it to turn the item index into a volume.
    Volumes = source ? source() : VolumesAmovibles();
    for (const VolumeAmovible& volume : Volumes)
        ListeDrives->addItem(zr8::versQString(volume.Libelle));
    ListeDrives->setCurrentIndex(Volumes.empty() ? -1 : 0);
}

// Loads the look file into Copie and shows it; called at opening and again after an import. The
// window background comes from the live look, so an imported background colour shows in its swatch
// but not behind the controls.
void TDSkins::ChargeApparenceDialogue()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, zr8::versQColor(LookVisu().CouleurFond));
    setPalette(palette);
    setAutoFillBackground(true);
    // Starting from the live look means that a value LitLignesLook does not set keeps its current
    // setting; the font name falls back to Tahoma instead.
    Copie = LookVisu();
    Copie.NomPolice = "Tahoma";
    LitLignesLook(FichierLook(), Copie, LignesDialogueLook);
    AfficheCopie();
    StyleBoutons();
}

void TDSkins::AfficheCopie()
{
    // A size outside the list selects the first entry: 11 finds index 3, while 13 stays at index 0
    // and shows 8.
    int item = 0;
    for (int i = 0; i < int(std::size(TaillesPolice)); ++i)
        if (TaillesPolice[i] == Copie.TaillePolice)
            item = i;
    TaillePolice->setCurrentIndex(item);
    BandeauMagneto->setText(QString::number(Copie.AugmentationBandeauMagneto));
    for (const Nuancier& n : Nuanciers)
        (this->*n.forme)->FixeCouleur(Copie.*n.valeur);
    const QString nomPolice = zr8::versQString(Copie.NomPolice);
    Police->setText(nomPolice);
    Police->setFont(QFont(nomPolice, Copie.TaillePolice));
    QPalette couleurPolice = Police->palette();
    couleurPolice.setColor(QPalette::WindowText, zr8::versQColor(Copie.CouleurPolice));
    Police->setPalette(couleurPolice);
    // The chosen size is applied to the dialog's own font as well, so the user sees its effect at
    // once.
    QFont propre = font();
    propre.setPointSize(Copie.TaillePolice);
    setFont(propre);
    // Read afresh from the widget so that the background set by ChargeApparenceDialogue survives
    // the change of text colour.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, zr8::versQColor(Copie.CouleurPolice));
    setPalette(palette);
    DoublerBandeauCamera->setChecked(Copie.MontrerCameraSelectionnee != 0);
    Logo->setText(zr8::versQString(Copie.FichierLogo));
    Nom->setText(zr8::versQString(Copie.NomApplication));
}

void TDSkins::StyleBoutons()
{
    // Run again after each load or reset, once the controls show their new values.
    for (TQJBouton* bouton : {BoutonOK, BoutonAnnuler, BoutonDefaut, BoutonActualiser, BoutonExport, BoutonImport})
        AppliqueApparenceBouton(bouton);
}

// The pieces of the first line of the language table, the live column selected.
void TDSkins::ChargeLangues()
{
    const fs::path dossier = Visu().Dossiers.DossierBase;
    std::ifstream fichier(zr8::entryNoCase(dossier, "langues.csv"), std::ios::binary);
    zr8::TextLine ligne;
    if (!fichier || !zr8::readLine(fichier, ligne))
        return;
    const std::string entete = ligne.text.substr(0, LongueurLigneLangues - 1);
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = entete.find(';', debut);
        // On the last piece fin is npos, and min brings it back to the end of the text. "fr;en;"
        // gives "fr", "en" and an empty third entry, since each separator opens a new column.
        Langue->addItem(zr8::versQString(entete.substr(debut, std::min(fin, entete.size()) - debut).substr(0, 100)));
        if (fin == std::string::npos)
            break;
        debut = fin + 1;
    }
    // The item index is the column number itself, which is why empty pieces are kept in the list:
    // skipping one would shift the columns after it.
    Langue->setCurrentIndex(LookVisu().ColonneLangue);
}

void TDSkins::BoutonDefautClick()
{
    // Only Copie and the controls are reset; the live look and its file keep their values until
    // OK.
    Copie = Apparence{};
    AfficheCopie();
    Langue->setCurrentIndex(Langue->count() > 0 ? 0 : -1);
    StyleBoutons();
}

void TDSkins::BoutonOKClick()
{
    // Works on the live look in place and takes the values from the controls, not from Copie, so a
    // field without a control keeps its live value.
    Apparence& look = LookVisu();
    for (const Nuancier& n : Nuanciers)
        look.*n.valeur = (this->*n.forme)->Couleur();
    look.NomApplication = Texte100(Nom->text());
    look.FichierLogo = Texte100(Logo->text());
    // "logo" becomes "logo.bmp" and "LOGO.BMP" is kept; an empty name stays empty, meaning no
    // extension is added to nothing.
    if (!look.FichierLogo.empty() && look.FichierLogo.size() <= LongueurLogoSansExtension &&
        !FinitParBmp(look.FichierLogo))
        look.FichierLogo += ".bmp";
    // With no item selected the index is -1, so the current size is kept rather than read from
    // outside the array.
    if (TaillePolice->currentIndex() >= 0)
        look.TaillePolice = TaillesPolice[TaillePolice->currentIndex()];
    look.ColonneLangue = Langue->currentIndex();
    // Only the family is taken from the label's font; the size saved is the one in the combo,
    // whatever size was picked in the font dialog.
    look.NomPolice = Texte100(Police->font().family());
    look.AugmentationBandeauMagneto = zr8::atol32(zr8::depuisQString(BandeauMagneto->text()));
    look.MontrerCameraSelectionnee = DoublerBandeauCamera->isChecked() ? 1 : 0;
    EcritFichierLook(FichierLook(), look);
    // Set before accept() so that the caller finds the outcome as soon as the dialog returns; the
    // cancel button sets it to 0.
    ApparenceAppliquee = 1;
    accept();
}

void TDSkins::BoutonAnnulerClick()
{
    ApparenceAppliquee = 0;
    reject();
}

void TDSkins::BoutonActualiserClick()
{
    ListeDisquesUSB();
}

void TDSkins::Message(const char* texte)
{
    zr8::Boite(texte, "quelvoZR8", zr8::BoiteOk);
}

// Tells the user itself when no drive is selected, so callers just return on null. The pointer
// aims into Volumes and is valid only until the next ListeDisquesUSB.
const VolumeAmovible* TDSkins::VolumeChoisi()
{
    const int item = ListeDrives->currentIndex();
    if (item < 0 || item >= int(Volumes.size())) {
        Message("Veuillez s\xE9lectionner un disque USB");
        return nullptr;
    }
    return &Volumes[item];
}

void TDSkins::BoutonImportClick()
{
    const VolumeAmovible* volume = VolumeChoisi();
    if (!volume)
        return;
    const fs::path donnees = Visu().Dossiers.DossierDonnees;
    // The look file goes first because it names the logo to fetch. If this copy fails, nothing is
    // reloaded and the logo is not tried.
    if (!CopieFichierRemplace(volume->Dossier / "visualisateur.lck", FichierLook())) {
        Message("Une erreur est survenue lors de l'importation");
        return;
    }
    // Must come before the logo copy: it puts the imported logo name into the Logo field, which
    // CopieNommee is given next. If the logo then fails, the imported look file is already in
    // place.
    ChargeApparenceDialogue();
    if (CopieNommee(volume->Dossier, donnees, Texte100(Logo->text())))
        ChargeApparenceDialogue();
    else
        Message("Une erreur est survenue lors de l'importation");
}

void TDSkins::BoutonExportClick()
{
    const VolumeAmovible* volume = VolumeChoisi();
    if (!volume)
        return;
    // Sends the look file as last saved, so colour changes not yet applied are not exported. The
    // logo is copied only once the look file has gone through, and one message covers both.
    const bool exporte = CopieFichierRemplace(FichierLook(), volume->Dossier / "visualisateur.lck") &&
                         CopieNommee(Visu().Dossiers.DossierDonnees, volume->Dossier, Texte100(Logo->text()));
    Message(exporte ? "L'apparence est export\xE9" "e" : "Une erreur est survenue lors de l'exportation");
}

// Changes only the swatch, which holds the colour until BoutonOKClick reads it. A cancelled choice
// leaves couleur empty and the swatch as it was.
void TDSkins::CouleurMouseUp(zr8::Pastille* forme)
{
    const auto& choix = ServicesAspect().ChoixCouleur;
    std::optional<int32_t> couleur;
    if (choix) {
        couleur = choix(forme->Couleur(), this);
    } else {
        QColorDialog dialogue(zr8::versQColor(forme->Couleur()), this);
        dialogue.setOption(QColorDialog::DontUseNativeDialog);
        if (dialogue.exec() == QDialog::Accepted)
            couleur = zr8::depuisQColor(dialogue.selectedColor());
    }
    if (couleur)
        forme->FixeCouleur(*couleur);
}

// Shows the chosen font on the Police label, which doubles as its storage: BoutonOKClick reads the
// family back from there. Cancelling leaves the label unchanged.
void TDSkins::PoliceClick()
{
    const auto& choix = ServicesAspect().ChoixPolice;
    std::optional<QFont> police;
    if (choix) {
        police = choix(Police->font(), this);
    } else {
        bool accepte = false;
        const QFont choisie = QFontDialog::getFont(&accepte, Police->font(), this, QString(),
                                                   QFontDialog::DontUseNativeDialog);
        if (accepte)
            police = choisie;
    }
    if (!police)
        return;
    Police->setFont(*police);
    QPalette palette = Police->palette();
    // The preview takes its text colour from the swatch, so it follows a colour picked in this
    // session but not yet applied.
    palette.setColor(QPalette::WindowText, zr8::versQColor(CouleurCaracteres->Couleur()));
    Police->setPalette(palette);
    Police->setText(police->family());
}

bool TDSkins::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == Police && evenement->type() == QEvent::MouseButtonRelease)
        PoliceClick();
    // The event is passed on even after the font choice, so the label still gets its mouse
    // release.
    return QDialog::eventFilter(objet, evenement);
}

void TDSkins::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWidget* principale = parentWidget()) {
        const QPoint centre = principale->mapToGlobal(principale->rect().center());
        // Centres the dialog on its parent: with the parent's centre at (599, 349) and a 400 by
        // 300 dialog, whose own centre is (199, 149), the corner goes to (400, 200). Without a
        // parent the position is left alone.
        move(centre - rect().center());
    }
}
