/*
 * Plays a recording through the motion analysis and turns what is found into result lines.
 * Choosing a camera or a start time opens the recording; LanceArreteAnalyse then switches between
 * Lance, which sets the analysis up before playback starts, and Arrete, which undoes it. During a
 * run the timer copies the pane's detections, marks them on the picture, lists each playback
 * second with motion once and tests for the end. Settings and zone are shared through EtatAnalyse,
 * the detections and requests through the pane's record under its lock.
 */
#include "viewer/search/onglets/onglet_detection.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSlider>
#include <QTime>
#include <QTimer>
#include <cstring>

#include "controls/places.h"
#include "controls/qjv_bouton.h"
#include "platform/texte_formate.h"
#include "viewer/panes/afficheur_voies.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/recordings/arret_lecture.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/onglets/controles_onglet.h"
#include "viewer/search/onglets/image_analyse.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/search/onglets/points_dialogue.h"
#include "viewer/base/impression.h"
#include "viewer/base/sections_critiques.h"

namespace {

constexpr const char* LegendeLance = "Lancer la recherche";
constexpr const char* LegendeArrete = "Arrêter la recherche";
constexpr int RayonBlob = 10;

using zr8::Place;

// The two-digit form matches the two-character limit: the value 7 is shown as "07".
QLineEdit* Champ(QWidget* parent, const char* nom, int valeur, QRect place)
{
    auto* e = Place<QLineEdit>(parent, nom, place);
    e->setMaxLength(2);
    e->setText(QString::asprintf("%02d", valeur));
    return e;
}

// The range starts at 1, so a slider never yields 0; `pas` only spaces the tick marks.
QSlider* Curseur(QWidget* parent, const char* nom, int max, int pas, int valeur, const char* bulle, QRect place)
{
    auto* s = Place<QSlider>(parent, nom, place);
    s->setOrientation(Qt::Horizontal);
    s->setRange(1, max);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(pas);
    s->setValue(valeur);
    s->setToolTip(QString::fromUtf8(bulle));
    return s;
}

int Entier(const QLineEdit& champ)
{
    return ChampEntier(champ.text().toStdString());
}

// What the tab copies of the pane's hand-over in one step under its lock.
struct Remise {
    uint8_t nouvelle = 0;
    int32_t nombre = 0;
    int32_t x[MaxPointsVoie] = {}, y[MaxPointsVoie] = {};
    int32_t hauteur = 0, largeur = 0;
};

// Takes the detections out of the pane's record in one locked step, so the flag, the count and the
// coordinates belong together; the caller then draws without holding the lock.
Remise PrendRemise(int voie)
{
    Remise r;
    SousVerrouVoie(voie, [&r](FicheVoie& f) {
        r.nouvelle = f.NouvelleDetectionAnalyse;
        // Reset under the same lock as the read: a detection published later raises the flag again
        // for the next tick, where a separate reset could wipe it out unseen.
        f.NouvelleDetectionAnalyse = 0;
        // The count bounds the drawing loop over arrays of MaxPointsVoie entries, so it is held
        // between 0 and that size.
        r.nombre = std::clamp(f.NombreBlobsPublie, 0, MaxPointsVoie);
        std::copy(f.BlobAnalyseX, f.BlobAnalyseX + MaxPointsVoie, r.x);
        std::copy(f.BlobAnalyseY, f.BlobAnalyseY + MaxPointsVoie, r.y);
        r.hauteur = f.HauteurAnalyse;
        r.largeur = f.LargeurAnalyse;
    });
    return r;
}

} // namespace

// Connecte comes after Construit because it uses the controls, and because the initial dates and
// slider values must not set off the handlers. The timer runs for the tab's whole life;
// TimerDTimer returns at once while no run is in progress.
OngletDetection::OngletDetection(QWidget* parent, zr8::Clock& horloge) : QWidget(parent), horloge_(horloge)
{
    setObjectName("PageDetection");
    Construit();
    Connecte();
    BrancheImageD();
    TimerD->start();
}

OngletDetection::~OngletDetection()
{
    // The registered function holds a pointer to ImageD, which is deleted with this widget, so it
    // is replaced before that happens.
    BrancheImageRecherche({});
    EtatAnalyse().RechercheDetectionVisible = 0;
}

