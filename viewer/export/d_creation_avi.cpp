/*
 * Lets the operator choose a camera, a period and a format, then writes the film and offers to
 * play it or to copy the player beside it. The constructor builds the widgets, connects them and
 * fills them in, in that order. A creation runs from Timer1Timer: Cible gives the path, Ecrit
 * turns the fields into a DemandeFilm and calls the export service for the format, and
 * MontreResultat reports the outcome. The export calls back into the dialog to move the gauge,
 * show a text and ask whether to stop, and cheminFilm_ keeps the path for the buttons used
 * afterwards.
 */
#include "viewer/export/d_creation_avi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cstdio>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "platform/qt/texte_qt.h"
#include "viewer/export/cameras_film.h"
#include "viewer/export/copie_lecteur.h"
#include "viewer/base/apparence.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/panes/habillage_lecteur.h"
#include "viewer/base/langues.h"
#include "viewer/base/langues_message.h"

namespace ch = std::chrono;
namespace fs = std::filesystem;

namespace {

QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A field of at most two characters with no validator, so it can also be left empty or hold
// letters. Demande reads it with toInt, which gives 0 for such text.
QLineEdit* Edit(QWidget* parent, const char* nom)
{
    auto* e = new QLineEdit("00", parent);
    e->setObjectName(nom);
    e->setMaxLength(2);
    e->setFixedWidth(32);
    return e;
}

QString DeuxChiffres(int valeur)
{
    return QString::asprintf("%02d", valeur);
}

QDate VersQDate(ch::year_month_day d)
{
    // The standard month and day types convert explicitly to unsigned only, hence the double cast.
    return QDate(static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                 static_cast<int>(static_cast<unsigned>(d.day())));
}

ch::year_month_day DepuisQDate(const QDate& d)
{
    return ch::year{d.year()} / ch::month{static_cast<unsigned>(d.month())} / ch::day{static_cast<unsigned>(d.day())};
}

// The day of the local calendar (the TZ zone) at `instant`, as every other "today" of the viewer.
ch::year_month_day JourLocal(ch::system_clock::time_point instant)
{
    // Qt turns the instant into local time before the date is taken: 22:30 UTC in a zone two hours
    // ahead is 00:30, and so the next day.
    const auto ms = ch::duration_cast<ch::milliseconds>(instant.time_since_epoch()).count();
    return DepuisQDate(QDateTime::fromMSecsSinceEpoch(ms).date());
}

} // namespace

TDCreationAvi::TDCreationAvi(QWidget* parent, ServicesFilm services) : QDialog(parent), services_(std::move(services))
{
    setObjectName("DCreationAvi");
    Construit();
    Relie();
    FormCreate();
}

