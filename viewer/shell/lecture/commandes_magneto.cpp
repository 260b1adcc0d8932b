/*
 * Builds the playback widgets and carries events both ways between them and the playback
 * controller. The constructor creates the widgets, then the controller, then wires the signals and
 * finally paints the controller's first state; wiring needs both sides to exist. User actions
 * travel from button callbacks, slider signals and the mouse filter into the controller, and its
 * state comes back through Montre. The remaining overrides let the controller read and set the
 * cursors and the date without knowing Qt.
 */
#include "viewer/shell/lecture/commandes_magneto.h"

#include "viewer/shell/donnees/d_caisses.h"
#include "viewer/shell/donnees/d_caisses_omc.h"
#include "viewer/shell/donnees/d_claviers.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QTimer>

#include "controls/qjv_bouton.h"
#include "platform/clock.h"
#include "platform/qt/texte_qt.h"
#include "viewer/recordings/barre_heures.h"
#include "viewer/recordings/marqueurs_minutes.h"
#include "viewer/base/apparence.h"
#include "viewer/shell/controles_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/panes/habillage_lecteur.h"

namespace {

// Adapts a QTimer to the timer interface of the controller. The adapter never deletes its QTimer:
// one made by the first constructor belongs to its Qt parent, one passed to the second stays with
// its owner.
class MinuteurQt final : public MinuteurMagneto {
public:
    // A timer of its own, or the window's (not owned).
    MinuteurQt(QObject* parent, int ms, bool unCoup, std::function<void()> tick) : timer_(new QTimer(parent))
    {
        timer_->setInterval(ms);
        timer_->setSingleShot(unCoup);
        // The timer is also the context object, so the connection ends with it.
        QObject::connect(timer_, &QTimer::timeout, timer_, std::move(tick));
    }
    explicit MinuteurQt(QTimer* existant) : timer_(existant) {}
    void Demarre() override { timer_->start(); }
    void Arrete() override { timer_->stop(); }
    bool Actif() const override { return timer_->isActive(); }

private:
    QTimer* timer_;
};

QLabel* Libelle(QWidget* parent, const char* nom, const char* texte)
{
    auto* l = new QLabel(QString::fromUtf8(texte), parent);
    l->setObjectName(nom);
    // A parent without a layout gets the label as a plain child, to be placed by hand.
    if (parent->layout())
        parent->layout()->addWidget(l);
    return l;
}

} // namespace

// The group is the Qt parent, so this object goes with it unless it is deleted earlier.
CommandesMagneto::CommandesMagneto(ControlesLecteur& c) : QObject(c.GroupeCmdMagneto), c_(c)
{
    CreeLigneHeures();
    c.CurseurMagneto->setRange(0, MaxCurseurMinute);
    c.CurseurMagneto->setTickInterval(300);
    c.CurseurMagneto->setTickPosition(QSlider::TicksBelow);
    c.CurseurSecondes->setRange(0, MaxCurseurSeconde);
    c.CurseurSecondes->setTickInterval(5);
    c.CurseurSecondes->setTickPosition(QSlider::TicksBelow);
    for (QSlider* s : {c.CurseurMagneto, c.CurseurSecondes}) {
        s->setPageStep(0); // a click jumps through the mouse-up handler only
        s->installEventFilter(this);
    }
    // The window's clock timer is only wrapped here: its interval and its tick stay as the window
    // set them.
    horloge_ = std::make_unique<MinuteurQt>(c.TimerHorloge);
    FabriqueMinuteurs fabrique = [this](int ms, bool unCoup, std::function<void()> tick) {
        return std::make_unique<MinuteurQt>(this, ms, unCoup, std::move(tick));
    };
    LiensMagneto liens;
    // Read at each call, so a later change of the flag is seen without rebuilding the controller.
    liens.ModeLocal = [] { return Visu().Mots.EnregistreurLocal != 0; };
    liens.ColoreBarreHeures = [] { ColoreBarreHeures(); };
    liens.RazJournee = [] { OublieJourneeChargee(); };
    liens.VideFenetresCaisses = [] {
        VideTicketsLecture();
        VideClaviersLecture();
    };
    liens.TicketsVisibles = TicketsCaisseVisibles;
    liens.VideTicketsOMC = VideTicketsOMC;
    // The controller receives this object as its view while the constructor is still running, so
    // the widgets and horloge_ must be ready before this line.
    controle_ = std::make_unique<ControleMagneto>(*this, fabrique, *horloge_, zr8::clock(), std::move(liens));
    Relie();
    Montre(controle_->Etat());
}

// Members are destroyed in reverse order of declaration: the controller goes first, then horloge_,
// to which it was given a reference.
CommandesMagneto::~CommandesMagneto() = default;

