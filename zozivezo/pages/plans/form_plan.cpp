#include "zozivezo/pages/plans/form_plan.h"

#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QStyle>
#include <QGridLayout>
#include <QPixmap>
#include <cstring>
#include <filesystem>

#include "platform/boite_message.h"
#include "platform/qt/texte_qt.h"
#include "platform/recorder_path.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/tables/comparaison_textes.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"
#include "zozivezo/pages/plans/choix_image.h"
#include "zozivezo/pages/frame/registre_fiches.h"
#include "zozivezo/pages/frame/saisies_admises.h"

namespace {

using P = ParametresPlan;
namespace fs = std::filesystem;

constexpr std::size_t LongueurLibelle = 20, LongueurImage = 255;

QString texte(const char* utf8) { return QString::fromUtf8(utf8); }

void boiteErreur(const std::string& texte)
{
    zr8::Boite(texte, Message(18, "Erreur"));
}

// Strips spaces only; tabs and other blanks stay. With two spaces before "Hall" and one after,
// debut is 2 and the last letter is at 5, so 5 - 2 + 1 keeps 4 characters. A text of spaces alone
// gives an empty one.
std::string trim(std::string s)
{
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string::npos)
        return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// Replaces a file already at the destination. A failure raises nothing and is not reported, so the
// caller finds out only when it loads the picture.
void copieFichier(const fs::path& source, const fs::path& destination)
{
    std::error_code e;
    fs::copy_file(source, destination, fs::copy_options::overwrite_existing, e);
}

} // namespace

TFormPlan::TFormPlan(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormPlan, proprietaire)
{
    setWindowTitle("Plans");
    LabelForm->setText("Plans");
    Source = SourceDe(Tables().ParametresPlans, CherchePlan, TriePlans);
    ChoixFichier = ChoixFichierSysteme;
    ExecuteDialogue = [](QDialog& dialogue) { return dialogue.exec(); };
    // The order matters: the bindings of lieChamps take the edit fields that construitControles
    // creates.
    construitControles();
    construitIcones();
    construitMenu();
    lieChamps();
    FormCreate();
}

void TFormPlan::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    auto* grille = new QGridLayout(contenu);
    LabelLibelle = new QLabel(texte("Libellé"), contenu);
    LabelLibelle->setObjectName("LabelLibelle");
    EditLibelle = new QLineEdit(contenu);
    EditLibelle->setObjectName("EditLibelle");
    LabelCheminImage = new QLabel("Chemin image", contenu);
    LabelCheminImage->setObjectName("LabelCheminImage");
    EditCheminImage = new QLineEdit(contenu);
    EditCheminImage->setObjectName("EditCheminImage");
    EditCheminImage->setReadOnly(true);
    BtnSelRep = new QPushButton("...", contenu);
    BtnSelRep->setObjectName("BtnSelRep");
    connect(BtnSelRep, &QPushButton::clicked, this, [this] { ChoisitImagePlan(); });
    ZonePlan = new QWidget(contenu);
    ZonePlan->setObjectName("ZonePlan");
    ZonePlan->setFixedSize(LargeurImage, HauteurImage);
    // Siblings stack in creation order, so the black frame must be created before the picture to
    // lie behind it. It shows wherever no picture is loaded.
    ShapeFond = new QFrame(ZonePlan);
    ShapeFond->setObjectName("ShapeFond");
    ShapeFond->setStyleSheet("background-color: black;");
    ImagePlan = new QLabel(ZonePlan);
    ImagePlan->setObjectName("ImagePlan");
    ImagePlan->setScaledContents(true);
    ImagePlan->setGeometry(0, 0, LargeurImage, HauteurImage);
    ShapeFond->setGeometry(ImagePlan->geometry());
    // The mouse events of the picture reach the page through eventFilter, since a plain QLabel
    // offers no signal for them.
    ImagePlan->installEventFilter(this);
    LabelAide = new QLabel(texte("Double-clic dans l'image pour ajouter une caméra.\r\nClic droit pour ajouter, "
                                 "modifier ou supprimer une caméra."),
                           contenu);
    LabelAide->setObjectName("LabelAide");
    ImageWarning = new QLabel(contenu);
    ImageWarning->setObjectName("ImageWarning");
    ImageWarning->setPixmap(style()->standardPixmap(QStyle::SP_MessageBoxWarning));
    ImageWarning->setToolTip(texte("Les plans sans caméra n'apparaissent pas dans le module d'exploitation..."));
    LabelNoCam = new QLabel("Le plan ne comporte aucun symbole", contenu);
    LabelNoCam->setObjectName("LabelNoCam");
    grille->addWidget(LabelLibelle, 0, 0);
    grille->addWidget(EditLibelle, 0, 1, 1, 2);
    grille->addWidget(LabelCheminImage, 1, 0);
    grille->addWidget(EditCheminImage, 1, 1);
    grille->addWidget(BtnSelRep, 1, 2);
    grille->addWidget(ZonePlan, 2, 0, 1, 3);
    grille->addWidget(LabelAide, 3, 0, 1, 3);
    grille->addWidget(ImageWarning, 4, 0);
    grille->addWidget(LabelNoCam, 4, 1, 1, 2);
    // The empty column 3 and row 5 take up the spare room, which keeps the fields and the
    // fixed-size plan at the top left.
    grille->setColumnStretch(3, 1);
    grille->setRowStretch(5, 1);
    PlaceContenu(contenu);
}