void TDCreationAvi::Construit()
{
    setWindowTitle(Q("Création d'un film"));
    Label7 = new QLabel(Q("Caméra"), this);
    ListeCamera = new QComboBox(this);
    ListeCamera->setObjectName("ListeCamera");
    GroupBox1 = new QGroupBox(Q("Période "), this);
    Label1 = new QLabel("Le", GroupBox1);
    DateFilm = new QDateEdit(GroupBox1);
    DateFilm->setObjectName("DateFilm");
    DateFilm->setCalendarPopup(true);
    DateFilm->setDisplayFormat("dd/MM/yyyy");
    Label2 = new QLabel("de", GroupBox1);
    Label4 = new QLabel(Q("à"), GroupBox1);
    HeureDeb = Edit(GroupBox1, "HeureDeb"), MinuteDeb = Edit(GroupBox1, "MinuteDeb");
    SecondeDeb = Edit(GroupBox1, "SecondeDeb");
    HeureFin = Edit(GroupBox1, "HeureFin"), MinuteFin = Edit(GroupBox1, "MinuteFin");
    SecondeFin = Edit(GroupBox1, "SecondeFin");
    auto* periode = new QGridLayout(GroupBox1);
    periode->addWidget(Label1, 0, 0);
    periode->addWidget(DateFilm, 0, 1, 1, 4);
    periode->addWidget(Label2, 1, 0);
    periode->addWidget(HeureDeb, 1, 1), periode->addWidget(MinuteDeb, 1, 2), periode->addWidget(SecondeDeb, 1, 3);
    periode->addWidget(Label4, 2, 0);
    periode->addWidget(HeureFin, 2, 1), periode->addWidget(MinuteFin, 2, 2), periode->addWidget(SecondeFin, 2, 3);

    FlaAudio = new QCheckBox("audio", this);
    FlaAudio->setObjectName("FlaAudio");
    FlagMesures = new QCheckBox("Mesures", this);
    FlagMesures->setObjectName("FlagMesures");
    // The three radio buttons have the dialog as their common parent, which makes Qt keep them
    // exclusive. Format relies on this when it tests them one after the other.
    FlagZR8 = new QRadioButton("Lecteur ZR8", this);
    FlagZR8->setObjectName("FlagZR8");
    FlagZR8->setChecked(true);
    FlagAVI = new QRadioButton("AVI", this);
    FlagAVI->setObjectName("FlagAVI");
    FlagWMF = new QRadioButton("WMV", this);
    FlagWMF->setObjectName("FlagWMF");
    FlagWMF->hide();
    GroupeAVI = new QGroupBox(Q("Compression (caméras MJPEG) "), this);
    GroupeAVI->setObjectName("GroupeAVI");
    Compression = new QSlider(Qt::Horizontal, GroupeAVI);
    Compression->setObjectName("Compression");
    // The labels on either side give the direction: 1 is the smallest size, 6 the best quality,
    // and the dialog opens at 4.
    Compression->setRange(1, 6);
    Compression->setValue(4);
    Label8 = new QLabel(Q("Taille réduite"), GroupeAVI);
    Label9 = new QLabel(Q("Bonne Qualité"), GroupeAVI);
    auto* avi = new QHBoxLayout(GroupeAVI);
    avi->addWidget(Label8), avi->addWidget(Compression), avi->addWidget(Label9);

    QJBouton1 = new TQJBouton(this), QJBouton2 = new TQJBouton(this), BoutonStop = new TQJBouton(this);
    BoutonVisu = new TQJBouton(this), BoutonCopierLecteur = new TQJBouton(this);
    const std::pair<TQJBouton*, const char*> boutons[] = {{QJBouton1, "OK"}, {QJBouton2, "Fermer"},
        {BoutonStop, "Stop"}, {BoutonVisu, "Visualiser le film"}, {BoutonCopierLecteur, "Copier le lecteur ZR8"}};
    const char* noms[] = {"QJBouton1", "QJBouton2", "BoutonStop", "BoutonVisu", "BoutonCopierLecteur"};
    // "Stop" takes the place of OK while a film is written.
    auto* ligneBoutons = new QGridLayout;
    // `noms` must keep the order of `boutons`, as both are read with the same index. That index is
    // also the grid column, except for Stop, which goes to column 0 over OK; its own column 2
    // stays empty.
    int n = 0;
    for (const auto& [b, legende] : boutons) {
        b->setObjectName(noms[n]);
        b->SetCaption(Q(legende));
        b->setMinimumSize(110, 26);
        ligneBoutons->addWidget(b, 0, b == BoutonStop ? 0 : n);
        ++n;
    }
    BoutonStop->hide();
    Jauge = new QProgressBar(this);
    Jauge->setObjectName("Jauge");
    Jauge->hide();
    LabelInfo = new QLabel(this);
    LabelInfo->setObjectName("LabelInfo");
    // With the width ignored, a long progress text is cut off instead of widening the dialog.
    LabelInfo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    LabelInfo->hide();
    Label6 = new QLabel(Q("Pour les vidéos cryptées, le mot de passe utilisé est celui renseigné dans le magnéto"), this);
    Label6->setWordWrap(true);
    Timer1 = new QTimer(this);
    Timer1->setInterval(10);

    auto* colonne = new QVBoxLayout(this);
    auto* camera = new QHBoxLayout;
    camera->addWidget(Label7), camera->addWidget(ListeCamera, 1);
    colonne->addLayout(camera);
    colonne->addWidget(GroupBox1);
    auto* choix = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{FlagZR8, FlagAVI, FlagWMF, FlaAudio, FlagMesures})
        choix->addWidget(w);
    colonne->addLayout(choix);
    colonne->addWidget(GroupeAVI);
    colonne->addWidget(Label6);
    colonne->addWidget(Jauge);
    colonne->addWidget(LabelInfo);
    colonne->addLayout(ligneBoutons);
    // What comes and goes keeps its room, so that the dialog keeps one size and no button moves
    // under the pointer while a film is written.
    for (QWidget* w : std::initializer_list<QWidget*>{GroupeAVI, SecondeDeb, SecondeFin, FlagMesures, Jauge, LabelInfo,
                                                      QJBouton1, QJBouton2, BoutonStop, BoutonVisu, BoutonCopierLecteur}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
}

