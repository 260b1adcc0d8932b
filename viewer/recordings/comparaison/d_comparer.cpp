/*
 * Runs a full-screen dialog that plays two recordings side by side, each taken from a camera's
 * recorded minutes or from an MJPEG film. The controls write positions and orders into two shared
 * records per player, JoueurComparaison and the pane's FicheVoie, and the display timer reads
 * progress back from them to move sliders and titles. User actions that change a source or a
 * position stop the player first, then ask for a still picture. A second timer refreshes the open
 * loupes. Closing releases both panes and hands player 1's position to the main playback.
 */
#include "viewer/recordings/comparaison/d_comparer.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QSlider>
#include <cstdio>
#include <filesystem>

#include "controls/canevas.h"
#include "controls/pictogrammes.h"
#include "controls/qjv_bouton.h"
#include "platform/clock.h"
#include "platform/qt/texte_qt.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/comparaison/melange_comparaison.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/comparaison/regles_comparaison.h"
#include "viewer/panes/habillage_lecteur.h"
#include "viewer/base/sections_critiques.h"

namespace {
constexpr int HauteurPied = 170, LargeurZoom = 278, HauteurZoom = 208;
constexpr int HauteurBouton = 26, MargeCurseur = 8, LargeurListe = 180, LargeurDate = 110, LargeurHeure = 100;
constexpr int32_t CodecMjpeg = 1;
const char* const Parcourir = "Parcourir ...";

// Pane record of player k (pane k - 1) under its lock.
template <class F> auto VoieJoueur(int k, F f)
{
    // The lock is held until f returns, so what f reads and writes on the record forms one step.
    // The result comes back by value, so nothing refers to the record through it once the lock is
    // gone.
    GardeSectionUnitaire garde(k - 1);
    return f(TableVoies[static_cast<std::size_t>(k - 1)]);
}

void Copie(char* cible, std::size_t taille, const std::string& texte, std::size_t largeur)
{
    // Cuts at largeur bytes or taille - 1, whichever is smaller, and ends the text with a null: a
    // 10-byte target takes at most 9 bytes even with a width of 200.
    std::snprintf(cible, taille, "%.*s", static_cast<int>(largeur), texte.c_str());
}

// A button showing a short caption, its full text as its hint.
TQJBouton* Bouton(QWidget* parent, const QString& nom, const char* texte, const char* legende = nullptr)
{
    auto* b = new TQJBouton(parent);
    b->setObjectName(nom);
    // Only a null legende falls back to the full text; an empty one gives a button with no
    // caption, which BoutonImage uses.
    b->SetCaption(QString::fromUtf8(legende ? legende : texte));
    b->setToolTip(QString::fromUtf8(texte));
    // PlaceBlocs resizes the buttons of the transport rows but only moves the two Synchro buttons
    // and Retour, which keep this size.
    b->resize(100, HauteurBouton);
    AppliqueApparenceBouton(b);
    return b;
}

// A transport button showing its picture, its text as its hint.
TQJBouton* BoutonImage(QWidget* parent, const QString& nom, Pictogramme pictogramme, const char* texte)
{
    TQJBouton* b = Bouton(parent, nom, texte, "");
    b->SetImage(DessinePictogramme(pictogramme, 16));
    return b;
}

void Clic(TQJBouton* b, std::function<void()> action)
{
    b->OnClick = [action = std::move(action)](QObject*) { action(); };
}

// The camera table entry of a recorded-MJPEG camera named like a list item, nullptr when none.
const FicheCamera* CameraNommee(const QString& nom)
{
    // The cut is in UTF-8 bytes, so an accented letter counts for two or more. The codec is not
    // tested here: the callers pass list items, and RemplitListes lists only MJPEG cameras. With
    // equal names the first entry of the table is returned.
    const std::string cherche = nom.toStdString().substr(0, 30);
    for (int32_t i = 0; i < NombreCameras && i < MaxCameras; ++i)
        if (TableCameras[static_cast<std::size_t>(i)].NomCamera == cherche)
            return &TableCameras[static_cast<std::size_t>(i)];
    return nullptr;
}
} // namespace

TDComparer::TDComparer(QWidget* owner) : QDialog(owner)
{
    setObjectName("TDComparer");
    setWindowState(windowState() | Qt::WindowFullScreen);
    setAutoFillBackground(true);
    // Held in a member so that another chooser can take its place. An empty result, which Qt gives
    // on cancel, makes ComboChoixChange put the previous choice back.
    ChoixFichier = [](QWidget* parent, const QString& filtre) {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), filtre);
    };
    CreeControles();
    AppliqueCouleursLook(*this);
    // A time box paints its arrows in the window's text colour: its arrow box takes the look's
    // background so that they read there.
    for (int k = 1; k <= 2; ++k) {
        QPalette p = J(k).Time->palette();
        p.setColor(QPalette::Button, palette().color(QPalette::Base));
        J(k).Time->setPalette(p);
    }
    for (int k = 1; k <= 2; ++k) {
        // Each opening starts stopped, at normal speed and without superposition. Choix, ModeFilm
        // and CheminFilm are left alone, so ChoisitElement can bring back the previous source.
        ModifieJoueurComparaison(k - 1, [](JoueurComparaison& j) {
            j.Vitesse = VitesseNormale;
            j.Ralenti = 0;
            j.Demarre = 0;
            j.Superposition = 0;
        });
        VoieJoueur(k, [](FicheVoie& f) {
            f.VoieComparaison = 1;
            // Fills only an empty path; RemplitListes, called next, may replace it with the root
            // of the chosen camera or the path of the film.
            if (f.ImagePlan[0] == '\0')
                Copie(f.ImagePlan, sizeof f.ImagePlan, f.RacineEnregistrement, 200);
            return 0;
        });
    }
    // The order counts: the lists restore the sources, LitPositionPrincipale fills the date and
    // time boxes, and ActualiseLecteurs then copies those boxes into the records. PrepareCurseur
    // follows because ActualiseLecteurs sets the slider from the time box, whereas a film needs
    // its own range and position 0.
    RemplitListes();
    LitPositionPrincipale();
    PublieImagesComparaison(J(1).Image, J(2).Image);
    ActualiseLecteurs(ActualiseTous);
    PrepareCurseur(1);
    PrepareCurseur(2);
    AdapteModeLecteurs();
    TimerAffichage.setInterval(PeriodeAffichageMs);
    TimerAfficheZoom.setInterval(PeriodeZoomMs);
    connect(&TimerAffichage, &QTimer::timeout, this, [this] { TimerAffichageTimer(); });
    connect(&TimerAfficheZoom, &QTimer::timeout, this, [this] { TimerAfficheZoomTimer(); });
    TimerAffichage.start();
    TimerAfficheZoom.start();
}