void OngletDetection::Construit()
{
    LibelleOnglet(this, "LabelCameraD", "Caméra", {8, 8, 200, 20});
    ListeCameraD = Place<QComboBox>(this, "ListeCameraD", {8, 28, 220, 24});
    // Both ends default to the current day and minute, so the period has no length until the user
    // moves one of them.
    const QTime maintenant = QTime::currentTime();
    LibelleOnglet(this, "LabelDepuisD", "Depuis le", {8, 62, 70, 20});
    DateDebD = Place<QDateEdit>(this, "DateDebD", {80, 60, 148, 24});
    LibelleOnglet(this, "LabelA1D", "à", {80, 90, 14, 20});
    HeureDebD = Champ(this, "HeureDebD", maintenant.hour(), {96, 88, 32, 24});
    LibelleOnglet(this, "LabelH1D", "H", {132, 90, 14, 20});
    MinuteDebD = Champ(this, "MinuteDebD", maintenant.minute(), {148, 88, 32, 24});
    LibelleOnglet(this, "LabelJusquD", "Jusqu'au", {8, 124, 70, 20});
    DateFinD = Place<QDateEdit>(this, "DateFinD", {80, 122, 148, 24});
    LibelleOnglet(this, "LabelA2D", "à", {80, 152, 14, 20});
    HeureFinD = Champ(this, "HeureFinD", maintenant.hour(), {96, 150, 32, 24});
    LibelleOnglet(this, "LabelH2D", "H", {132, 152, 14, 20});
    MinuteFinD = Champ(this, "MinuteFinD", maintenant.minute(), {148, 150, 32, 24});
    for (QDateEdit* d : {DateDebD, DateFinD}) {
        d->setDate(QDate::currentDate());
        d->setCalendarPopup(true);
        d->setDisplayFormat("dd/MM/yyyy");
    }
    LibelleOnglet(this, "LabelSensibD", "Sensibilité ", {8, 188, 220, 20});
    SensibDetect = Curseur(this, "SensibDetect", 100, 10, 50, "sensibilité", {8, 208, 220, 30});
    LibelleOnglet(this, "LabelSeuilD", "Seuil", {8, 244, 220, 20});
    SeuilDetect = Curseur(this, "SeuilDetect", 250, 25, 20, "seuil", {8, 264, 220, 30});
    BoutonOKD = BoutonOnglet(this, "BoutonOKD", LegendeLance, {8, 306, 220, 30});
    ImageD = Place<ImageAnalyse>(this, "ImageD", {236, 8, 320, 240});
    // The frame is a sibling of ImageD, not its child, so PlaceZone has to add ImageD's position
    // to place it; it stays hidden until a zone is drawn.
    RectangleD = Place<CadreZone>(this, "RectangleD", {236, 8, 0, 0});
    RectangleD->hide();
    LabelDateD = LibelleOnglet(this, "LabelDateD", "", {236, 252, 320, 20});
    ListeResD = Place<QListWidget>(this, "ListeResD", {564, 8, 412, 520});
    BoutonImpSelD = BoutonOnglet(this, "BoutonImpSelD", "Imprimer la sélection", {564, 534, 166, 30});
    BoutonImpToutD = BoutonOnglet(this, "BoutonImpToutD", "Imprimer tout", {736, 534, 110, 30});
    QJBouton2 = BoutonOnglet(this, "QJBouton2", "Exporter un film", {852, 534, 124, 30});
    TimerD = new QTimer(this);
    TimerD->setObjectName("TimerD");
    TimerD->setInterval(50);
}

// The end date and time have no handler: FinSeconde reads them at each check, so an end moved
// during a run counts from the next check on.
void OngletDetection::Connecte()
{
    connect(ListeCameraD, &QComboBox::currentIndexChanged, this, [this] { ChoisitCameraAnalyse(); });
    connect(DateDebD, &QDateEdit::editingFinished, this, [this] { ChoisitCameraAnalyse(); });
    for (QLineEdit* champ : {HeureDebD, MinuteDebD})
        connect(champ, &QLineEdit::editingFinished, this, [this] { ChoisitCameraAnalyse(); });
    connect(SensibDetect, &QSlider::valueChanged, this, [this] { SensibDetectChange(); });
    connect(SeuilDetect, &QSlider::valueChanged, this, [this] { SeuilDetectChange(); });
    connect(TimerD, &QTimer::timeout, this, [this] { TimerDTimer(); });
    connect(ListeResD, &QListWidget::itemDoubleClicked, this, [this] { ListeResDDblClick(); });
    BoutonOKD->OnClick = [this](QObject*) { LanceArreteAnalyse(); };
    BoutonImpSelD->OnClick = [this](QObject*) { ImprimeListe(window(), ListeResD, "Analyse de mouvements", true); };
    BoutonImpToutD->OnClick = [this](QObject*) { ImprimeListe(window(), ListeResD, "Analyse de mouvements", false); };
    QJBouton2->OnClick = [this](QObject*) {
        // Calling an empty std::function throws, so the button does nothing until the dialog has
        // set it.
        if (ExporteFilm)
            ExporteFilm();
    };
    ImageD->OnMouseDown = [this](QPoint p) { ImageDMouseDown(p); };
    ImageD->OnMouseMove = [this](QPoint p) { ImageDMouseMove(p); };
    ImageD->OnMouseUp = [this](QPoint p) { ImageDMouseUp(p); };
    RectangleD->OnMouseUp = [this] { RectangleDMouseUp(); };
}

