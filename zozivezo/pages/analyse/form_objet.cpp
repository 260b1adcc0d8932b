/*
 * Edits a camera's suspect-object settings and lets the user replace its reference picture, with a
 * way back until the page is saved. The check box and three sliders are tied to record fields
 * through Liaisons; the picture lives in files and a retake is tracked by NouvelleReference. A
 * click on the button backs the picture up, asks the previewed channel for a new one and polls the
 * file until it loads. Saving gives up the backup, while cancelling or leaving unsaved restores
 * it. Control changes end in PousseParametresApercu, which hands the values to the live preview.
 */
#include "zozivezo/pages/analyse/form_objet.h"

#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <tuple>

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/th_analyse.h"
#include "zozivezo/pages/analyse/controles_analyse.h"
#include "zozivezo/pages/analyse/pousse_analyse.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/messages.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

using C = ParametresCamera;
constexpr int AttenteReferenceMs = 100;
constexpr int PeriodeReferenceMs = 1000;

// The picture is stretched to the label, whatever its own size. The black style shows while the
// label has no pixmap, as between the request for a new reference and its arrival.
QLabel* image(QWidget* parent, const char* nom, QRect geometrie)
{
    QLabel* l = analyse::libelle(parent, nom, {}, geometrie);
    l->setScaledContents(true);
    l->setStyleSheet("background: black");
    return l;
}

// The blank picture shown without a reference file.
QPixmap vierge()
{
    QPixmap p(317, 241);
    p.fill(Qt::white);
    return p;
}

} // namespace

// The order matters: adapte takes the control pointers, so the controls are built before they are
// bound, and relieControles needs curseurs_ and the buttons filled in.
TFormObjet::TFormObjet(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormObjet, proprietaire)
{
    setWindowTitle("Objet suspect");
    LabelForm->setText("Objet suspect");
    construitControles();
    Source = SourceDe(Tables().ParametresCameras, ChercheCamera);
    Liaisons.ajoute({{champLie(C::ChampObjetActif)}, adapte(cbAlObjet)});
    Liaisons.ajoute({{champLie(C::ChampSensibiliteObjets)}, adapte(PotarSensibilite)});
    Liaisons.ajoute({{champLie(C::ChampApparitionObjets)}, adapte(PotarApparition)});
    Liaisons.ajoute({{champLie(C::ChampDisparitionObjets)}, adapte(PotarDisparition)});
    // Every bound change pushes before the frame's modification check.
    Liaisons.surChangement([this] { PousseParametresApercu(); });
    FormCreate();
    for (TPanel* p : {PanelPotars, PanelTypeVisu, PanelAsterisque})
        p->SetColor(PanelFenetreSaisie->Color());
    PanelFenetreSaisie->setEnabled(false);
    rbVisuNormale->setChecked(true);
    PanelFenetreSaisie->setEnabled(true);
    relieControles();
}

void TFormObjet::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    contenu->setObjectName("PanelContenu");
    contenu->setMinimumSize(720, 548);
    LabelVoieNom =
        analyse::libelle(contenu, "LabelVoieNom", analyse::texte("nom de la voie"), {10, 10, 350, 20});
    cbAlObjet = new QCheckBox(versQString(ansi("Objet suspect")), contenu);
    cbAlObjet->setObjectName("cbAlObjet");
    cbAlObjet->setGeometry(10, 38, 200, 22);
    PanelPotars = new TPanel(contenu);
    PanelPotars->setObjectName("PanelPotars");
    PanelPotars->setGeometry(10, 70, 380, 114);
    // Builds one row: the label, then the slider and its edit box, kept in curseurs_. The tuple
    // holds copies of the pointers, so the members filled by std::tie stay good when a later row
    // makes the vector reallocate.
    const auto ligne = [this](const char* nom, const char* nomLibelle, const char* texte, int y, int max) {
        QLabel* l = analyse::libelle(PanelPotars, nomLibelle, analyse::texte(texte), {0, y + 4, 100, 20});
        curseurs_.push_back(CreeCurseurAnalyse(PanelPotars, nom, 100, y, 1, max));
        return std::tuple{l, curseurs_.back().curseur, curseurs_.back().edit};
    };
    std::tie(LabelSensibilite, PotarSensibilite, EditSensibilite) =
        ligne("Sensibilite", "LabelSensibilite", "Sensibilité", 0, 100);
    std::tie(LabelApparition, PotarApparition, EditApparition) =
        ligne("Apparition", "LabelApparition", "Délai Appar.", 36, 60);
    std::tie(LabelDisparition, PotarDisparition, EditDisparition) =
        ligne("Disparition", "LabelDisparition", "Délai Dispar.", 72, 60);
    analyse::libelle(PanelPotars, "Label3", analyse::texte("sec"), {350, 40, 30, 20});
    analyse::libelle(PanelPotars, "Label4", analyse::texte("sec"), {350, 76, 30, 20});
    PanelTypeVisu = new TPanel(contenu);
    PanelTypeVisu->setObjectName("PanelTypeVisu");
    PanelTypeVisu->setGeometry(10, 190, 380, 56);
    rbVisuNormale = new QRadioButton(versQString(ansi("Visualisation Normale (*)")), PanelTypeVisu);
    rbVisuNormale->setObjectName("rbVisuNormale");
    rbVisuNormale->setGeometry(0, 0, 300, 24);
    rbVisuMontrer = new QRadioButton(versQString(ansi("Visu mouvements")), PanelTypeVisu);
    rbVisuMontrer->setObjectName("rbVisuMontrer");
    rbVisuMontrer->setGeometry(0, 28, 300, 24);
    PanelAsterisque = new TPanel(contenu);
    PanelAsterisque->setObjectName("PanelAsterisque");
    PanelAsterisque->setGeometry(10, 252, 380, 44);
    LabelAide = analyse::libelle(
        PanelAsterisque, "LabelAide",
        analyse::texte("(*) La visualisation normale doit être choisie pour prendre une image de référence"),
        {0, 0, 380, 44});
    LabelAide->setWordWrap(true);
    construitImages(contenu);
    PlaceContenu(contenu);
}

