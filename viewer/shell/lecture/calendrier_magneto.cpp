/*
 * Lets the user pick cameras and a date from coloured calendars and hour grids that show where
 * recordings and alarms exist. One page handles a single camera over two months, the other a
 * ticked list of cameras on one day. Both load the camera list afresh when shown, then ask the
 * recorders hour by hour over short control connections, and these questions run inside the
 * dialog's own handlers. The result goes into one shared choice object: the OK handlers fill it
 * before accepting, and an empty camera list means that nothing was chosen.
 */
#include "viewer/shell/lecture/calendrier_magneto.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <tuple>
#include <utility>

#include "controls/qj_calendar.h"
#include "controls/qjv_bouton.h"
#include "controls/tcolor.h"
#include "platform/qt/texte_qt.h"
#include "viewer/base/enregistreur/connexion_controle.h"
#include "viewer/base/enregistreur/requetes_magneto.h"
#include "viewer/panes/habillage_lecteur.h"

namespace {

constexpr int ColonnesHeures = 24;
// Grid layout: column 0 holds the label, columns 1 to 24 the hours 0 to 23, and column 25 the tick
// box of the multi-camera grid.
constexpr int ColonneCoche = 25;

// Accented letters are single-byte escapes. The last name is split in two literals because a hex
// escape takes in all hex digits that follow, and the "ce" of "cembre" would be read as part of
// it.
const char* const Mois[] = {"Janvier", "F\xE9vrier", "Mars",      "Avril",   "Mai",      "Juin",
                            "Juillet", "Ao\xFBt",    "Septembre", "Octobre", "Novembre", "D\xE9" "cembre"};

// Day first with leading zeros, as the recorder questions below take it: 5 March 2024 gives
// "05-03-2024".
std::string TexteDate(const QDate& d)
{
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02d-%02d-%04d", d.day(), d.month(), d.year());
    return texte;
}

constexpr int Rien = static_cast<int>(EtatCalendrier::Rien);
constexpr int Enregistrements = static_cast<int>(EtatCalendrier::Enregistrements);
constexpr int Alarmes = static_cast<int>(EtatCalendrier::Alarme);

// A state that is neither alarm nor recording comes out white, including the zeros left when a
// recorder could not be reached, provided zero is not one of those two states.
QColor CouleurEtat(int etat)
{
    return etat == Alarmes ? QColor(Qt::red) : etat == Enregistrements ? QColor(Qt::blue) : QColor(Qt::white);
}

// Runs `questions` on a control connection to the camera's recorder; false when it does not open.
template <class Questions> bool SurConnexion(const CameraRecherche& camera, Questions questions)
{
    ConnexionControle c(ReglagesControleVisualisateur());
    if (c.Ouvre(camera.AdresseEnregistreur, camera.PortEnregistreur) != 0) {
        // The connection is closed on this path too, and the questions are not run, so the
        // caller's results keep their initial values.
        c.Ferme();
        return false;
    }
    questions(c);
    c.Ferme();
    return true;
}

// Hour h goes to column h + 1, because column 0 is the label. A cell without an item has nowhere
// to keep a background, so the item is created on first use and reused afterwards; the grid owns
// it.
void ColoreLigne(QTableWidget* grille, int ligne, const std::array<int, 24>& heures)
{
    for (int h = 0; h < ColonnesHeures; ++h) {
        QTableWidgetItem* cellule = grille->item(ligne, h + 1);
        if (!cellule) {
            cellule = new QTableWidgetItem;
            grille->setItem(ligne, h + 1, cellule);
        }
        cellule->setBackground(CouleurEtat(heures[static_cast<std::size_t>(h)]));
    }
}

TQJBouton* Bouton(QWidget* parent, const char* nom, const QString& libelle)
{
    auto* b = new TQJBouton(parent);
    b->setObjectName(nom);
    b->SetCaption(libelle);
    b->setFixedSize(150, 30);
    return b;
}

// A legend: a colour square and its text.
void Legende(QWidget* parent, QHBoxLayout* l, QColor couleur, const QString& texte)
{
    auto* carre = new QLabel(parent);
    carre->setFixedSize(14, 14);
    carre->setStyleSheet(QString("QLabel { background: %1; border: 1px solid black; }").arg(couleur.name()));
    l->addWidget(carre);
    l->addWidget(new QLabel(texte, parent));
    l->addSpacing(16);
}

QWidget* Legendes(QWidget* parent)
{
    auto* bloc = new QWidget(parent);
    auto* l = new QHBoxLayout(bloc);
    Legende(bloc, l, Qt::white, zr8::versQString("pas d'enregistrement"));
    Legende(bloc, l, Qt::blue, zr8::versQString("enregistrements"));
    Legende(bloc, l, Qt::red, zr8::versQString("enregistrements et alarmes"));
    l->addStretch();
    return bloc;
}

// Needs at least 25 columns, since the label and the 24 hours are set up here; a further column is
// left to the caller. The header of column h shows hour h - 1 on two digits, so column 1 reads
// "00" and column 24 "23".
QTableWidget* GrilleHeures(QWidget* parent, const char* nom, int lignes, int colonnes)
{
    auto* g = new QTableWidget(lignes, colonnes, parent);
    g->setObjectName(nom);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setMinimumSectionSize(16);
    g->setColumnWidth(0, 90);
    for (int h = 1; h <= ColonnesHeures; ++h) {
        g->setColumnWidth(h, 22);
        g->setHorizontalHeaderItem(h, new QTableWidgetItem(QString("%1").arg(h - 1, 2, 10, QChar('0'))));
    }
    g->setHorizontalHeaderItem(0, new QTableWidgetItem(""));
    return g;
}

} // namespace