// Covers a dialog destroyed without being closed; after a normal close the ferme_ flag turns this
// call into nothing.
TDComparer::~TDComparer() { FormClose(); }

void TDComparer::CreeControles()
{
    Corps = new QWidget(this);
    Corps->setObjectName("Corps");
    Pied = new QWidget(this);
    Pied->setObjectName("Pied");
    // Both players and the common block are built before the window gets its size, because
    // resizeEvent places the controls of all three.
    for (int k = 1; k <= 2; ++k)
        CreeBlocJoueur(k);
    CreeBlocCommun();
    for (int k = 1; k <= 2; ++k)
        Relie(k);
    // The full-screen dialog: maximised, so that the window manager fits it, title bar included,
    // to the screen; 1280 x 800 when it is restored.
    resize(1280, 800);
    setWindowState(Qt::WindowMaximized);
}

void TDComparer::CreeBlocJoueur(int k)
{
    ControlesJoueur& c = J(k);
    const QString n = QString::number(k);
    c.PanelImage = new QWidget(Corps);
    c.PanelImage->setObjectName("PanelImage" + n);
    c.Image = new ImageComparaison(c.PanelImage);
    c.Image->setObjectName("Image" + n);
    // A child of Corps rather than of PanelImage, so that the loupe is not clipped to its own
    // picture and can be moved over the other one.
    c.PanelZoom = new QWidget(Corps);
    c.PanelZoom->setObjectName("PanelZoom" + n);
    c.PanelZoom->resize(LargeurZoom, HauteurZoom);
    c.ImageZoom = new ImageComparaison(c.PanelZoom);
    c.ImageZoom->setObjectName("ImageZoom" + n);
    c.ImageZoom->resize(LargeurZoom, HauteurZoom);
    c.PanelZoom->hide();
    c.BlocLecture = new QWidget(Pied);
    c.BlocLecture->setObjectName("BlocLecture" + n);
    c.NomDeLaSequence = new QLabel(c.BlocLecture);
    c.NomDeLaSequence->setObjectName("NomDeLaSequence" + n);
    c.NomDeLaSequence->setAlignment(Qt::AlignCenter);
    c.CurseurMinutes = new QSlider(Qt::Horizontal, c.BlocLecture);
    c.CurseurMinutes->setObjectName("CurseurMinutes" + n);
    c.CurseurMinutes->setTickPosition(QSlider::TicksBelow);
    // The slider counts seconds within the hour, minute * 60 + second, with one tick per minute.
    // PrepareCurseur changes the range for a film.
    c.CurseurMinutes->setRange(0, DernierCurseurCamera);
    c.CurseurMinutes->setTickInterval(60);
    c.SousBloc = new QWidget(c.BlocLecture);
    c.BoutonDebut = BoutonImage(c.SousBloc, "BoutonDebut" + n, Pictogramme::RetourDebut, "Retour au Début");
    c.BoutonPrecedent = BoutonImage(c.SousBloc, "BoutonPrecedent" + n, Pictogramme::ImagePrecedente, "Image précédente");
    c.BoutonPlay = BoutonImage(c.SousBloc, "BoutonPlay" + n, Pictogramme::Lecture, "Play");
    c.BoutonStop = BoutonImage(c.SousBloc, "BoutonStop" + n, Pictogramme::Pause, "Stop");
    c.BoutonSuivant = BoutonImage(c.SousBloc, "BoutonSuivant" + n, Pictogramme::ImageSuivante, "Image suivante");
    c.BoutonSuperposer = Bouton(c.SousBloc, "BoutonSuperposer" + n, "Superposer les deux vidéos", "Superposer");
    c.BoutonLoupe = Bouton(c.SousBloc, "BoutonLoupe" + n, "Zoom");
    c.Ralenti = Bouton(c.SousBloc, "Ralenti" + n, "Ralenti");
    c.BoutonSonOn = Bouton(c.SousBloc, "BoutonSonOn" + n, "Son");
    c.BoutonSonOff = Bouton(c.SousBloc, "BoutonSonOff" + n, "Couper le son", "Muet");
    // Stop and Play share one place in the row, as do the two sound buttons, so one of each pair
    // has to be hidden.
    c.BoutonStop->hide();
    c.BoutonSonOn->hide();
    c.BoutonSonOff->hide();
    c.ComboChoix = new QComboBox(Pied);
    c.ComboChoix->setObjectName("ComboChoix" + n);
    c.Date = new QDateEdit(Pied);
    c.Date->setObjectName("Date" + n);
    c.Date->setDisplayFormat("dd-MM-yyyy");
    c.Date->setCalendarPopup(true);
    c.Time = new QTimeEdit(Pied);
    c.Time->setObjectName("Time" + n);
    c.Time->setDisplayFormat("HH:mm:ss");
}