void OngletDetection::RemplitCameras(const std::vector<std::string>& libelles)
{
    // Filling an empty combo box selects its first entry, which without the blocker would call
    // ChoisitCameraAnalyse and open a recording nobody chose.
    const QSignalBlocker bloque(ListeCameraD);
    ListeCameraD->clear();
    for (const std::string& l : libelles)
        ListeCameraD->addItem(Texte(l));
    // With no entry selected, picking even the first camera is a change of index and so reaches
    // the handler.
    ListeCameraD->setCurrentIndex(-1);
}

// Shows the chosen camera at the start time in pane 0, the picture going to ImageD.
void OngletDetection::ChoisitCameraAnalyse()
{
    ResultatCourant& resultat = ResultatAffiche();
    // Lowered first and raised only after OuvreLigne, so a missing or unknown camera leaves a
    // state in which LanceArreteAnalyse and Lance refuse to go on.
    resultat.Affiche = false;
    if (ListeCameraD->currentIndex() < 0)
        return;
    const auto nom = NomCameraLibelle(Cp1252(ListeCameraD->currentText()));
    if (!nom)
        return;
    LigneResultat ligne;
    ligne.Camera = *nom;
    ligne.Date = DateDebD->date().toString("dd/MM/yyyy").toStdString();
    // The start is given to the minute, with seconds at zero: hour 7 and minute 5 make "07:05:00".
    ligne.Heure = zr8::formatText("%02d:%02d:00", Entier(*HeureDebD), Entier(*MinuteDebD));
    resultat.Ligne = ligne;
    const int camera = CameraParNom(*nom);
    if (camera < 0)
        return;
    ChoixOuverture choix;
    choix.SourceSeconde = ChoixOuverture::Seconde::Valeur;
    // Playback is not started here; Lance does that itself once the analysis is set up.
    choix.Demarre = false;
    choix.AttenteAvantRazMs = 1000;
    OuvreLigne(ligne, choix);
    resultat.Affiche = true;
    const int voie = VoieCamera(*nom);
    if (voie < 0)
        return;
    // The camera's recording root and the two picture requests are written in one locked step, so
    // a reader under the same lock sees all of them or none.
    SousVerrouVoie(voie, [camera](FicheVoie& f) {
        std::snprintf(f.RacineEnregistrement, sizeof f.RacineEnregistrement, "%s",
                      TableCameras[static_cast<std::size_t>(camera)].RacineEnregistrement);
        f.DemandeImagePosition = 1;
        f.ImageSuivanteRecherche = 1;
    });
}

// Reached from the button, from a double click during a run and from the end test; enCours_ alone
// decides between starting and stopping.
void OngletDetection::LanceArreteAnalyse()
{
    if (!ResultatAffiche().Affiche)
        return;
    if (enCours_)
        Arrete();
    else
        Lance();
}