// Asks the 24 hours over a single connection. If it does not open, the array stays all zero and
// the caller gets no other sign of the failure.
std::array<int, 24> HeuresCamera(const CameraRecherche& camera, const QDate& date)
{
    std::array<int, 24> heures{};
    SurConnexion(camera, [&](ConnexionControle& c) {
        const JourCamera jour{camera.Racine, TexteDate(date)};
        for (int h = 0; h < 24; ++h)
            heures[static_cast<std::size_t>(h)] = AlarmesHeure(c, jour, h, camera.CodecEnregistre);
    });
    return heures;
}

// Indexed by day of the month: entry 0 is unused, and entries past the month's end stay 0. One
// connection serves the whole month, which can take up to 31 x 24 = 744 questions, so this is far
// slower than HeuresCamera.
std::array<int, 32> JoursCamera(const CameraRecherche& camera, int annee, int mois)
{
    std::array<int, 32> jours{};
    SurConnexion(camera, [&](ConnexionControle& c) {
        const int n = QDate(annee, mois, 1).daysInMonth();
        for (int j = 1; j <= n; ++j) {
            const JourCamera jour{camera.Racine, TexteDate(QDate(annee, mois, j))};
            int etat = Rien;
            // The day takes its strongest state, and the first alarm ends the loop because nothing
            // can outrank it. An hour without recordings keeps what was found before: nothing,
            // recordings, nothing gives recordings.
            for (int h = 0; h < 24 && etat != Alarmes; ++h) {
                const int e = AlarmesHeure(c, jour, h, camera.CodecEnregistre);
                etat = e == Alarmes ? Alarmes : (e == Enregistrements ? Enregistrements : etat);
            }
            jours[static_cast<std::size_t>(j)] = etat;
        }
    });
    return jours;
}

// The one choice object, created on first use and kept until the program ends. It outlives the
// dialog, which is how the caller reads the result and how the remembered dates reach the next
// opening.
ChoixCalendrier& ChoixCalendrierLecteur()
{
    static ChoixCalendrier choix;
    return choix;
}

// The + 11 turns month 1 to 12 into index 0 to 11 without going negative: 1 gives 12 % 12 = 0, and
// 12 gives 23 % 12 = 11.
std::string LibelleMois(int annee, int mois)
{
    char texte[48];
    std::snprintf(texte, sizeof texte, "%.30s %d", Mois[(mois + 11) % 12], annee);
    return texte;
}

TCalendrierMagneto::TCalendrierMagneto(QWidget* owner) : QDialog(owner)
{
    setObjectName("CalendrierMagneto");
    setWindowTitle(zr8::versQString("S\xE9lection multiple pour magn\xE9to"));
    resize(1000, 560);
    auto* l = new QVBoxLayout(this);
    Onglet = new QTabWidget(this);
    Onglet->setObjectName("Onglet");
    l->addWidget(Onglet);
    CreePageMono();
    CreePageMulti();
    // Both pages must exist by now, as the buttons of each are styled here.
    for (TQJBouton* b : {QJBouton1, QJBouton2, BoutonOK, BoutonAnnuler, BoutonTout, BoutonRien})
        AppliqueApparenceBouton(b);
    // Closed in any way but OK: nothing chosen; the multi page's date is remembered.
    ChoixCalendrierLecteur().CamerasChoisies.clear();
    // finished comes after accept and reject alike. Without the multiVu_ test, a dialog that never
    // showed the multi page would replace the remembered date with the calendar's default.
    connect(this, &QDialog::finished, this, [this] {
        if (multiVu_)
            ChoixCalendrierLecteur().DateMemoriseeMulti = DateChoisie->selectedDate();
    });
    // Connected only after the pages are added: the first addTab changes the current page and
    // would start the loading while widgets are still missing. The first page is therefore filled
    // by the direct call below.
    connect(Onglet, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1)
            AfficheOngletMulti();
        else
            AfficheOngletMono();
    });
    AfficheOngletMono();
}