// The radio buttons and the audio box are connected through `clicked`, which Qt emits for a user's
// click but not for setChecked. Code that changes them therefore calls the matching method itself,
// as FormCreate does with FlagZR8Click. The camera list is different: currentIndexChanged also
// fires on a change made by the program.
void TDCreationAvi::Relie()
{
    QJBouton1->OnClick = [this](QObject*) { QJBouton1Click(); };
    QJBouton2->OnClick = [this](QObject*) { QJBouton2Click(); };
    BoutonStop->OnClick = [this](QObject*) { BoutonStopClick(); };
    BoutonVisu->OnClick = [this](QObject*) { BoutonVisuClick(); };
    BoutonCopierLecteur->OnClick = [this](QObject*) { BoutonCopierLecteurClick(); };
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(FlagZR8, &QRadioButton::clicked, this, [this] { FlagZR8Click(); });
    connect(FlagAVI, &QRadioButton::clicked, this, [this] { FlagAVIClick(); });
    connect(FlagWMF, &QRadioButton::clicked, this, [this] { FlagWMFClick(); });
    connect(FlaAudio, &QCheckBox::clicked, this, [this] { FlaAudioClick(); });
    connect(ListeCamera, &QComboBox::currentIndexChanged, this, [this] { AfficheCaseDonnees(); });
}

void TDCreationAvi::Legendes()
{
    // A caption is replaced only when TexteLangue returns 0; otherwise the text set in Construit
    // stays.
    const auto texte = [](int numero, auto&& pose) {
        std::string t;
        if (TexteLangue(numero, t) == 0)
            pose(zr8::versQString(t));
    };
    texte(195, [this](const QString& t) { setWindowTitle(t); });
    const std::pair<int, QLabel*> libelles[] = {{71, Label7}, {102, Label2}, {73, Label4}, {104, Label8},
                                                {105, Label9}, {112, Label6}};
    for (const auto& [numero, l] : libelles)
        texte(numero, [l](const QString& t) { l->setText(t); });
    texte(100, [this](const QString& t) { GroupBox1->setTitle(t); });
    texte(103, [this](const QString& t) { GroupeAVI->setTitle(t); });
    texte(106, [this](const QString& t) { FlaAudio->setText(t); });
    texte(107, [this](const QString& t) { FlagMesures->setText(t); });
    texte(108, [this](const QString& t) { FlagZR8->setText(t); });
    const std::pair<int, TQJBouton*> boutons[] = {{109, QJBouton2}, {110, BoutonCopierLecteur}, {111, BoutonVisu}};
    for (const auto& [numero, b] : boutons)
        texte(numero, [b](const QString& t) { b->SetCaption(t); });
}