void TDComparer::CreeBlocCommun()
{
    BlocLectureC = new QWidget(Pied);
    BlocLectureC->setObjectName("BlocLectureC");
    BoutonDebutC = BoutonImage(BlocLectureC, "BoutonDebutC", Pictogramme::RetourDebut, "Retour au Début");
    BoutonPrecedentC = BoutonImage(BlocLectureC, "BoutonPrecedentC", Pictogramme::ImagePrecedente, "Image précédente");
    BoutonPlayC = BoutonImage(BlocLectureC, "BoutonPlayC", Pictogramme::Lecture, "Play");
    BoutonStopC = BoutonImage(BlocLectureC, "BoutonStopC", Pictogramme::Pause, "Stop");
    BoutonSuivantC = BoutonImage(BlocLectureC, "BoutonSuivantC", Pictogramme::ImageSuivante, "Image suivante");
    BoutonLoupeC = Bouton(BlocLectureC, "BoutonLoupeC", "Zoom");
    RalentiC = Bouton(BlocLectureC, "RalentiC", "Ralenti");
    BoutonStopC->hide();
    BoutonSynchro1 = Bouton(Pied, "BoutonSynchro1", "Synchro >>");
    BoutonSynchro2 = Bouton(Pied, "BoutonSynchro2", "<< Synchro");
    BoutonAccueil = Bouton(Pied, "BoutonAccueil", "Retour");
    Clic(BoutonPlayC, [this] { BoutonPlayCClick(); });
    Clic(BoutonStopC, [this] { BoutonStopCClick(); });
    Clic(BoutonSuivantC, [this] { BoutonSuivantCClick(); });
    Clic(BoutonPrecedentC, [this] { BoutonPrecedentCClick(); });
    Clic(BoutonDebutC, [this] { BoutonDebutCClick(); });
    Clic(BoutonLoupeC, [this] { BoutonLoupeCClick(); });
    Clic(RalentiC, [this] { RalentiCClick(); });
    Clic(BoutonSynchro1, [this] { BoutonSynchroClick(1); });
    Clic(BoutonSynchro2, [this] { BoutonSynchroClick(2); });
    // On a visible dialog, close() goes through reject() to done(), which runs FormClose.
    Clic(BoutonAccueil, [this] { close(); });
}

void TDComparer::Relie(int k)
{
    ControlesJoueur& c = J(k);
    Clic(c.BoutonPlay, [this, k] { BoutonPlayClick(k); });
    Clic(c.BoutonStop, [this, k] { BoutonStopClick(k); });
    Clic(c.BoutonSuivant, [this, k] { BoutonSuivantClick(k); });
    Clic(c.BoutonPrecedent, [this, k] { BoutonPrecedentClick(k); });
    Clic(c.BoutonDebut, [this, k] { BoutonDebutClick(k); });
    Clic(c.BoutonSuperposer, [this, k] { BoutonSuperposerClick(k); });
    Clic(c.BoutonLoupe, [this, k] { BoutonLoupeClick(k); });
    Clic(c.Ralenti, [this, k] { RalentiClick(k); });
    Clic(c.BoutonSonOn, [this, k] { BoutonSonOnClick(k); });
    Clic(c.BoutonSonOff, [this, k] { BoutonSonOffClick(k); });
    // From here on, changing a list, date or time box from code would run these handlers too, and
    // even open the file chooser. Such changes are therefore made under a QSignalBlocker.
    connect(c.ComboChoix, &QComboBox::currentIndexChanged, this, [this, k] { ComboChoixChange(k); });
    connect(c.Date, &QDateEdit::dateChanged, this, [this] { DateChange(); });
    connect(c.Time, &QTimeEdit::timeChanged, this, [this] { DateChange(); });
    // sliderReleased comes only from the user letting go of the handle, so the setValue calls that
    // follow playback do not trigger a seek.
    connect(c.CurseurMinutes, &QSlider::sliderReleased, this, [this, k] { CurseurMinutesMouseUp(k); });
    // A click freezes the loupe on its present point, and the next click lets it follow the mouse
    // again. These handlers keep a reference to the player's control record, which must therefore
    // stay in place as long as the picture does.
    c.Image->OnClick = [&c] { c.ZoomGele = !c.ZoomGele; };
    c.Image->OnMouseMove = [&c](QPoint p) {
        if (!c.ZoomGele)
            c.PointZoom = p;
    };
    // The click is relative to the picture but the loupe is placed in Corps, hence the added panel
    // position: a click at x = 100 in a panel at x = 640 moves the loupe to 740.
    c.Image->OnMouseDown = [&c](Qt::MouseButton b, QPoint p) {
        if (b == Qt::RightButton && !c.PanelZoom->isHidden())
            c.PanelZoom->move(c.PanelImage->pos() + p);
    };
    c.Image->OnDblClick = [this, k] { BasculeVue(k); };
}

void TDComparer::RemplitListes()
{
    for (int k = 1; k <= 2; ++k) {
        QComboBox* liste = J(k).ComboChoix;
        // Without this, clearing and filling the list would run ComboChoixChange, which stops the
        // player and changes its recorded choice.
        const QSignalBlocker bloque(liste);
        liste->clear();
        for (int32_t i = 0; i < NombreCameras && i < MaxCameras; ++i)
            if (TableCameras[static_cast<std::size_t>(i)].CodecEnregistre == CodecMjpeg)
                liste->addItem(zr8::versQString(TableCameras[static_cast<std::size_t>(i)].NomCamera));
        // Must stay the last item: ChoisitElement and ComboChoixChange recognise the film entry by
        // its index, count() - 1.
        liste->addItem(Parcourir);
        ChoisitElement(k);
    }
}

void TDComparer::ChoisitElement(int k)
{
    ControlesJoueur& c = J(k);
    const JoueurComparaison j = CopieJoueurComparaison(k - 1);
    c.ComboChoix->setCurrentIndex(j.Choix);
    c.BoutonSonOn->hide();
    // With three cameras the list has four items: 0 to 2 are cameras and 3 is the film entry. A
    // film chosen earlier comes back from its stored path without opening the chooser, and a
    // negative choice with no film leaves the pane's path as it is.
    if (j.Choix < 0 || j.Choix >= c.ComboChoix->count() - 1) {
        if (j.ModeFilm) {
            VoieJoueur(k, [&](FicheVoie& f) { return Copie(f.ImagePlan, sizeof f.ImagePlan, j.CheminFilm, LongueurCheminFilm); });
            SonFilm(k, j.CheminFilm);
        }
        return;
    }
    if (const FicheCamera* camera = CameraNommee(c.ComboChoix->itemText(j.Choix))) {
        VoieJoueur(k, [&](FicheVoie& f) { return Copie(f.ImagePlan, sizeof f.ImagePlan, camera->RacineEnregistrement, 200); });
        // The sound button is offered only when the camera's own entry allows sound.
        c.BoutonSonOn->setVisible(camera->SonAutorise != 0);
    }
}

void TDComparer::SonFilm(int k, const std::string& chemin)
{
    const auto son = FichierSonFilm(chemin);
    // Passing an error_code makes exists() report a failure as false instead of throwing; the
    // button then stays hidden.
    std::error_code erreur;
    J(k).BoutonSonOn->setVisible(son && std::filesystem::exists(*son, erreur));
}