void TCalendrierMagneto::CreePageMono()
{
    PageMono = new QWidget(Onglet);
    PageMono->setObjectName("PageMono");
    Onglet->addTab(PageMono, zr8::versQString("Mono cam\xE9ra"));
    auto* l = new QVBoxLayout(PageMono);
    ListeCamera = new QComboBox(PageMono);
    ListeCamera->setObjectName("ListeCamera");
    l->addWidget(ListeCamera);
    auto* mois = new QHBoxLayout;
    // Cal2 comes first so that the previous month stands to the left of the current one.
    for (auto [cal, lib, nom, nomLib] : {std::tuple{&Cal2, &LibCal2, "Cal2", "LibCal2"}, std::tuple{&Cal1, &LibCal1, "Cal1", "LibCal1"}}) {
        auto* bloc = new QVBoxLayout;
        *lib = new QLabel(PageMono);
        (*lib)->setObjectName(nomLib);
        (*lib)->setAlignment(Qt::AlignCenter);
        *cal = new TQJCalendar(PageMono);
        (*cal)->setObjectName(nom);
        (*cal)->setMinimumSize(260, 180);
        // Weeks start on the locale's first day (Monday in French).
        (*cal)->SetStartOfWeek(QLocale().firstDayOfWeek() % 7);
        (*cal)->SetColorJours(clBlue);
        (*cal)->SetColorNuits(clRed);
        // The handlers outlive this loop, so they hold the calendar pointer by value; it tells
        // CalClick which month was used.
        TQJCalendar* c = *cal;
        (*cal)->OnClick = [this, c](QObject*) { CalClick(c); };
        (*cal)->OnChange = [this, c](QObject*) { CalClick(c); };
        bloc->addWidget(*lib);
        bloc->addWidget(*cal);
        mois->addLayout(bloc);
    }
    l->addLayout(mois);
    // Row 0 shows the chosen day in its first cell, row 1 the camera's name and its coloured
    // hours.
    GrilleMono = GrilleHeures(PageMono, "GrilleMono", 2, 25);
    GrilleMono->setFixedHeight(80);
    l->addWidget(GrilleMono);
    l->addWidget(Legendes(PageMono));
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    QJBouton1 = Bouton(PageMono, "QJBouton1", "OK");
    QJBouton2 = Bouton(PageMono, "QJBouton2", "Annuler");
    boutons->addWidget(QJBouton1);
    boutons->addWidget(QJBouton2);
    l->addLayout(boutons);
    QJBouton1->OnClick = [this](QObject*) { QJBouton1Click(); };
    QJBouton2->OnClick = [this](QObject*) { Annule(); };
    // Another camera changes both the month marks and the hours of the day already chosen.
    connect(ListeCamera, &QComboBox::currentIndexChanged, this, [this] {
        ColoreCalendriersMono();
        ColoreHeuresMono();
    });
}