void TDCreationAvi::FormCreate()
{
    Legendes();
    AppliqueCouleursLook(*this);
    // Keeps the height of one line even while the label has no text, so the layout does not move
    // when the first one arrives.
    LabelInfo->setMinimumHeight(LabelInfo->fontMetrics().lineSpacing());
    for (TQJBouton* b : {QJBouton1, QJBouton2, BoutonCopierLecteur, BoutonStop, BoutonVisu})
        AppliqueApparenceBouton(b);
    RemplitListeCamerasFilm();
    const EtatFilm& etat = Film();
    const auto& preselection = etat.Demande.CameraExport;
    // The index found in cameras_ is also the row in the list, since both have the same order.
    // When there is no preselected camera, or it is not in the table, -1 leaves the list without a
    // selection.
    ListeCamera->setCurrentIndex(preselection ? TrouveCameraFilm(cameras_, preselection->Nom, preselection->Site) : -1);
    FlaAudio->setChecked(false);
    BoutonVisu->hide();
    BoutonCopierLecteur->hide();
    // The Maintenant service is optional; without it the system clock gives today's date.
    const PeriodeFilm p = PeriodeInitiale(etat, JourLocal(services_.Maintenant ? services_.Maintenant()
                                                                               : ch::system_clock::now()));
    DateFilm->setDate(VersQDate(p.Date));
    HeureDeb->setText(DeuxChiffres(p.HeureDeb)), MinuteDeb->setText(DeuxChiffres(p.MinuteDeb));
    SecondeDeb->setText(DeuxChiffres(p.SecondeDeb));
    HeureFin->setText(DeuxChiffres(p.HeureFin)), MinuteFin->setText(DeuxChiffres(p.MinuteFin));
    SecondeFin->setText(DeuxChiffres(p.SecondeFin));
    AfficheCaseDonnees();
    // The ZR8 button was checked by the program and sent no click, so the state that goes with it
    // is applied by hand.
    FlagZR8Click();
}

// Row i of the list stands for cameras_[i], and CameraChoisie depends on that. Signals are blocked
// because adding the first item to an empty list makes Qt select it, which would run
// AfficheCaseDonnees half way through the filling. The last line removes that automatic selection.
void TDCreationAvi::RemplitListeCamerasFilm()
{
    const QSignalBlocker bloque(ListeCamera);
    cameras_ = services_.Cameras();
    ListeCamera->clear();
    for (const CameraFilm& c : cameras_)
        ListeCamera->addItem(zr8::versQString(c.NomCamera));
    ListeCamera->setCurrentIndex(-1);
}

// Returns a pointer into cameras_, valid until the table is filled again, or null when nothing is
// selected.
const CameraFilm* TDCreationAvi::CameraChoisie() const
{
    const int i = ListeCamera->currentIndex();
    return i >= 0 && i < static_cast<int>(cameras_.size()) ? &cameras_[static_cast<std::size_t>(i)] : nullptr;
}

// Starts from a hidden, unchecked box, so that nothing remains from the previous camera. The box
// comes back checked when the camera has a link; if it has both kinds, the measurements decide the
// caption.
void TDCreationAvi::AfficheCaseDonnees()
{
    FlagMesures->setChecked(false);
    FlagMesures->hide();
    const CameraFilm* c = CameraChoisie();
    if (c == nullptr)
        return;
    if (c->MesuresLiees == 0 && c->CaisseLiee == 0 && c->CaisseOmcLiee == 0)
        return;
    FlagMesures->setText(c->MesuresLiees ? "Mesures" : "Tickets");
    FlagMesures->show();
    FlagMesures->setChecked(true);
}

// Hiding the seconds leaves their text untouched, and Demande and closeEvent still read it.
void TDCreationAvi::FlagZR8Click()
{
    AfficheCaseDonnees();
    FlaAudio->setChecked(false);
    FlaAudio->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{GroupeAVI, SecondeDeb, SecondeFin})
        w->hide();
}

void TDCreationAvi::FlagAVIClick()
{
    FlagMesures->setChecked(false);
    FlagMesures->hide();
    FlaAudio->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{GroupeAVI, SecondeDeb, SecondeFin})
        w->show();
    // Has to follow the loop that shows the seconds, because it hides them again when audio is
    // checked.
    FlaAudioClick();
}

void TDCreationAvi::FlagWMFClick()
{
    FlaAudio->setChecked(false);
    FlaAudio->setEnabled(false);
    FlagMesures->setChecked(false);
    FlagMesures->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{GroupeAVI, SecondeDeb, SecondeFin})
        w->hide();
}

// Under AVI the seconds are offered only without audio. In the other formats they are already
// hidden and must stay so, hence the early return.
void TDCreationAvi::FlaAudioClick()
{
    if (!FlagAVI->isChecked())
        return;
    SecondeDeb->setVisible(!FlaAudio->isChecked());
    SecondeFin->setVisible(!FlaAudio->isChecked());
}