void TDComparer::LitPositionPrincipale()
{
    const PositionLecture p = PositionMagneto();
    for (int k = 1; k <= 2; ++k) {
        ModifieJoueurComparaison(k - 1, [&](JoueurComparaison& j) {
            j.DateTexte = p.DateMagneto;
            j.Heure = p.Heure;
            j.Minute = p.Minute;
            j.Seconde = p.Seconde;
        });
        ControlesJoueur& c = J(k);
        // Otherwise setting each box would run DateChange, which stops both players and re-reads
        // boxes that are only half filled.
        const QSignalBlocker b1(c.Date), b2(c.Time);
        QDate date;
        if (!p.DateMagneto.empty()) {
            const QString texte = QString::fromStdString(p.DateMagneto);
            // The text is read by position as dd-MM-yyyy: "05-03-2021" gives year 2021 from index
            // 6, month 3 from index 3 and day 5 from index 0. Text that gives no valid date falls
            // back to today.
            date = QDate(texte.mid(6, 4).toInt(), texte.mid(3, 2).toInt(), texte.mid(0, 2).toInt());
        }
        c.Date->setDate(date.isValid() ? date : QDate::currentDate());
        // With no main position the boxes show the current date and time, and the constructor's
        // ActualiseLecteurs call then copies these over the values stored above.
        c.Time->setTime(p.DateMagneto.empty() ? QTime::currentTime() : QTime(p.Heure, p.Minute, p.Seconde));
    }
    BoutonSynchro2->setVisible(!p.DateMagneto.empty());
}

void TDComparer::resizeEvent(QResizeEvent*)
{
    // A window 800 high leaves 630 for the pictures; one shorter than the foot gives 0 rather than
    // a negative height.
    Corps->setGeometry(0, 0, width(), std::max(0, height() - HauteurPied));
    Pied->setGeometry(0, Corps->height(), width(), HauteurPied);
    PlaceImages();
}

void TDComparer::PlaceImages()
{
    // The leading :: calls the free function of the same name; without it the name would resolve
    // to this method.
    const PlacementImages p = ::PlaceImages(Corps->width(), Corps->height(), vue_, agrandi_);
    for (int k = 1; k <= 2; ++k) {
        const RectComparaison& r = k == 1 ? p.image1 : p.image2;
        ControlesJoueur& c = J(k);
        c.PanelImage->setGeometry(r.x, r.y, r.largeur, r.hauteur);
        c.Image->setGeometry(0, 0, r.largeur, r.hauteur);
        // Each new layout puts the loupe back in the corner of its picture, so a place chosen with
        // the right button is lost. It is raised because it overlaps the picture panels.
        c.PanelZoom->move(r.x, r.y);
        c.PanelZoom->raise();
    }
    // Comes last because the control rows are placed from the geometry just given to the picture
    // panels.
    PlaceBlocs();
}

void TDComparer::PlaceBlocs()
{
    const int ligneCommune = 84, ligneListes = 126;
    for (int k = 1; k <= 2; ++k) {
        ControlesJoueur& c = J(k);
        const QRect image = c.PanelImage->geometry();
        c.BlocLecture->setGeometry(image.x(), 4, image.width(), 76);
        const int largeurCurseur = std::max(0, image.width() - 2 * MargeCurseur);
        c.NomDeLaSequence->setGeometry(MargeCurseur, 0, largeurCurseur, 18);
        c.CurseurMinutes->setGeometry(MargeCurseur, 18, largeurCurseur, 24);
        // Eight buttons with seven gaps of 4: a picture 640 wide leaves 624, and (624 - 28) / 8
        // gives 74 each. Stop and the mute button are not in the list, as they take the places of
        // Play and Son further down.
        const QList<TQJBouton*> boutons{c.BoutonDebut, c.BoutonPrecedent, c.BoutonPlay, c.BoutonSuivant,
                                        c.BoutonSuperposer, c.BoutonLoupe, c.Ralenti, c.BoutonSonOn};
        // An equal share of the row, widened to a caption that would not fit it.
        const int largeurBouton = std::clamp((largeurCurseur - 4 * 7) / 8, 20, 130);
        int x = 0;
        for (TQJBouton* b : boutons) {
            const int largeur = std::max(largeurBouton, zr8::largeurTexte(b->Font(), b->Caption()) + 12);
            b->setGeometry(x, 0, largeur, HauteurBouton);
            x += largeur + 4;
        }
        // Drops the gap after the last button. A row wider than the slider gives a negative offset
        // and overflows equally on both sides.
        const int largeurSousBloc = x - 4;
        c.SousBloc->setGeometry(MargeCurseur + (largeurCurseur - largeurSousBloc) / 2, 46, largeurSousBloc, HauteurBouton);
        c.BoutonStop->setGeometry(c.BoutonPlay->geometry());
        c.BoutonSonOff->setGeometry(c.BoutonSonOn->geometry());
    }
    // Six buttons at a pitch of 104 make 624, centred on the left edge of the second picture: for
    // an edge at 640 the block starts at 328.
    const QList<TQJBouton*> communs{BoutonDebutC, BoutonPrecedentC, BoutonPlayC, BoutonSuivantC, BoutonLoupeC, RalentiC};
    const int largeurCommune = communs.size() * 104;
    BlocLectureC->setGeometry(J(2).PanelImage->x() - largeurCommune / 2, ligneCommune, largeurCommune, HauteurBouton);
    for (int i = 0; i < communs.size(); ++i)
        communs[i]->setGeometry(i * 104, 0, 100, HauteurBouton);
    BoutonStopC->setGeometry(BoutonPlayC->geometry());
    // The pictures stay centred on their resized buttons.
    for (TQJBouton* b : findChildren<TQJBouton*>())
        if (!b->Image().isNull())
            b->SetImage(b->Image());
    // With both pictures shown, Retour sits to the left of the common block; with one enlarged
    // that block is hidden, and Retour takes the middle of the foot.
    if (vue_ == 2)
        BoutonAccueil->move(BlocLectureC->x() - 174, ligneCommune);
    else
        BoutonAccueil->move((Pied->width() - BoutonAccueil->width()) / 2, ligneCommune);
    int x = 10;
    for (QWidget* w : {static_cast<QWidget*>(J(1).ComboChoix), static_cast<QWidget*>(J(1).Date),
                       static_cast<QWidget*>(J(1).Time)}) {
        const int l = w == J(1).ComboChoix ? LargeurListe : w == J(1).Date ? LargeurDate : LargeurHeure;
        w->setGeometry(x, ligneListes, l, HauteurBouton);
        x += l + 6;
    }
    // x already includes a gap of 6 after the last box, which is taken off to leave 62. From 10,
    // the boxes end at 412 and the button starts at 474.
    BoutonSynchro1->move(x + 62 - 6, ligneListes);
    // Works back from the right edge: the three boxes and their two gaps take 402, so in a foot
    // 1280 wide they start at 742, and a button 100 wide goes at 580.
    x = Pied->width() - 136 - (LargeurListe + LargeurDate + LargeurHeure + 12);
    BoutonSynchro2->move(x - 62 - BoutonSynchro2->width(), ligneListes);
    for (QWidget* w : {static_cast<QWidget*>(J(2).ComboChoix), static_cast<QWidget*>(J(2).Date),
                       static_cast<QWidget*>(J(2).Time)}) {
        const int l = w == J(2).ComboChoix ? LargeurListe : w == J(2).Date ? LargeurDate : LargeurHeure;
        w->setGeometry(x, ligneListes, l, HauteurBouton);
        x += l + 6;
    }
}