void TFormObjet::construitImages(QWidget* contenu)
{
    PanelImage = new TPanel(contenu);
    PanelImage->setObjectName("PanelImage");
    PanelImage->setGeometry(400, 4, 317, 241);
    Image = image(PanelImage, "Image", {0, 0, 317, 241});
    LabelImageReference = analyse::libelle(contenu, "LabelImageReference", analyse::texte("Image de référence"),
                                           {400, 248, 200, 20});
    ImageReference = image(contenu, "ImageReference", {400, 270, 317, 241});
    BtnImageRef = new TQJBouton(contenu);
    BtnImageRef->setObjectName("BtnImageRef");
    BtnImageRef->SetCaption(versQString(ansi("Image réf.")));
    BtnImageRef->setGeometry(400, 518, 150, 25);
    TimerImageRef = new QTimer(this);
    TimerImageRef->setObjectName("TimerImageRef");
    TimerImageRef->setInterval(PeriodeReferenceMs);
}

void TFormObjet::relieControles()
{
    for (const CurseurAnalyse& c : curseurs_) {
        c.curseur->OnChanged = [this](QObject*) { PousseParametresApercu(); };
        connect(c.edit, &QLineEdit::textChanged, this, [this] { VerifieModifications(); });
    }
    // One connection serves both buttons: checking rbVisuMontrer unchecks this one, which fires
    // toggled as well.
    connect(rbVisuNormale, &QRadioButton::toggled, this, [this] { rbVisuClick(); });
    BtnImageRef->OnClick = [this](QObject*) { BtnImageRefClick(); };
    ButtonCancel->OnClick = [this](QObject*) { ButtonCancelClick(); };
    connect(TimerImageRef, &QTimer::timeout, this, [this] { TimerImageRefTimer(); });
}

// Sets what Liaisons does not cover: the title and the file names, which depend on the camera's
// label. The bytes must be a ParametresCamera record.
void TFormObjet::ChargePage(const uint8_t* enregistrement)
{
    const auto& c = *reinterpret_cast<const ParametresCamera*>(enregistrement);
    LabelVoieNom->setText(versQString(c.Libelle()));
    fichiers_ = FichiersReferenceDe(Etat().Dossiers.RepDonnees, c.Libelle());
}

// Shows the camera again from its record. It gives up the backup of the picture, so a retake that
// is to be undone must be restored before this is called.
bool TFormObjet::AfficheDonnees()
{
    TimerImageRef->stop();
    // Emptied first so that, if no record gets loaded, the steps below do not use the files of the
    // camera shown before.
    fichiers_.reset();
    const bool charge = CadreFiche::AfficheDonnees();
    // While the panel is disabled, PousseParametresApercu refreshes the edit boxes but sends
    // nothing; the push below comes once the picture is in place.
    PanelFenetreSaisie->setEnabled(false);
    zr8::clock().sleepMs(AttenteReferenceMs);
    if (!chargeReference())
        ImageReference->setPixmap(vierge());
    if (fichiers_)
        OublieSauvegarde(*fichiers_);
    if (charge)
        NouvelleReference = false;
    PanelFenetreSaisie->setEnabled(true);
    PousseParametresApercu();
    VerifieModifications();
    return charge;
}