// The export runs inside the dialog's own thread, so nothing is redrawn and no click arrives
// unless this method sees to it. processEvents is what lets a click on Stop reach BoutonStopClick
// during the writing. The value stops at the maximum, even if more steps are reported than
// planned.
void TDCreationAvi::AvanceJauge()
{
    Jauge->setValue(std::min(Jauge->value() + 1, Jauge->maximum()));
    Jauge->repaint();
    repaint();
    QApplication::processEvents();
}

// Only raises the flag. The writing ends when the export next asks through contexte.Arret.
void TDCreationAvi::BoutonStopClick()
{
    arret_ = true;
    QApplication::beep();
}

FormatFilm TDCreationAvi::Format() const
{
    return FlagAVI->isChecked() ? FormatFilm::Avi : FlagWMF->isChecked() ? FormatFilm::Wmv : FormatFilm::Lecteur;
}

// The camera pointer is borrowed from cameras_ and may be null. The path comes from cheminFilm_,
// which must therefore be set before Ecrit is called.
DemandeFilm TDCreationAvi::Demande() const
{
    DemandeFilm d;
    d.Camera = CameraChoisie();
    d.Periode = {DepuisQDate(DateFilm->date()),
                 HeureDeb->text().toInt(), MinuteDeb->text().toInt(), SecondeDeb->text().toInt(),
                 HeureFin->text().toInt(), MinuteFin->text().toInt(), SecondeFin->text().toInt()};
    d.Audio = FlaAudio->isChecked();
    d.Mesures = FlagMesures->isChecked();
    d.Chemin = cheminFilm_;
    d.Compression = Compression->value();
    return d;
}

// Gives the path without the final extension check, or nothing when the creation is to be dropped.
// With an imposed folder the operator types only a name, and one that is not a plain file name is
// refused with result -1. Otherwise a save dialog opens with the filter for the format and camera.
std::optional<std::string> TDCreationAvi::Cible(FormatFilm format)
{
    EtatFilm& etat = Film();
    if (const auto dossier = services_.DossierExportImpose()) {
        const auto nom = services_.SaisieNom("Nom du fichier", "Veuillez renseigner un nom de fichier",
                                             etat.DernierNomFichier);
        if (!nom)
            return std::nullopt;
        if (dossier->empty() || !zr8::isPlainFileName(*nom)) {
            MontreResultat(-1);
            return std::nullopt;
        }
        return zr8::entryOnDisk(*dossier, nom->substr(0, 100)).string(); // named as typed
    }
    const auto filtre = FiltreFilm(format, CameraChoisie());
    if (!filtre)
        return std::nullopt;
    const auto choisi = services_.ChoixSauvegarde(*filtre, etat.DernierNomFichier);
    if (!choisi)
        return std::nullopt;
    // The old path is forgotten as soon as a new one is chosen. Timer1Timer stores the new one
    // only after any question about overwriting has been answered.
    cheminFilm_.clear();
    etat.DernierNomFichier = *choisi;
    return choisi;
}

int TDCreationAvi::Ecrit(FormatFilm format)
{
    ContexteExport contexte = services_.Contexte();
    // These callbacks capture the dialog, which stays alive because the export call returns before
    // this method does.
    contexte.AvanceJauge = [this] { AvanceJauge(); };
    contexte.Arret = [this] { return arret_; };
    contexte.Info = [this](const std::string& texte) {
        LabelInfo->setText(zr8::versQString(texte));
        LabelInfo->repaint();
    };
    const DemandeFilm demande = Demande();
    // One step for each minute of the film: a list of 12 minutes gives 0 to 12. The lower bound of
    // 1 matters because Qt shows a range of 0 to 0 as a busy bar without progress.
    Jauge->setRange(0, std::max<int>(1, static_cast<int>(MinutesDuFilm(demande.Periode).size())));
    Jauge->setValue(0);
    if (format == FormatFilm::Lecteur)
        return services_.ExportLecteur(demande, contexte);
    if (format == FormatFilm::Wmv)
        return services_.ExportEncodeur(demande, contexte);
    // From here on only the AVI export is left. It alone shows the gauge and puts Stop in the
    // place of OK; the other two returned above.
    Jauge->show();
    LabelInfo->show();
    arret_ = false;
    BoutonStop->show();
    for (QWidget* w : std::initializer_list<QWidget*>{QJBouton1, QJBouton2, BoutonVisu, BoutonCopierLecteur})
        w->hide();
    const int resultat = services_.ExportAvi(demande, contexte);
    BoutonStop->hide();
    // Only OK and Fermer come back here; MontreResultat decides about the other two from the
    // result.
    QJBouton1->show();
    QJBouton2->show();
    Jauge->hide();
    LabelInfo->hide();
    return resultat;
}