// Both GroupeCmdMagneto and GroupBox2 must already have a layout, since it is used without a test.
// The date and the hour text go into GroupBox2, the hour buttons and the speed into a new row of
// the group.
void CommandesMagneto::CreeLigneHeures()
{
    auto* ligne = new QWidget(c_.GroupeCmdMagneto);
    ligne->setObjectName("LigneHeures");
    auto* l = new QHBoxLayout(ligne);
    l->setContentsMargins(2, 0, 2, 0);
    l->setSpacing(1);
    c_.GroupeCmdMagneto->layout()->addWidget(ligne);
    Date = new QDateEdit(QDate::currentDate(), c_.GroupBox2);
    Date->setObjectName("DateMagneto");
    Date->setCalendarPopup(true);
    Date->setDisplayFormat("dd/MM/yyyy");
    c_.GroupBox2->layout()->addWidget(Date);
    // Adding Label6 to this layout also moves it from its former parent into the row.
    l->addWidget(c_.Label6);
    for (int h = 0; h < 24; ++h) {
        Heures[h] = new TQJBouton(ligne);
        Heures[h]->setObjectName(QString("H%1").arg(h));
        Heures[h]->SetCaption(QString::number(h));
        Heures[h]->setFixedSize(28, 24);
        l->addWidget(Heures[h]);
    }
    JaugeVitesse = new QSlider(Qt::Horizontal, ligne);
    JaugeVitesse->setObjectName("JaugeVitesse");
    JaugeVitesse->setRange(0, 20);
    // Set before Relie connects valueChanged, so this starting value does not reach
    // AppliqueVitesse.
    JaugeVitesse->setValue(5);
    JaugeVitesse->setFixedWidth(100);
    l->addWidget(JaugeVitesse);
    LabelVitesse = Libelle(ligne, "LabelVitesse", "x 1");
    LabelEtatPlay = Libelle(ligne, "LabelEtatPlay", "STOP");
    LabelHeure = Libelle(c_.GroupBox2, "LabelHeure", "");
    // Put in no layout, because Montre moves the bubble by coordinates inside the group.
    Bulle = new QLabel(c_.GroupeCmdMagneto);
    Bulle->setObjectName("Bulle");
    Bulle->setStyleSheet("background: #ffffe1; color: black; border: 1px solid black;");
    Bulle->hide();
}

// The callbacks refer to *controle_ directly, so the controller must outlive any click and must
// not be replaced once they are set.
void CommandesMagneto::Relie()
{
    ControleMagneto& m = *controle_;
    for (int h = 0; h < 24; ++h) {
        // h is captured by value, so each button keeps its own hour.
        Heures[h]->OnClick = [&m, h](QObject*) { m.ChoisitHeure(h, true, true); };
        AppliqueApparenceBouton(Heures[h]);
    }
    connect(JaugeVitesse, &QSlider::valueChanged, this, [&m](int v) { m.AppliqueVitesse(v); });
    connect(Date, &QDateEdit::dateChanged, this, [&m] { m.DateMagnetoChange(); });
    // The password is read at the moment of the click, not when the callback is tied.
    c_.BoutonPlay->OnClick = [this, &m](QObject*) { m.BoutonPlayClick(zr8::depuisQString(c_.MotDePasse->text())); };
    c_.BoutonStop->OnClick = [&m](QObject*) { m.ArreteLecture(); };
    c_.BoutonPause->OnClick = [&m](QObject*) { m.BasculePause(); };
    c_.BoutonSuivant->OnClick = [&m](QObject*) { m.BoutonSuivantClick(); };
    c_.BoutonPrecedent->OnClick = [&m](QObject*) { m.BoutonPrecedentClick(); };
    connect(c_.CurseurMagneto, &QSlider::valueChanged, this, [&m] { m.ChangementCurseur(CurseurLecture::Minute); });
    connect(c_.CurseurSecondes, &QSlider::valueChanged, this, [&m] { m.ChangementCurseur(CurseurLecture::Seconde); });
}

void CommandesMagneto::TimerHorlogeMagneto()
{
    controle_->SuitPosition();
}

void CommandesMagneto::ColoreHeure(int heure, bool choisie)
{
    // Montre passes -1 when no hour has been coloured yet, so an hour outside 0..23 is simply
    // ignored.
    if (heure < 0 || heure > 23)
        return;
    const Apparence& look = LookVisu();
    Heures[heure]->SetColorFrom(choisie ? look.CouleurSurvolDe : look.CouleurBoutonDe);
    Heures[heure]->SetColorTo(choisie ? look.CouleurSurvolA : look.CouleurBoutonA);
    Heures[heure]->update();
}