// Returns false for no file names, no file or a file Qt cannot decode, and then leaves the label
// alone: callers put the white picture there or, in the timer, try again later. A file still being
// written can thus fail on one try and load on the next.
bool TFormObjet::chargeReference()
{
    // Read afresh each time: the file keeps its name while the analysis replaces it.
    QImage image;
    std::error_code e;
    if (!fichiers_ || !std::filesystem::exists(fichiers_->Reference, e) ||
        !image.load(QString::fromStdString(fichiers_->Reference.string())))
        return false;
    ImageReference->setPixmap(QPixmap::fromImage(image));
    return true;
}

bool TFormObjet::PageModifiee(const uint8_t* /*enregistrement*/) const { return NouvelleReference; }

// The new picture is already in its file, so accepting it means giving up the backup; nothing goes
// into the record here.
void TFormObjet::EcritPage(uint8_t* /*enregistrement*/)
{
    if (fichiers_)
        OublieSauvegarde(*fichiers_);
    NouvelleReference = false;
}

bool TFormObjet::ValideDonnees(bool demande)
{
    // EcritPage clears NouvelleReference, so a flag still set after a successful return means the
    // record was not written.
    const bool valide = CadreFiche::ValideDonnees(demande);
    // A refused save keeps the kept picture: the new one is undone as Annuler does.
    if (valide && NouvelleReference)
        restaureReference();
    return valide;
}

void TFormObjet::restaureReference()
{
    TimerImageRef->stop();
    // White is shown only when the restore succeeded and left no loadable picture; if
    // RestaureReference returns false, the label keeps what it has.
    if (fichiers_ && RestaureReference(*fichiers_) && !chargeReference())
        ImageReference->setPixmap(vierge());
    NouvelleReference = false;
}

// Asks for a new reference. The backup comes before the request: when it throws, the user gets a
// message, the flag is not set and no picture is asked for.
void TFormObjet::BtnImageRefClick()
{
    TimerImageRef->stop();
    if (!fichiers_)
        return;
    try {
        SauvegardeReference(*fichiers_);
    } catch (const std::exception&) {
        AfficheMessage(Message(80, "Impossible de sauvegarder l'image de référence"),
                       Libelle(123, "Image de référence"), zr8::BoiteOk, true);
        return;
    }
    NouvelleReference = true;
    ImageReference->setPixmap(QPixmap());
    TimerImageRef->start();
    const int voie = Etat().IndexVoieApercu.load();
    if (TH_RecupVideo* objet = ObjetDeVoie(voie)) {
        VerrouCamera verrou(voie);
        objet->DemandeImageReference = 1;
    }
    // First try at once rather than after a second. If the file appears 2.5 s after the click, the
    // tries at 0, 1 and 2 s fail and the one at 3 s shows it.
    TimerImageRefTimer();
}

// The number of tries has no limit: the timer runs until a picture loads, the page is shown again,
// the retake is undone or another one starts.
void TFormObjet::TimerImageRefTimer()
{
    if (chargeReference())
        TimerImageRef->stop();
    VerifieModifications();
}

void TFormObjet::ButtonCancelClick()
{
    if (!DemandeConfirmation(Message(30, "Annuler les modifications ?"), Message(8, "Confirmation")))
        return;
    // Must precede AfficheDonnees, which gives up the backup and clears the flag.
    if (NouvelleReference)
        restaureReference();
    AfficheDonnees();
}

void TFormObjet::rbVisuClick()
{
    PousseParametresApercu();
    BtnImageRef->setEnabled(rbVisuNormale->isChecked());
}

void TFormObjet::PousseParametresApercu()
{
    for (const CurseurAnalyse& c : curseurs_)
        AfficheValeur(c);
    if (!PanelFenetreSaisie->isEnabled())
        return;
    ValeursPoussees v;
    v.SensibiliteObjet = SensibiliteEnvoyee(PotarSensibilite->Position());
    v.DelaiApparitionObjet = PositionEntiere(PotarApparition->Position());
    v.DelaiDisparitionObjet = PositionEntiere(PotarDisparition->Position());
    // Read now and captured by value, so the function below touches no widget when it is run.
    const bool montrer = rbVisuMontrer->isChecked();
    v.Complement = [montrer](TH_RecupVideo&, int voie) {
        Etat().ModeAffichageApercu = montrer ? 2 : 0;
        // The analysis reads the reference file again at its next pass, on its own thread.
        if (TH_analyse* analyse = AnalyseDeVoie(voie))
            analyse->RechargeReference = 1;
    };
    PousseReglagesApercu(PageAnalyse::Objets, v);
}

void EnregistrePageObjet(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormObjet, [](QWidget* proprietaire) { return new TFormObjet(proprietaire); });
}