// A double-click on either of two pictures enlarges it, on the enlarged one restores both, and on
// the other one swaps them. 3 - k is the other player, whose controls are hidden while k is
// enlarged.
void TDComparer::BasculeVue(int k)
{
    if (vue_ == 2) {
        BlocLectureC->hide();
        vue_ = 1;
        agrandi_ = k;
        PlaceImages();
        J(3 - k).BlocLecture->hide();
    } else if (k == agrandi_) {
        BlocLectureC->show();
        vue_ = 2;
        PlaceImages();
        J(1).BlocLecture->show();
        J(2).BlocLecture->show();
    } else {
        agrandi_ = k;
        PlaceImages();
        J(3 - k).BlocLecture->hide();
        J(k).BlocLecture->show();
    }
}

void TDComparer::ComboChoixChange(int k)
{
    // Done before the chooser opens, so the player stays stopped even if the user cancels.
    StoppeLecteur(k);
    ControlesJoueur& c = J(k);
    const int choix = c.ComboChoix->currentIndex();
    if (choix < 0)
        return;
    const bool film = choix == c.ComboChoix->count() - 1;
    // The chooser opens only for the last item; with no ChoixFichier set, the empty name is
    // handled as a cancel.
    const QString fichier = film && ChoixFichier ? ChoixFichier(this, "MJPEG (*.mjp)") : QString();
    if (film && fichier.isEmpty()) {
        // Cancelled: the list shows the previous choice again.
        const QSignalBlocker bloque(c.ComboChoix);
        c.ComboChoix->setCurrentIndex(CopieJoueurComparaison(k - 1).Choix);
        return;
    }
    ModifieJoueurComparaison(k - 1, [&](JoueurComparaison& j) { j.Choix = choix; });
    // The new source starts muted, and the sound button returns only if that source turns out to
    // have sound.
    c.BoutonSonOn->hide();
    c.BoutonSonOff->hide();
    VoieJoueur(k, [](FicheVoie& f) { return f.SonActif = 0; });
    if (film) {
        const std::string chemin = fichier.toStdString();
        // The mode and path must be stored before PrepareCurseur runs, since it reads both from
        // the record to open the film.
        ModifieJoueurComparaison(k - 1, [&](JoueurComparaison& j) {
            j.ModeFilm = 1;
            j.CheminFilm = chemin;
        });
        PrepareCurseur(k);
        ActualiseLecteurs(ActualiseTous);
        VoieJoueur(k, [&](FicheVoie& f) { return Copie(f.ImagePlan, sizeof f.ImagePlan, chemin, LongueurCheminFilm); });
        SonFilm(k, chemin);
    } else {
        ModifieJoueurComparaison(k - 1, [](JoueurComparaison& j) { j.ModeFilm = 0; });
        if (const FicheCamera* camera = CameraNommee(c.ComboChoix->itemText(choix))) {
            VoieJoueur(k, [&](FicheVoie& f) { return Copie(f.ImagePlan, sizeof f.ImagePlan, camera->RacineEnregistrement, 200); });
            c.BoutonSonOn->setVisible(camera->SonAutorise != 0);
        }
        PrepareCurseur(k);
        ActualiseLecteurs(ActualiseTous);
    }
    AdapteModeLecteurs();
}

void TDComparer::DateChange()
{
    // Either player's boxes lead here, and both players are stopped and set again whichever one
    // changed.
    StoppeLecteur(1);
    StoppeLecteur(2);
    ActualiseLecteurs(ActualiseTous);
}

void TDComparer::PrepareCurseur(int k)
{
    ControlesJoueur& c = J(k);
    const JoueurComparaison j = CopieJoueurComparaison(k - 1);
    if (!j.ModeFilm) {
        c.BoutonPlay->SetEnabled(true);
        c.CurseurMinutes->setRange(0, DernierCurseurCamera);
        c.CurseurMinutes->setTickInterval(60);
        return;
    }
    const auto entete = LitEnteteFilm(j.CheminFilm);
    // Whole seconds only: 90,500 ms gives 90, while 900 ms gives 0 and is treated like an
    // unreadable header.
    const int32_t duree = entete ? entete->DureeMs / 1000 : 0;
    ModifieJoueurComparaison(k - 1, [&](JoueurComparaison& p) {
        p.DureeFilm = duree > 0 ? duree : 0;
        if (duree > 0)
            p.PositionFilm = 0;
    });
    // A film without a usable duration cannot be started, either here or from the common Play
    // button, which skips disabled ones. Its slider keeps the previous range.
    c.BoutonPlay->SetEnabled(duree > 0);
    if (duree <= 0)
        return;
    c.CurseurMinutes->setRange(0, duree);
    c.CurseurMinutes->setValue(0);
    // Widens the ticks as films get longer: every second for 90 s, every 13 seconds for 3,600 s.
    // The added 1 keeps the interval above 0.
    c.CurseurMinutes->setTickInterval(duree / 300 + 1);
}