void TFormPlan::lieChamps()
{
    // Each binding ties an edit field to its place in the record and bounds the text to the length
    // given here, 20 for the label and 255 for the picture name.
    zr8::LiaisonControle libelle{{zr8::champLie(P::ChampLibelle)}, zr8::adapte(EditLibelle)};
    libelle.champ.longueurMax = LongueurLibelle;
    libelle.libelle = true;
    Liaisons.ajoute(std::move(libelle));
    zr8::LiaisonControle image{{zr8::champLie(P::ChampImagePlan)}, zr8::adapte(EditCheminImage)};
    image.champ.longueurMax = LongueurImage;
    Liaisons.ajoute(std::move(image));
}

void TFormPlan::ChargePage(const uint8_t* enregistrement)
{
    // The copy comes first because the picture and the icons are drawn from tampon_, not from the
    // record passed in. That record must hold at least P::Taille bytes.
    std::memcpy(tampon_.octets(), enregistrement, P::Taille);
    ArreteDeplacements();
    chargeImage();
    for (plans::GenreIcone genre : {plans::GenreIcone::Camera, plans::GenreIcone::Commande, plans::GenreIcone::Etat,
                                    plans::GenreIcone::Bouton})
        afficheGenre(genre);
}

// Compares the icons only. The label and the picture name are not yet in tampon_ while they are
// being edited, so their changes are left to the bindings.
bool TFormPlan::PageModifiee(const uint8_t* enregistrement) const
{
    ParametresPlan stocke;
    std::memcpy(stocke.octets(), enregistrement, P::Taille);
    return plans::IconesDifferentes(tampon_, stocke);
}

void TFormPlan::EcritPage(uint8_t* enregistrement)
{
    // The fields must be written into the copy before it is copied out, or the record would get
    // the label and picture name it had when loaded. The icon edits are already in the copy.
    Liaisons.ecrit(tampon_.octets(), P::Taille);
    std::memcpy(enregistrement, tampon_.octets(), P::Taille);
}

void TFormPlan::chargeImage()
{
    // Clearing first keeps the previous plan's picture from staying when this one has none or its
    // file is missing.
    ImagePlan->clear();
    const auto source =
        plans::SourceImage(tampon_.ImagePlan(), Etat().Dossiers.RepPlans, zr8::recorderDrivesRoot());
    std::error_code e;
    // The error_code form makes an unreachable path count as a missing file instead of throwing.
    if (!source || !fs::is_regular_file(source->source, e))
        return; // the black background stays
    if (source->copie)
        copieFichier(source->source, source->destination);
    QPixmap image;
    // The load is always from the destination. After a failed copy it shows the file already
    // there, or nothing.
    if (image.load(QString::fromStdString(source->destination.string())))
        ImagePlan->setPixmap(image);
}

bool TFormPlan::VerifieDonnees()
{
    const std::string libelle = trim(zr8::depuisQString(EditLibelle->text()));
    // The trimmed label goes back into the field, so the text checked here is also the one the
    // binding saves.
    EditLibelle->setText(zr8::versQString(libelle));
    std::string erreur;
    int message = 0;
    for (int32_t i = 0; i < Tables().NbPlans && i < CapacitePlans; ++i) {
        // The record being edited is skipped, otherwise an unchanged label would clash with
        // itself. The comparison ignores case, so "Hall" and "HALL" count as the same label.
        if (i != IndexDonnees && zr8::compareTexteSansCasse(libelle, Tables().ParametresPlans[std::size_t(i)].Libelle()) == 0) {
            message = 46;
            erreur = Message(48, zr8::depuisQString(texte("Ce libellé est déjà utilisé")));
            break;
        }
    }
    // The duplicate check ran first, so an empty label is reported as missing only when no other
    // plan has an empty one too.
    if (message == 0 && libelle.empty()) {
        message = 39;
        erreur = zr8::depuisQString(LabelLibelle->text()) + "\r\n";
    }
    if (message == 0)
        return true;
    const char* defaut = message == 46 ? "Valeur en double" : "Champ obligatoire";
    // The box shows the general message, a blank line, then the detail: for an empty label, "Champ
    // obligatoire" followed by the caption of the field, unless the language texts replace the
    // default.
    boiteErreur(Message(message, defaut) + "\r\n\r\n" + erreur);
    return false;
}

// The name is checked before the file is brought into the plans folder, so a refused name copies
// nothing.
void TFormPlan::ChoisitImagePlan()
{
    const fs::path rep = Etat().Dossiers.RepPlans;
    const QString choisi = ChoisitImage(ChoixFichier, this, rep);
    if (choisi.isEmpty() || !zr8::NomFichierAdmis(zr8::depuisQString(QFileInfo(choisi).fileName()), LongueurImage))
        return;
    const std::optional<ImageRapatriee> image = RapatrieImage(choisi, rep, LongueurImage, LabelCheminImage->text());
    if (!image)
        return;
    ImagePlan->setPixmap(image->image);
    // Only the field changes here; the name enters the record when EcritPage runs the bindings.
    EditCheminImage->setText(zr8::versQString(image->nom));
}

void EnregistrePagePlan(RegistreFiches& hote)
{
    // The registry receives a factory, so registering creates no page; each call makes one owned
    // by the widget given.
    hote.EnregistreFiche(ClasseFiche::TFormPlan, [](QWidget* proprietaire) { return new TFormPlan(proprietaire); });
}