// The order matters: stop playback, reopen at the start time, set sensitivity, threshold and pane,
// switch the analysis on, and only then play, so that the first pictures already meet the full
// settings. The fixed waits add up to 2300 ms, and a failed reopening returns before any analysis
// flag is set.
void OngletDetection::Lance()
{
    secondes_.Raz();
    QuestionEffaceRecherche(*ListeResD);
    ArreteLecture();
    horloge_.sleepMs(250);
    // Reopening puts the recording back at the start time, wherever an earlier run or the user
    // left it; it can fail, so Affiche is tested again.
    ChoisitCameraAnalyse();
    if (!ResultatAffiche().Affiche)
        return;
    const int voie = VoieCamera(ResultatAffiche().Ligne.Camera);
    if (voie < 0)
        return;
    TableVoies[static_cast<std::size_t>(voie)].ImagesAnalyseRecherche = 1;
    EtatAnalyseMagneto& etat = EtatAnalyse();
    // Written here as well as in the slider handlers, since a slider that was never moved has sent
    // no change.
    etat.SensibiliteAnalyse = SensibDetect->value();
    etat.SeuilAnalyse = SeuilDetect->value();
    // SuitTailleImage compares against this size to notice a change during the run.
    tailleImage_ = ImageD->TailleImage();
    horloge_.sleepMs(50);
    VoieAnalysee = voie;
    SousVerrouVoie(voie, [](FicheVoie& f) { f.DemandeVisuMontrer = 1; });
    etat.ModeAnalyseMagneto = 1;
    etat.MarquesMouvement = 1;
    etat.PermissionEchantillon = 1;
    horloge_.sleepMs(1000);
    if (ControleMagneto* controle = ControleMagnetoCourant())
        controle->DemarreLecture();
    horloge_.sleepMs(1000);
    // Raised only after playback has been started and given its second to settle, since
    // TimerDTimer ignores every tick before this.
    enCours_ = true;
    BoutonOKD->SetCaption(QString::fromUtf8(LegendeArrete));
    // Another choice would reopen the pane and replace the current line, from which Arrete finds
    // its pane and TimerDTimer takes the camera name.
    ListeCameraD->setEnabled(false);
}

// Always ends the run; only the pane's flags need a pane that still shows the camera.
void OngletDetection::Arrete()
{
    const int voie = VoieCamera(ResultatAffiche().Ligne.Camera);
    if (voie >= 0)
        TableVoies[static_cast<std::size_t>(voie)].ImagesAnalyseRecherche = 0;
    enCours_ = false;
    if (voie >= 0)
        SousVerrouVoie(voie, [](FicheVoie& f) { f.DemandeVisuMontrer = 0; });
    EtatAnalyse().ModeAnalyseMagneto = 0;
    EtatAnalyse().PermissionEchantillon = 0;
    ArreteLecture();
    BoutonOKD->SetCaption(QString::fromUtf8(LegendeLance));
    ListeCameraD->setEnabled(true);
}