void TDComparer::AdapteModeLecteurs()
{
    const JoueurComparaison j1 = CopieJoueurComparaison(0), j2 = CopieJoueurComparaison(1);
    // Synchro copies a date and time from one player to the other, which has a meaning only when
    // both show camera recordings.
    const bool cameras = !j1.ModeFilm && !j2.ModeFilm;
    BoutonSynchro1->setVisible(cameras);
    BoutonSynchro2->setVisible(cameras);
    for (int k = 1; k <= 2; ++k) {
        const JoueurComparaison& j = k == 1 ? j1 : j2;
        J(k).Date->setVisible(!j.ModeFilm);
        J(k).Time->setVisible(!j.ModeFilm);
        J(k).NomDeLaSequence->setText(zr8::versQString(TitreJoueur(j)));
    }
}

void TDComparer::ActualiseLecteurs(int mode)
{
    for (int k = 1; k <= 2; ++k) {
        // mode is either a player's number, to refresh that one alone, or one of the two
        // constants, which cover both players.
        if (mode != ActualiseTous && mode != ActualiseTitres && mode != k)
            continue;
        ControlesJoueur& c = J(k);
        c.NomDeLaSequence->setText(zr8::versQString(TitreJoueur(CopieJoueurComparaison(k - 1))));
        // Titles must stop here: during playback the record moves on while the time box keeps its
        // starting value, and copying the box would send the player back.
        if (mode == ActualiseTitres)
            continue;
        const QTime t = c.Time->time();
        ModifieJoueurComparaison(k - 1, [&](JoueurComparaison& j) {
            j.DateTexte = c.Date->date().toString("dd-MM-yyyy").toStdString();
            j.Heure = t.hour();
            j.Minute = t.minute();
            j.Seconde = t.second();
        });
        // When a single player is refreshed after its slider was released, the slider already
        // stands at the right place.
        if (mode == ActualiseTous)
            c.CurseurMinutes->setValue(t.minute() * 60 + t.second());
        // Set again because the record has just received the date and time of the boxes.
        c.NomDeLaSequence->setText(zr8::versQString(TitreJoueur(CopieJoueurComparaison(k - 1))));
        DemandeImageFixe(k);
    }
}

void TDComparer::DemandeImageFixe(int k)
{
    VoieJoueur(k, [](FicheVoie& f) {
        // Both flags go up under one lock, so the pane's reader cannot see one without the other.
        f.DemandeImagePosition = 1;
        return f.RedessinComparaison = 1;
    });
}

void TDComparer::DemarreLecteur(int k)
{
    ControlesJoueur& c = J(k);
    c.BoutonPlay->hide();
    c.BoutonStop->show();
    // Stepping picture by picture is offered only while the player is paused or stopped.
    c.BoutonSuivant->SetEnabled(false);
    c.BoutonPrecedent->SetEnabled(false);
    ModifieJoueurComparaison(k - 1, [](JoueurComparaison& j) { j.Demarre = 1; });
    VoieJoueur(k, [](FicheVoie& f) {
        f.LectureActive = 1;
        f.LecturePause = 0;
        // An end left over from the previous run would make the display timer move on, or stop a
        // film, at its next tick. The pending still picture is cancelled in the same step.
        f.MinuteTerminee = 0;
        return f.DemandeImagePosition = 0;
    });
}

void TDComparer::StoppeLecteur(int k)
{
    ControlesJoueur& c = J(k);
    c.BoutonPlay->show();
    c.BoutonStop->hide();
    c.BoutonSuivant->SetEnabled(true);
    c.BoutonPrecedent->SetEnabled(true);
    // With Demarre at 0 the next Play goes through DemarreLecteur instead of toggling the pause.
    // Stopping a stopped player changes nothing more, so callers do not check first.
    ModifieJoueurComparaison(k - 1, [](JoueurComparaison& j) { j.Demarre = 0; });
    VoieJoueur(k, [](FicheVoie& f) { return f.LectureActive = 0; });
}

void TDComparer::BasculePauseLecteur(int k)
{
    // The flag is flipped and read under one lock, and the buttons follow the value obtained.
    // Demarre is untouched: a paused player still counts as started.
    const bool pause = VoieJoueur(k, [](FicheVoie& f) { return (f.LecturePause = !f.LecturePause) != 0; });
    ControlesJoueur& c = J(k);
    c.BoutonPlay->setVisible(pause);
    c.BoutonStop->setVisible(!pause);
    c.BoutonSuivant->SetEnabled(pause);
    c.BoutonPrecedent->SetEnabled(pause);
}

void TDComparer::BoutonPlayClick(int k)
{
    if (CopieJoueurComparaison(k - 1).Demarre)
        BasculePauseLecteur(k);
    else
        DemarreLecteur(k);
}

void TDComparer::BoutonStopClick(int k) { BasculePauseLecteur(k); }

void TDComparer::BoutonPlayCClick()
{
    // Only a player whose Play button is showing and enabled is acted on; calling BoutonPlayClick
    // for one already playing would pause it. isHidden() looks at the button's own state, not that
    // of the block around it.
    for (int k = 1; k <= 2; ++k)
        if (!J(k).BoutonPlay->isHidden() && J(k).BoutonPlay->Enabled())
            BoutonPlayClick(k);
    BoutonPlayC->hide();
    BoutonStopC->show();
    BoutonSuivantC->SetEnabled(false);
    BoutonPrecedentC->SetEnabled(false);
}

void TDComparer::BoutonStopCClick()
{
    // A visible Stop button means the player is running; toggling one already paused would set it
    // going again.
    for (int k = 1; k <= 2; ++k)
        if (!J(k).BoutonStop->isHidden())
            BasculePauseLecteur(k);
    AspectBoutonsCommunsArret();
}

void TDComparer::AspectBoutonsCommunsArret()
{
    BoutonPlayC->show();
    BoutonStopC->hide();
    BoutonSuivantC->SetEnabled(true);
    BoutonPrecedentC->SetEnabled(true);
}

void TDComparer::BoutonSuivantCClick()
{
    DemandeImage(1, true);
    DemandeImage(2, true);
}

void TDComparer::BoutonPrecedentCClick()
{
    DemandeImage(1, false);
    DemandeImage(2, false);
}