void CommandesMagneto::Montre(const EtatCommandesMagneto& e)
{
    LabelEtatPlay->setText(QString::fromStdString(e.LabelEtatPlay));
    LabelVitesse->setText(QString::fromStdString(e.LabelVitesse));
    LabelHeure->setText(QString::fromStdString(e.LabelHeure));
    // Play and Stop take turns in one row that fills the screen's width: the one going away is
    // hidden before the other shows, else for a moment the row holds both and the window widens
    // past the screen for good.
    if (!e.PlayVisible)
        c_.BoutonPlay->hide();
    if (!e.StopVisible)
        c_.BoutonStop->hide();
    c_.BoutonPlay->setVisible(e.PlayVisible);
    c_.BoutonStop->setVisible(e.StopVisible);
    c_.BoutonPause->SetEnabled(e.PauseActif);
    c_.BoutonSuivant->SetEnabled(e.SuivantActif);
    c_.BoutonPrecedent->SetEnabled(e.PrecedentActif);
    c_.BoutonCalendrier->SetEnabled(e.CalendrierActif);
    c_.CurseurMagneto->setEnabled(e.CurseursActifs);
    c_.CurseurSecondes->setEnabled(e.CurseursActifs);
    // Only a change repaints, and only two buttons. From 8 to 9, H8 returns to the button colours
    // and H9 takes the hover colours; the first time, heureColoree_ is -1 and only the new hour is
    // painted.
    if (e.HeureChoisie != heureColoree_) {
        ColoreHeure(heureColoree_, false);
        ColoreHeure(e.HeureChoisie, true);
        heureColoree_ = e.HeureChoisie;
    }
    Bulle->setText(QString::fromStdString(e.Bulle));
    // The size must follow the new text before the move, which uses the height. With HautBulle()
    // at 40 and a bubble 18 high, the top lands at 22; a negative result is held at 0.
    Bulle->adjustSize();
    Bulle->move(std::max(e.BulleGauche, 0), std::max(HautBulle() - Bulle->height(), 0));
    Bulle->setVisible(e.BulleVisible);
    if (e.BulleVisible)
        Bulle->raise();
}

// The bubble's bottom: above the minute cursor and above the minute markers over it.
int CommandesMagneto::HautBulle() const
{
    // Everything is measured in the group's coordinates. The marker counts only when the group is
    // its parent, since its y() would otherwise refer to another widget.
    int haut = c_.CurseurMagneto->mapTo(c_.GroupeCmdMagneto, QPoint(0, 0)).y();
    if (MarqueursMinutes* formes = MarqueursMinutes::Courants())
        if (FormeRectangle* marqueur = formes->Marqueur(0); marqueur && marqueur->parentWidget() == c_.GroupeCmdMagneto)
            haut = std::min(haut, marqueur->y());
    return haut;
}

QSlider* CommandesMagneto::Glissiere(CurseurLecture c) const
{
    return c == CurseurLecture::Minute ? c_.CurseurMagneto : c_.CurseurSecondes;
}

int CommandesMagneto::Curseur(CurseurLecture c) const
{
    return Glissiere(c)->value();
}

// A new value emits valueChanged, so the controller's own moves come back to it through
// ChangementCurseur. An unchanged value is silent, and the slider clamps a position outside its
// range.
void CommandesMagneto::FixeCurseur(CurseurLecture c, int position)
{
    Glissiere(c)->setValue(position);
}

int CommandesMagneto::LargeurCurseur(CurseurLecture c) const
{
    return Glissiere(c)->width();
}

int CommandesMagneto::GaucheCurseurMinute() const
{
    // In the group's coordinates, the same ones in which Montre places the bubble.
    return c_.CurseurMagneto->mapTo(c_.GroupeCmdMagneto, QPoint(0, 0)).x();
}

std::chrono::year_month_day CommandesMagneto::DateMagneto() const
{
    const QDate d = Date->date();
    return std::chrono::year_month_day{std::chrono::year{d.year()}, std::chrono::month{static_cast<unsigned>(d.month())},
                                       std::chrono::day{static_cast<unsigned>(d.day())}};
}

void CommandesMagneto::FixeDateMagneto(std::chrono::year_month_day date)
{
    // Without the blocker, setDate would emit dateChanged and DateMagnetoChange would run as if
    // the user had picked the day.
    const QSignalBlocker bloque(Date);
    Date->setDate(QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                               static_cast<int>(static_cast<unsigned>(date.day()))));
}

bool CommandesMagneto::eventFilter(QObject* objet, QEvent* evenement)
{
    // Any other object also gives Seconde here, but the next test leaves before c is used.
    const CurseurLecture c = objet == c_.CurseurMagneto ? CurseurLecture::Minute : CurseurLecture::Seconde;
    if (objet != c_.CurseurMagneto && objet != c_.CurseurSecondes)
        return false;
    switch (evenement->type()) {
    case QEvent::MouseButtonPress:
        controle_->SourisBas(c);
        break;
    case QEvent::MouseMove:
        controle_->SourisDeplace(c);
        break;
    case QEvent::MouseButtonRelease:
        // x is in pixels from the slider's left edge, with the fraction cut: 149.7 becomes 149.
        controle_->SourisHaut(c, static_cast<int>(static_cast<QMouseEvent*>(evenement)->position().x()));
        break;
    case QEvent::MouseButtonDblClick:
        controle_->DoubleClic(c);
        break;
    default:
        break;
    }
    // False lets the slider handle the event too. The controller is told first, before the slider
    // has reacted.
    return false;
}