// One tick: adjust the zone, fetch and draw the detections, then list the second if it had motion.
// Drawing comes before the test on reported seconds, so marks keep appearing after a second has
// its line.
void OngletDetection::TimerDTimer()
{
    if (!enCours_)
        return;
    SuitTailleImage();
    const Remise r = PrendRemise(VoieAnalysee);
    if (r.nouvelle != 0)
        DessineBlobs(r.nombre, r.x, r.y, r.hauteur, r.largeur);
    const PositionLecture position = PositionMagneto();
    // Once a second is listed, its later ticks stop here, so three detections within one second
    // give one line; the end test then waits for playback to reach another second.
    if (secondes_.DejaSignalee(position))
        return;
    if (r.nouvelle != 0 && r.nombre > 0) {
        secondes_.Signale(position);
        // Given the list as parent, the item appends itself; its box starts empty and is ticked by
        // AfficheResultatMagneto once the result has been opened.
        auto* item = new QListWidgetItem(Texte(LigneMouvement(position, ResultatAffiche().Ligne.Camera)), ListeResD);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    FinSeconde(position);
}

// The zone follows the picture when its size changes.
void OngletDetection::SuitTailleImage()
{
    if (EtatAnalyse().ZoneAnalyseDefinie.load() == 0 || ImageD->TailleImage() == tailleImage_)
        return;
    tailleImage_ = ImageD->TailleImage();
    // The control points stay as the user drew them; only their conversion to picture coordinates
    // is redone for the new size.
    EtatAnalyse().FixeZone(ZoneDepuisControle(debut_, fin_, ImageD->size(), tailleImage_));
}

void OngletDetection::DessineBlobs(int nombre, const int32_t* x, const int32_t* y, int hauteur, int largeur)
{
    QImage& image = ImageD->Image();
    // Painting needs a real picture, and the two sizes are divisors just below.
    if (image.isNull() || hauteur <= 0 || largeur <= 0)
        return;
    // Whole-number scale from analysis to picture: a picture 640 wide analysed at 160 gives 4, so
    // x = 50 lands at 200 and its disc spans 190 to 210.
    const int fx = image.width() / largeur, fy = image.height() / hauteur;
    QPainter p(&image);
    p.setPen(Qt::red);
    p.setBrush(Qt::red);
    for (int i = 0; i < nombre; ++i)
        p.drawEllipse(QRect(QPoint(x[i] * fx - RayonBlob, y[i] * fy - RayonBlob),
                            QPoint(x[i] * fx + RayonBlob, y[i] * fy + RayonBlob)));
    p.end();
    ImageD->update();
}

// The position label and the end test, once per second of the clock.
void OngletDetection::FinSeconde(const PositionLecture& position)
{
    const int64_t seconde = horloge_.nowMs() / 1000;
    // Several ticks fall in the same clock second and only the first goes on; the initial -1 lets
    // the first call of all through.
    if (seconde == derniereSecondeMurale_)
        return;
    derniereSecondeMurale_ = seconde;
    LabelDateD->setText(Texte(LibellePosition(position)));
    const QDate fin = DateFinD->date();
    const std::chrono::year_month_day jour{std::chrono::year{fin.year()}, std::chrono::month{unsigned(fin.month())},
                                           std::chrono::day{unsigned(fin.day())}};
    // Called only during a run, so this toggle always means stopping.
    if (FinAtteinte(position, jour, Entier(*HeureFinD), Entier(*MinuteFinD)))
        LanceArreteAnalyse();
}

void OngletDetection::ListeResDDblClick()
{
    IndexResultatD = ListeResD->currentRow();
    if (IndexResultatD < 0)
        return;
    // The run is ended before the result is opened, so that the analysis is off when the pane is
    // used for playback.
    if (enCours_)
        LanceArreteAnalyse();
    AfficheResultatMagneto();
    if (CacheDialogue)
        CacheDialogue();
}

void OngletDetection::AfficheResultatMagneto()
{
    // IndexResultat hands this index out by reference, so it can be changed from outside and is
    // checked against the list here.
    if (IndexResultatD < 0 || IndexResultatD >= ListeResD->count())
        return;
    QListWidgetItem* item = ListeResD->item(IndexResultatD);
    ChoixOuverture choix; // one pane, the first hour, minute and second reset, playback
    choix.SourceSeconde = ChoixOuverture::Seconde::Ligne;
    if (OuvreResultat(Cp1252(item->text()), choix))
        item->setCheckState(Qt::Checked);
}

// Writes straight to the shared state, so a change made during a run applies without restarting
// it; SeuilDetectChange does the same.
void OngletDetection::SensibDetectChange()
{
    EtatAnalyse().SensibiliteAnalyse = SensibDetect->value();
}

void OngletDetection::SeuilDetectChange()
{
    EtatAnalyse().SeuilAnalyse = SeuilDetect->value();
}

// Only notes the first corner. The zone and its frame change with the first move, so a click
// without movement leaves an existing zone as it was.
void OngletDetection::ImageDMouseDown(QPoint p)
{
    dessin_ = true;
    debut_ = p;
}

void OngletDetection::ImageDMouseMove(QPoint p)
{
    if (!dessin_)
        return;
    fin_ = p;
    PlaceZone();
}

// The release point is not used: the zone keeps the corner given by the last move.
void OngletDetection::ImageDMouseUp(QPoint)
{
    dessin_ = false;
}

// Releasing the mouse on the red frame removes the zone.
void OngletDetection::RectangleDMouseUp()
{
    RectangleD->hide();
    EtatAnalyse().ZoneAnalyseDefinie = 0;
}

// The zone between the two control points, sorted, and its red frame.
void OngletDetection::PlaceZone()
{
    const QSize image = ImageD->TailleImage();
    const ZoneImage zone = ZoneDepuisControle(debut_, fin_, ImageD->size(), image);
    EtatAnalyse().FixeZone(zone);
    RectangleD->setGeometry(PlaceRectangle(zone, ImageD->size(), image, ImageD->pos()));
    RectangleD->show();
    RectangleD->raise();
    // Set after FixeZone, so whoever sees the flag go up finds the coordinates already in place.
    EtatAnalyse().ZoneAnalyseDefinie = 1;
}

void OngletDetection::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    BrancheImageD(); // the zone tab takes the pictures while it shows
    EtatAnalyse().RechercheDetectionVisible = 1;
}

// The queued call runs RemetImage in ImageD's own thread, whichever thread delivers the picture,
// and Qt drops calls still waiting when ImageD is deleted. The picture is captured by value, so it
// outlives the caller's reference.
void OngletDetection::BrancheImageD()
{
    BrancheImageRecherche([image = ImageD](const QImage& i) {
        QMetaObject::invokeMethod(image, [image, i] { image->RemetImage(i); }, Qt::QueuedConnection);
    });
}

// Hiding the tab lowers the flag but does not stop a run: the timer goes on collecting results.
void OngletDetection::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    EtatAnalyse().RechercheDetectionVisible = 0;
}