void TDComparer::DemandeImage(int k, bool avant)
{
    // Both players are read, one lock after the other, even when only one is to step, because the
    // step is worked out from the two intervals and from which players are active.
    const auto lit = [](FicheVoie& f) { return IntervalleJoueur{f.LectureActive != 0, f.IntervalleImages}; };
    const int32_t pas = PasDemandeImage(VoieJoueur(1, lit), VoieJoueur(2, lit));
    // The conditional picks which request flag to raise, forward or back, and the step is stored
    // under the same lock so that it goes with the request.
    VoieJoueur(k, [&](FicheVoie& f) {
        (avant ? f.DemandePas : f.DemandeImagePrecedente) = 1;
        return f.PasLecture = pas;
    });
}

void TDComparer::RetourDebut(int k)
{
    StoppeLecteur(k);
    if (CopieJoueurComparaison(k - 1).ModeFilm) {
        zr8::clock().sleepMs(AttenteArretFilmMs); // the player leaves its picture loop
        ModifieJoueurComparaison(k - 1, [](JoueurComparaison& j) { j.PositionFilm = 0; });
    } else {
        // A camera returns to the start of the hour, not of the minute: 14:35:20 becomes 14:00:00.
        ModifieJoueurComparaison(k - 1, [](JoueurComparaison& j) { j.Minute = j.Seconde = 0; });
        // The box would otherwise run DateChange and stop the other player as well.
        const QSignalBlocker bloque(J(k).Time);
        J(k).Time->setTime(QTime(J(k).Time->time().hour(), 0, 0));
        ActualiseLecteurs(ActualiseTitres);
    }
    DemandeImageFixe(k);
    J(k).CurseurMinutes->setValue(0);
}

void TDComparer::BoutonDebutCClick()
{
    // RetourDebut stops each player, so the common buttons go back to their stopped look too.
    AspectBoutonsCommunsArret();
    RetourDebut(1);
    RetourDebut(2);
}

void TDComparer::CurseurMinutesMouseUp(int k)
{
    StoppeLecteur(k);
    const int position = J(k).CurseurMinutes->value();
    if (CopieJoueurComparaison(k - 1).ModeFilm) {
        // Lets the player leave its picture loop before the new position is stored. The wait
        // blocks this thread, so the display timer cannot run in between.
        zr8::clock().sleepMs(AttenteArretFilmMs);
        ModifieJoueurComparaison(k - 1, [&](JoueurComparaison& j) { j.PositionFilm = position; });
        DemandeImageFixe(k);
        return;
    }
    const QSignalBlocker bloque(J(k).Time);
    // Splits the seconds of the hour: 754 becomes 12 min 34 s. QTime takes minutes up to 59, so
    // the slider's camera range has to end below 3,600.
    J(k).Time->setTime(QTime(J(k).Time->time().hour(), position / 60, position % 60));
    // Passing k leaves the other player where it is, unlike DateChange.
    ActualiseLecteurs(k);
}

void TDComparer::AppliqueRalenti(int k, bool ralenti)
{
    // Flag and speed change together, so that neither contradicts the other. The caption names
    // what the next click will do.
    ModifieJoueurComparaison(k - 1, [&](JoueurComparaison& j) {
        j.Ralenti = ralenti;
        j.Vitesse = ralenti ? VitesseRalentie : VitesseNormale;
    });
    J(k).Ralenti->SetCaption(ralenti ? "Normal" : "Ralenti");
}

void TDComparer::RalentiClick(int k) { AppliqueRalenti(k, !CopieJoueurComparaison(k - 1).Ralenti); }

void TDComparer::RalentiCClick()
{
    // The new common state depends on both players and on the previous common state, since each
    // player may have been switched alone in the meantime; both then receive the same value.
    ralentiCommun_ = RalentiCommunApresClic(CopieJoueurComparaison(0).Ralenti, CopieJoueurComparaison(1).Ralenti,
                                            ralentiCommun_);
    AppliqueRalenti(1, ralentiCommun_);
    AppliqueRalenti(2, ralentiCommun_);
    RalentiC->SetCaption(ralentiCommun_ ? "Normal" : "Ralenti");
}

void TDComparer::BoutonSynchroClick(int depuis)
{
    StoppeLecteur(1);
    StoppeLecteur(2);
    ControlesJoueur &source = J(depuis), &cible = J(3 - depuis);
    {
        // Blocked so that DateChange does not run between the two changes with the new date and
        // the old time; the single refresh afterwards covers both players.
        const QSignalBlocker b1(cible.Date), b2(cible.Time);
        cible.Date->setDate(source.Date->date());
        cible.Time->setTime(source.Time->time());
    }
    ActualiseLecteurs(ActualiseTous);
}

void TDComparer::BoutonSuperposerClick(int k)
{
    const bool active = !CopieJoueurComparaison(k - 1).Superposition;
    ModifieJoueurComparaison(k - 1, [&](JoueurComparaison& j) { j.Superposition = active; });
    // 2 - k is the other player's zero-based index: 1 for player 1 and 0 for player 2. Turning one
    // superposition on turns the other off, so at most one is active.
    if (active)
        ModifieJoueurComparaison(2 - k, [](JoueurComparaison& j) { j.Superposition = 0; });
}

void TDComparer::BoutonLoupeClick(int k)
{
    // A loupe opens following the mouse, even if it was frozen when it was hidden.
    J(k).ZoomGele = false;
    J(k).PanelZoom->setVisible(J(k).PanelZoom->isHidden());
}

void TDComparer::BoutonLoupeCClick()
{
    const bool v1 = !J(1).PanelZoom->isHidden(), v2 = !J(2).PanelZoom->isHidden();
    // When both loupes are in the same state, that state is inverted. When they differ, the last
    // common state is inverted: if it was off, the closed one opens and both end up visible.
    zoomCommun_ = v1 == v2 ? !v1 : !zoomCommun_;
    for (int k = 1; k <= 2; ++k) {
        J(k).PanelZoom->setVisible(zoomCommun_);
        J(k).ZoomGele = false;
    }
}