void TCalendrierMagneto::CreePageMulti()
{
    PageMulti = new QWidget(Onglet);
    PageMulti->setObjectName("PageMulti");
    Onglet->addTab(PageMulti, zr8::versQString("Multi cam\xE9ra"));
    auto* l = new QHBoxLayout(PageMulti);
    auto* gauche = new QVBoxLayout;
    DateChoisie = new QCalendarWidget(PageMulti);
    DateChoisie->setObjectName("DateChoisie");
    gauche->addWidget(DateChoisie);
    BoutonTout = Bouton(PageMulti, "BoutonTout", zr8::versQString("Tout s\xE9lectionner"));
    BoutonRien = Bouton(PageMulti, "BoutonRien", zr8::versQString("Tout d\xE9s\xE9lectionner"));
    BoutonOK = Bouton(PageMulti, "BoutonOK", "OK");
    BoutonAnnuler = Bouton(PageMulti, "BoutonAnnuler", "Annuler");
    for (TQJBouton* b : {BoutonTout, BoutonRien, BoutonOK, BoutonAnnuler})
        gauche->addWidget(b);
    gauche->addStretch();
    l->addLayout(gauche);
    auto* droite = new QVBoxLayout;
    // Starts without rows; AfficheOngletMulti creates them, with their tick boxes, once the
    // cameras are loaded.
    Grille = GrilleHeures(PageMulti, "Grille", 0, 26);
    Grille->setColumnWidth(ColonneCoche, 22);
    Grille->setHorizontalHeaderItem(ColonneCoche, new QTableWidgetItem(""));
    droite->addWidget(Grille);
    droite->addWidget(Legendes(PageMulti));
    l->addLayout(droite, 1);
    BoutonTout->OnClick = [this](QObject*) { CocheTout(true); };
    BoutonRien->OnClick = [this](QObject*) { CocheTout(false); };
    BoutonOK->OnClick = [this](QObject*) { BoutonOKClick(); };
    BoutonAnnuler->OnClick = [this](QObject*) { Annule(); };
    // clicked answers to the user's mouse, not to setSelectedDate, so restoring the remembered
    // date does not colour the grid a second time.
    connect(DateChoisie, &QCalendarWidget::clicked, this, [this] { DateChoisieClick(); });
}

// Replaces the whole list, so pointers taken from CameraMono before this call must not be used
// after it. Combo entries and grid rows are found again by their index in this list.
void TCalendrierMagneto::RemplitListeCameras()
{
    cameras_ = ChargeCamerasRecherche(SitesRechercheVisualisateur());
}

// Null when nothing is selected (index -1) or the index lies past the list, so callers must test
// it.
const CameraRecherche* TCalendrierMagneto::CameraMono() const
{
    const int i = ListeCamera->currentIndex();
    if (i < 0 || i >= static_cast<int>(cameras_.Cameras.size()))
        return nullptr;
    return &cameras_.Cameras[static_cast<std::size_t>(i)];
}

void TCalendrierMagneto::AfficheOngletMono()
{
    {
        // Clearing and refilling move the current index; unblocked, each move would question the
        // recorders, even while the list is half built.
        const QSignalBlocker bloque(ListeCamera);
        ListeCamera->clear();
        RemplitListeCameras();
        for (const std::string& libelle : cameras_.Libelles)
            ListeCamera->addItem(zr8::versQString(libelle));
    }
    const QDate aujourdhui = TQJCalendar::Aujourdhui();
    // addMonths shortens the day where needed, 31 March giving the last day of February, and
    // crosses the year: January 2025 gives December 2024.
    const QDate precedent = aujourdhui.addMonths(-1);
    // The handlers are taken off while the dates are set, so that OnChange cannot reach CalClick
    // and record a day the user did not pick.
    const auto onChange1 = std::exchange(Cal1->OnChange, nullptr);
    const auto onChange2 = std::exchange(Cal2->OnChange, nullptr);
    Cal1->SetCalendarDate(aujourdhui);
    Cal2->SetCalendarDate(QDate(precedent.year(), precedent.month(), 1));
    Cal1->OnChange = onChange1;
    Cal2->OnChange = onChange2;
    LibCal1->setText(zr8::versQString(LibelleMois(aujourdhui.year(), aujourdhui.month())));
    LibCal2->setText(zr8::versQString(LibelleMois(precedent.year(), precedent.month())));
    ColoreCalendriersMono();
}

void TCalendrierMagneto::ColoreCalendriersMono()
{
    // Old marks go first, so that without a selected camera the calendars show none.
    for (TQJCalendar* cal : {Cal1, Cal2}) {
        cal->MarquesJours.fill(0);
        cal->MarquesNuits.fill(0);
    }
    const CameraRecherche* camera = CameraMono();
    if (camera) {
        for (TQJCalendar* cal : {Cal1, Cal2}) {
            const auto jours = JoursCamera(*camera, cal->Year(), cal->Month());
            for (std::size_t j = 1; j < jours.size(); ++j) {
                // A day gets at most one mark: blue through MarquesJours for recordings, red
                // through MarquesNuits for alarms.
                cal->MarquesJours[j] = jours[j] == Enregistrements ? 1 : 0;
                cal->MarquesNuits[j] = jours[j] == Alarmes ? 1 : 0;
            }
        }
        GrilleMono->setItem(1, 0, new QTableWidgetItem(zr8::versQString(camera->Nom)));
    }
    Cal1->update();
    Cal2->update();
}