void TDCreationAvi::MontreResultat(int resultat)
{
    if (resultat == 0)
        BoiteVisualisateur(zr8::ansi("Le film est enregistré"));
    else if (resultat == -10)
        BoiteVisualisateur(zr8::ansi("Le film est enregistré : Attention durée trop longue, il a été raccourci !"));
    else
        BoiteVisualisateur(zr8::ansi("Erreur de création (") + std::to_string(resultat) + ")");
    // -10 counts as a success because the film exists, though shortened. Any other value but 0
    // hides both buttons, since there is no film to play or to accompany.
    const bool succes = resultat == 0 || resultat == -10;
    BoutonVisu->setVisible(succes);
    BoutonCopierLecteur->setVisible(succes);
}

void TDCreationAvi::Timer1Timer()
{
    // Stopped before anything else: the timer repeats every 10 ms, and the dialogs opened below
    // run their own event loop, in which it would fire again.
    Timer1->stop();
    const FormatFilm format = Format();
    auto cible = Cible(format);
    const auto extension = ExtensionFilm(format, CameraChoisie());
    if (!cible || !extension)
        return;
    *cible = AvecExtension(*cible, *extension);
    // Tested after the extension is added, so the question concerns the file that will really be
    // written. Any answer but yes ends the creation without a message.
    std::error_code e;
    if (fs::exists(*cible, e) &&
        BoiteVisualisateur(zr8::ansi("Le fichier existe déjà.\nVoulez-vous l'écraser?"), zr8::BoiteOuiNon) != zr8::ReponseOui)
        return;
    // Set before Ecrit, because Demande copies it into the request.
    cheminFilm_ = *cible;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int resultat = Ecrit(format);
    Jauge->setValue(Jauge->maximum());
    QApplication::restoreOverrideCursor();
    MontreResultat(resultat);
}

void TDCreationAvi::BoutonVisuClick()
{
    if (FlagZR8->isChecked())
        services_.LanceLecteur(cheminFilm_);
    else
        services_.OuvreDocument(cheminFilm_);
}

void TDCreationAvi::BoutonCopierLecteurClick()
{
    const EtatVisualisateur& visu = Visu();
    // The player goes into the folder of the last film path, with the logo named by the current
    // look.
    const bool copie = CopieLecteur(cheminFilm_, {visu.Dossiers.DossierBase, visu.Dossiers.DossierDonnees,
                                                  LookVisu().FichierLogo});
    BoiteVisualisateur(copie ? "Le Lecteur est enregistr\xE9" : "Erreur de copie");
}

void TDCreationAvi::closeEvent(QCloseEvent* evenement)
{
    // Keeps the period as typed in the shared film state, the same state that FormCreate hands to
    // PeriodeInitiale when a dialog is next created.
    DemandeExportFilm& d = Film().Demande;
    d.DateExport = DepuisQDate(DateFilm->date());
    d.HeureDebutExport = HeureDeb->text().toInt(), d.MinuteDebutExport = MinuteDeb->text().toInt();
    d.SecondeDebutExport = SecondeDeb->text().toInt();
    d.HeureFinExport = HeureFin->text().toInt(), d.MinuteFinExport = MinuteFin->text().toInt();
    d.SecondeFinExport = SecondeFin->text().toInt();
    QDialog::closeEvent(evenement);
}