void TDComparer::BoutonSonOnClick(int k)
{
    // Permission and activity are set together; switching the sound off clears only SonActif.
    VoieJoueur(k, [](FicheVoie& f) {
        f.SonAutorise = 1;
        return f.SonActif = 1;
    });
    J(k).BoutonSonOn->hide();
    J(k).BoutonSonOff->show();
}

void TDComparer::BoutonSonOffClick(int k)
{
    VoieJoueur(k, [](FicheVoie& f) { return f.SonActif = 0; });
    J(k).BoutonSonOff->hide();
    J(k).BoutonSonOn->show();
}

void TDComparer::TimerAffichageTimer()
{
    for (int k = 1; k <= 2; ++k) {
        if (CopieJoueurComparaison(k - 1).ModeFilm)
            SuitPositionFilm(k);
        else
            SuitPositionCamera(k);
    }
}

void TDComparer::SuitPositionFilm(int k)
{
    struct Etat {
        bool joue, terminee;
        double avancement;
    };
    // The three values are copied under one lock so that they describe the same moment, and the
    // controls are updated after it is released.
    const Etat e = VoieJoueur(k, [](FicheVoie& f) {
        return Etat{f.LectureActive != 0 && f.LecturePause == 0, f.MinuteTerminee != 0, f.AvancementMinute};
    });
    if (!e.joue)
        return;
    // A film has nothing after its end, so only this player stops. LectureActive is then 0, which
    // keeps the next ticks from handling the same end again.
    if (e.terminee) {
        StoppeLecteur(k);
        return;
    }
    const JoueurComparaison j = CopieJoueurComparaison(k - 1);
    const int32_t position = PositionDepuisAvancement(j.DureeFilm, e.avancement);
    // The timer ticks more often than the position changes; equal values are dropped to avoid
    // needless writes.
    if (position == j.PositionFilm)
        return;
    ModifieJoueurComparaison(k - 1, [&](JoueurComparaison& p) { p.PositionFilm = position; });
    J(k).CurseurMinutes->setValue(position);
}

void TDComparer::SuitPositionCamera(int k)
{
    struct Etat {
        bool active, terminee;
        double avancement;
    };
    const Etat e = VoieJoueur(k, [](FicheVoie& f) {
        return Etat{f.LectureActive != 0, f.MinuteTerminee != 0, f.AvancementMinute};
    });
    if (!e.active)
        return;
    // The end of a minute is not the end of the recording: playback goes on with the following
    // minute.
    if (e.terminee) {
        MinuteSuivanteComparaison(k);
        return;
    }
    const int32_t seconde = SecondeDepuisAvancement(e.avancement);
    const JoueurComparaison j = CopieJoueurComparaison(k - 1);
    // Titles and slider are touched only when the second changes, not at every tick.
    if (seconde == j.Seconde)
        return;
    ModifieJoueurComparaison(k - 1, [&](JoueurComparaison& p) { p.Seconde = seconde; });
    ActualiseLecteurs(ActualiseTitres);
    // The minute comes from the copy taken before the write, which changed only the second: minute
    // 5 and second 20 put the slider on 320.
    J(k).CurseurMinutes->setValue(j.Minute * 60 + seconde);
}

void TDComparer::MinuteSuivanteComparaison(int k)
{
    bool suite = true;
    // Moves the record itself to the following minute; false means playback cannot go on.
    ModifieJoueurComparaison(k - 1, [&](JoueurComparaison& j) { suite = MinuteSuivante(j); });
    // Both players stop together, even if the other still has something to play, and the common
    // buttons return to their stopped look.
    if (!suite) {
        StoppeLecteur(1);
        StoppeLecteur(2);
        AspectBoutonsCommunsArret();
    }
    // The end flag is lowered only after the record holds the new minute. It is cleared after a
    // stop as well, so that no old end remains in the pane.
    VoieJoueur(k, [](FicheVoie& f) {
        f.AvancementMinute = 1.0;
        return f.MinuteTerminee = 0;
    });
    ActualiseLecteurs(ActualiseTitres);
}

void TDComparer::TimerAfficheZoomTimer()
{
    // A hidden loupe costs no cropping.
    for (int k = 1; k <= 2; ++k)
        if (!J(k).PanelZoom->isHidden())
            AfficheLoupe(k);
}

void TDComparer::AfficheLoupe(int k)
{
    ControlesJoueur& c = J(k);
    const std::vector<uint8_t>& bmp = c.Image->Bmp();
    const DimensionsBmp t = LitDimensionsBmp(bmp);
    // The pointer is in widget coordinates while the crop is in the picture's own pixels, so both
    // sizes are passed for the conversion.
    const RectComparaison r = CadreLoupe(c.PointZoom.x(), c.PointZoom.y(), c.Image->width(), c.Image->height(),
                                         t.largeur, t.hauteur);
    // With no area to show, the loupe keeps its previous picture.
    if (r.largeur == 0 || r.hauteur == 0)
        return;
    c.ImageZoom->ChargeBmp(RecadreBmp(bmp, r.x, r.y, r.largeur, r.hauteur));
}

void TDComparer::done(int r)
{
    // accept() and reject() both end in done(), so the panes are released however the dialog is
    // closed, and before Qt hides it.
    FormClose();
    QDialog::done(r);
}

void TDComparer::FormClose()
{
    // done() and the destructor both come here. A second pass would stop the panes again and
    // overwrite a main position that may have moved since.
    if (ferme_)
        return;
    ferme_ = true;
    // The timers stop first, so that no later tick acts on players that are being released.
    TimerAffichage.stop();
    TimerAfficheZoom.stop();
    StoppeLecteur(1);
    StoppeLecteur(2);
    for (int k = 1; k <= 2; ++k)
        VoieJoueur(k, [](FicheVoie& f) { return f.VoieComparaison = 0; });
    // Withdraws the two picture widgets before the dialog destroys them, so that no published
    // pointer outlives them.
    PublieImagesComparaison(nullptr, nullptr);
    // Player 1 sets the position the main playback resumes from, wherever player 2 stands. The
    // date text is cut to 20 bytes.
    const JoueurComparaison j = CopieJoueurComparaison(0);
    ModifiePositionMagneto([&](PositionLecture& p) {
        p.DateMagneto = j.DateTexte.substr(0, 20);
        p.Heure = j.Heure;
        p.Minute = j.Minute;
        p.Seconde = j.Seconde;
    });
}