void TCalendrierMagneto::CalClick(TQJCalendar* cal)
{
    ChoixCalendrier& choix = ChoixCalendrierLecteur();
    // Stored before the hours are coloured, because ColoreHeuresMono reads the day from the shared
    // choice.
    choix.JourChoisiMono = cal->CalendarDate();
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02d/%02d/%d", cal->Day(), cal->Month(), cal->Year());
    GrilleMono->setItem(0, 0, new QTableWidgetItem(texte));
    ColoreHeuresMono();
}

void TCalendrierMagneto::ColoreHeuresMono()
{
    const CameraRecherche* camera = CameraMono();
    const QDate jour = ChoixCalendrierLecteur().JourChoisiMono;
    // Without a camera or a valid day no recorder is asked and the row keeps its colours.
    if (!camera || !jour.isValid())
        return;
    ColoreLigne(GrilleMono, 1, HeuresCamera(*camera, jour));
}

void TCalendrierMagneto::AfficheOngletMulti()
{
    // From now on the closing handler may save this page's date.
    multiVu_ = true;
    RemplitListeCameras();
    Grille->setRowCount(static_cast<int>(cameras_.Libelles.size()));
    for (int ligne = 0; ligne < Grille->rowCount(); ++ligne) {
        Grille->setItem(ligne, 0, new QTableWidgetItem(zr8::versQString(cameras_.Libelles[static_cast<std::size_t>(ligne)])));
        auto* coche = new QTableWidgetItem;
        // Checkable and enabled but not selectable or editable: the cell only takes a tick. Rows
        // are rebuilt at each showing, so earlier ticks are lost.
        coche->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        coche->setCheckState(Qt::Unchecked);
        Grille->setItem(ligne, ColonneCoche, coche);
    }
    ChoixCalendrier& choix = ChoixCalendrierLecteur();
    // The remembered date wins; today is used only while none is valid, and then becomes the
    // remembered one.
    const QDate date = choix.DateMemoriseeMulti.isValid() ? choix.DateMemoriseeMulti : TQJCalendar::Aujourdhui();
    DateChoisie->setSelectedDate(date);
    choix.DateMemoriseeMulti = date;
    ColoreGrilleMulti();
}

void TCalendrierMagneto::ColoreGrilleMulti()
{
    // Opens one connection per camera, one after the other, so the time grows with the number of
    // rows. Row and camera share the same index.
    for (int ligne = 0; ligne < Grille->rowCount(); ++ligne)
        ColoreLigne(Grille, ligne, HeuresCamera(cameras_.Cameras[static_cast<std::size_t>(ligne)], DateChoisie->selectedDate()));
    Grille->viewport()->update();
}

void TCalendrierMagneto::DateChoisieClick()
{
    ChoixCalendrierLecteur().DateMemoriseeMulti = DateChoisie->selectedDate();
    ColoreGrilleMulti();
}

// Before any day was clicked the day Cal1 shows is taken (not the zero date, never recorded).
void TCalendrierMagneto::QJBouton1Click()
{
    ChoixCalendrier& choix = ChoixCalendrierLecteur();
    choix.CamerasChoisies.clear();
    if (const CameraRecherche* camera = CameraMono())
        choix.CamerasChoisies.push_back(camera->Nom);
    choix.DateChoisieCalendrier = choix.JourChoisiMono.isValid() ? choix.JourChoisiMono : Cal1->CalendarDate();
    accept();
}

void TCalendrierMagneto::BoutonOKClick()
{
    ChoixCalendrier& choix = ChoixCalendrierLecteur();
    choix.CamerasChoisies.clear();
    // Names are taken in row order, which is also the order in which the main window fills its
    // panes. With no tick the list stays empty, and accepting then has the same effect as
    // cancelling.
    for (int ligne = 0; ligne < Grille->rowCount(); ++ligne)
        if (Grille->item(ligne, ColonneCoche)->checkState() == Qt::Checked)
            choix.CamerasChoisies.push_back(cameras_.Cameras[static_cast<std::size_t>(ligne)].Nom);
    choix.DateChoisieCalendrier = DateChoisie->selectedDate();
    accept();
}

// Clears the list explicitly; closing the window another way relies on the constructor's clearing,
// as only the two OK handlers add names.
void TCalendrierMagneto::Annule()
{
    ChoixCalendrierLecteur().CamerasChoisies.clear();
    reject();
}

void TCalendrierMagneto::CocheTout(bool coche)
{
    // Relies on AfficheOngletMulti having given each row its tick item; with no rows it does
    // nothing.
    for (int ligne = 0; ligne < Grille->rowCount(); ++ligne)
        Grille->item(ligne, ColonneCoche)->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
}
