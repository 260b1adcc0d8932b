/*
 * Builds the plate reading page: the constructor creates the widgets, ties the plain settings to
 * fields of the camera record, fills the device lists and only then connects the handlers.
 * Fraction lists, device lists, zone corners and picture size have no link, so the page's load,
 * comparison and save methods treat them by hand. The zone pickers are separate windows laid over
 * the picture panel, so showing, hiding, scrolling and destroying the page must each bring them
 * along. A page is made through the factory registered at the end.
 */
#include "zozivezo/pages/lecture_plaques/form_plaques.h"

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "controls/places.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/skin/applique_skin.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

using C = ParametresCamera;

// The picture and its buttons on the left, the settings beside it in one column (the reading
// and its outputs, then the two reduced zones): the page fits the page area of a 1100 × 800
// window without scrolling. The picture keeps the camera's 4:3; the zones are stored in percent
// of it.
constexpr int LargeurPanneauImage = 481;
constexpr int HauteurPanneauImage = 361;
constexpr int PeriodeTimerInitMs = 100;
constexpr int HautImage = 32;
// The layout is derived from these constants: the buttons start at 32 + 361 + 8 = 401, the
// settings column at x = 10 + 481 + 15 = 506, and the reduced zones at y = 32 + 322 = 354.
constexpr int HautBoutons = HautImage + HauteurPanneauImage + 8;
constexpr int GaucheReglages = 10 + LargeurPanneauImage + 15;
constexpr int HautReglages = HautImage;
constexpr int HauteurReglages = 322;
constexpr int HautZones = HautReglages + HauteurReglages;
constexpr int LargeurReglages = 340;
constexpr int HauteurZones = 172;

// A place in the settings column, from its top-left corner.
QRect place(int x, int y, int largeur, int hauteur) { return {GaucheReglages + x, HautReglages + y, largeur, hauteur}; }

// The UTF-8 literal goes through the ANSI form first, so that fixed captions and the texts read
// from records reach Qt by the same conversion.
QString q(const char* utf8) { return versQString(ansi(utf8)); }

using zr8::Nomme;

QLabel* libelle(QWidget* parent, const char* nom, const char* texte, QRect geometrie)
{
    return Nomme(new QLabel(q(texte), parent), nom, geometrie);
}

QCheckBox* coche(QWidget* parent, const char* nom, const char* texte, QRect geometrie)
{
    return Nomme(new QCheckBox(q(texte), parent), nom, geometrie);
}

// The length limits only what can be typed. Ranges are checked at saving, by VerifieLecturePlaque.
QLineEdit* edit(QWidget* parent, const char* nom, int longueur, QRect geometrie)
{
    QLineEdit* e = Nomme(new QLineEdit(parent), nom, geometrie);
    e->setMaxLength(longueur);
    return e;
}

// The position of an item is what gets stored and what TailleReduite switches on: 0 is the full
// size, 1 three quarters, up to 5 for one fifth. Reordering or inserting items would change the
// meaning of records already saved.
QComboBox* fractions(QWidget* parent, const char* nom, QRect geometrie)
{
    QComboBox* c = Nomme(new QComboBox(parent), nom, geometrie);
    c->addItems({"1", "3/4", "1/2", "1/3", "1/4", "1/5"});
    return c;
}

} // namespace

// The order matters: the links, the button styles and the lists all dereference widgets made by
// construitControles. The handlers are connected last, so filling the lists here does not run
// them.
TFormPlaques::TFormPlaques(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormPlaques, proprietaire)
{
    setWindowTitle("Lecture de plaques");
    LabelForm->setText("Lecture de plaques");
    construitControles();
    Source = SourceDe(Tables().ParametresCameras, ChercheCamera);
    construitLiaisons();
    FormCreate();
    CopieStyleBouton(ButtonOk, BoutonLirePlaque);
    CopieStyleBouton(ButtonOk, BoutonAssocier);
    RemplitListesPeripheriques();
    connecteGestionnaires();
}

namespace {

// SelecteurZone::De may give null, so each picker is tested on its own and a missing one does not
// keep the other on the screen.
void cacheSelecteurs()
{
    for (CouleurZone c : {CouleurZone::Rouge, CouleurZone::Vert})
        if (SelecteurZone* s = SelecteurZone::De(c))
            s->hide();
}

} // namespace

// The pickers are hidden explicitly here, because once this destructor has run a hide event would
// reach the base class and no longer the override below.
TFormPlaques::~TFormPlaques() { cacheSelecteurs(); }

void TFormPlaques::hideEvent(QHideEvent* evenement)
{
    cacheSelecteurs();
    CadreFiche::hideEvent(evenement);
}

void TFormPlaques::showEvent(QShowEvent* evenement)
{
    CadreFiche::showEvent(evenement);
    // While TimerInit runs the page is still waiting for a picture size, and TimerInitTimer will
    // place the zones itself. Once it has stopped, a page shown again must bring back the pickers
    // that hideEvent put away.
    if (!TimerInit->isActive()) {
        PlaceZonePlaque();
        PlaceZoneMouvement();
    }
}

void TFormPlaques::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    contenu->setObjectName("PanelContenu");
    // The scrollable content has a fixed minimum: 506 + 340 + 10 = 856 wide, and max(401 + 25, 354
    // + 172) + 8 = 534 high. The settings column is the taller side, so adding a row there makes
    // the page higher.
    contenu->setMinimumSize(GaucheReglages + LargeurReglages + 10, std::max(HautBoutons + 25, HautZones + HauteurZones) + 8);
    // The text is a placeholder until ChargePage puts the label of the camera here.
    LabelLibelle = libelle(contenu, "LabelLibelle", "nom de la voie", {10, 8, 330, 20});
    construitReglages(contenu);
    construitZones(contenu);
    PlaceContenu(contenu);
    // The zone selectors stand over the picture: they follow it when the page scrolls (in a
    // window smaller than the program's default).
    if (auto* defilement = findChild<QScrollArea*>("DefilementContenu"))
        connect(defilement->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
            // Placing again recomputes both the screen position and the visible part, so a picker
            // hidden because its zone was scrolled away comes back when the zone does.
            PlaceZonePlaque();
            PlaceZoneMouvement();
        });
}

// Coordinates given to place() count from the corner of the settings column: place(115, 24, 30,
// 22) lands at x = 621, y = 56 in the content widget. The last row ends at 314, within the 322
// reserved before the zones.
void TFormPlaques::construitReglages(QWidget* contenu)
{
    cbEnregPlaques = coche(contenu, "cbEnregPlaques", "Enreg.  plaques détectées", place(0, 0, 330, 22));
    cbLimiter = coche(contenu, "cbLimiter", "Limiter à", place(20, 24, 90, 22));
    // One character is enough for the accepted limits, 3 to 5; VerifieLecturePlaque refuses the
    // other digits when the limit is in use.
    EditLimiter = edit(contenu, "EditLimiter", 1, place(115, 24, 30, 22));
    LabelLimiter = libelle(contenu, "LabelLimiter", "caractères", place(150, 26, 90, 20));
    cbSortiePlaques = coche(contenu, "cbSortiePlaques", "Actionner sortie sur reconnaissance", place(0, 52, 330, 22));
    LstPeriphsS = Nomme(new QComboBox(contenu), "LstPeriphsS", place(20, 76, 310, 22));
    cbLimiterSortie = coche(contenu, "cbLimiterSortie", "Limiter à", place(20, 102, 90, 22));
    EditLimiterSortie = edit(contenu, "EditLimiterSortie", 1, place(115, 102, 30, 22));
    LabelLimiterSortie = libelle(contenu, "LabelLimiterSortie", "caractères", place(150, 104, 90, 20));
    cbEntreePlaques = coche(contenu, "cbEntreePlaques", "Entrée de détection de voiture", place(0, 130, 330, 22));
    LstPeriphsE = Nomme(new QComboBox(contenu), "LstPeriphsE", place(20, 154, 310, 22));
    cbDetectmvt = coche(contenu, "cbDetectmvt", "Détection de mouvement préalable", place(0, 182, 250, 22));
    libelle(contenu, "LabelSur", "sur", place(20, 208, 30, 20));
    EditNbImages = edit(contenu, "EditNbImages", 2, place(50, 206, 40, 22));
    libelle(contenu, "LabelImages", "images", place(95, 208, 60, 20));
    FlagInfoUDP = coche(contenu, "FlagInfoUDP", "Info UDP", place(0, 236, 100, 22));
    AdresseInfoUDP = edit(contenu, "AdresseInfoUDP", 20, place(110, 236, 220, 22));
    FlagWiegand = coche(contenu, "FlagWiegand", "Wiegand", place(0, 264, 100, 22));
    AdresseWiegand = edit(contenu, "AdresseWiegand", 20, place(110, 264, 140, 22));
    LabelPort = libelle(contenu, "LabelPort", "Port", place(255, 266, 30, 20));
    PortWiegand = edit(contenu, "PortWiegand", 20, place(285, 264, 45, 22));
    libelle(contenu, "LabelTemporiser", "Temporiser", place(0, 294, 80, 20));
    EditTemporisation = edit(contenu, "EditTemporisation", 2, place(85, 292, 40, 22));
    libelle(contenu, "LabelSecondes", "secondes", place(130, 294, 70, 20));
}

void TFormPlaques::construitZones(QWidget* contenu)
{
    // The group is placed in the content widget, but the coloured square and the controls added
    // later are its children, so their coordinates count from the corner of the group. The square
    // shows which picker the group drives.
    const auto groupe = [contenu](const char* nom, const char* carre, Qt::GlobalColor couleur, int y) {
        QGroupBox* g = Nomme(new QGroupBox(contenu), nom, {GaucheReglages + 20, y, 310, 60});
        auto* forme = Nomme(new QFrame(g), carre, {8, 22, 24, 24});
        forme->setStyleSheet(QString("background: %1").arg(QColor(couleur).name()));
        return g;
    };
    cbReduction = coche(contenu, "cbReduction", "Réduire l'image analysée", {GaucheReglages, HautZones, 330, 22});
    GroupeReduction = groupe("GroupeReduction", "Shape1", Qt::red, HautZones + 22);
    ComboTailleReductionX = fractions(GroupeReduction, "ComboTailleReductionX", {40, 24, 70, 22});
    ComboTailleReductionY = fractions(GroupeReduction, "ComboTailleReductionY", {115, 24, 70, 22});
    FlagDepPlq = coche(GroupeReduction, "FlagDepPlq", "Déplacer", {195, 24, 110, 22});
    // The red zone starts as the one to move. The click handlers of the two "Déplacer" boxes keep
    // them opposite, so this initial state must have one box ticked and the other not.
    FlagDepPlq->setChecked(true);
    cbReductionMvt = coche(contenu, "cbReductionMvt", "Réduire la zone de détection", {GaucheReglages, HautZones + 86, 330, 22});
    GroupeReductionMvt = groupe("GroupeReductionMvt", "Shape2", Qt::green, HautZones + 108);
    ComboTailleReductionXMvt = fractions(GroupeReductionMvt, "ComboTailleReductionXMvt", {40, 24, 70, 22});
    ComboTailleReductionYMvt = fractions(GroupeReductionMvt, "ComboTailleReductionYMvt", {115, 24, 70, 22});
    FlagDepMvt = coche(GroupeReductionMvt, "FlagDepMvt", "Déplacer", {195, 24, 110, 22});
    PanelImage = Nomme(new QFrame(contenu), "PanelImage", {10, HautImage, LargeurPanneauImage, HauteurPanneauImage});
    PanelImage->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image = Nomme(new QLabel(PanelImage), "Image", {0, 0, LargeurPanneauImage, HauteurPanneauImage});
    // The picture is stretched to the panel whatever its own size, which is why a zone can be kept
    // as a share of the panel and not in camera pixels.
    Image->setScaledContents(true);
    Image->setStyleSheet("background: black");
    BoutonLirePlaque = Nomme(new TQJBouton(contenu), "BoutonLirePlaque", {10, HautBoutons, 140, 25});
    BoutonLirePlaque->SetCaption("Lire une plaque");
    BoutonAssocier = Nomme(new TQJBouton(contenu), "BoutonAssocier", {160, HautBoutons, 160, 25});
    BoutonAssocier->SetCaption("Associer les zones");
    // Stays hidden until both reductions are ticked; afficheAssocier decides.
    BoutonAssocier->hide();
    // A repeating timer, not started here: ChargePage starts it, and it ticks every 100 ms until
    // TimerInitTimer finds a picture size.
    TimerInit = new QTimer(this);
    TimerInit->setObjectName("TimerInit");
    TimerInit->setInterval(PeriodeTimerInitMs);
}

// Each link pairs one field of the record with an adapter around one widget. The settings missing
// from this list, namely the fraction and device lists, the zone corners and the picture size,
// must be kept in step in ChargePage, PageModifiee and EcritPage.
void TFormPlaques::construitLiaisons()
{
    Liaisons.ajoute({{champLie(C::ChampEnregPlaques)}, adapte(cbEnregPlaques)});
    Liaisons.ajoute({{champLie(C::ChampLimiterPlaques)}, adapte(cbLimiter)});
    Liaisons.ajoute({{champLie(C::ChampCaracteresPlaques)}, adapteNombre(EditLimiter)});
    Liaisons.ajoute({{champLie(C::ChampLimiterSortiePlaques)}, adapte(cbLimiterSortie)});
    Liaisons.ajoute({{champLie(C::ChampCaracteresSortiePlaques)}, adapteNombre(EditLimiterSortie)});
    Liaisons.ajoute({{champLie(C::ChampInfoUdpPlaques)}, adapte(FlagInfoUDP)});
    Liaisons.ajoute({{champLie(C::ChampAdresseInfoUdpPlaques)}, adapte(AdresseInfoUDP)});
    Liaisons.ajoute({{champLie(C::ChampWiegandPlaques)}, adapte(FlagWiegand)});
    Liaisons.ajoute({{champLie(C::ChampAdresseWiegand)}, adapte(AdresseWiegand)});
    Liaisons.ajoute({{champLie(C::ChampPortWiegand)}, adaptePort(PortWiegand)});
    Liaisons.ajoute({{champLie(C::ChampTemporisationPlaques)}, adapteNombre(EditTemporisation)});
    Liaisons.ajoute({{champLie(C::ChampImagesMvtPlaques)}, adapteNombre(EditNbImages)});
    Liaisons.ajoute({{champLie(C::ChampReductionPlaques)}, adapte(cbReduction)});
    Liaisons.ajoute({{champLie(C::ChampReductionMvtPlaques)}, adapte(cbReductionMvt)});
    Liaisons.ajoute({{champLie(C::ChampEntreeDetectionVoiture)}, adapte(cbEntreePlaques)});
    Liaisons.ajoute({{champLie(C::ChampSortieSurPlaque)}, adapte(cbSortiePlaques)});
    Liaisons.ajoute({{champLie(C::ChampDetectionMvtPlaques)}, adapte(cbDetectmvt)});
}

void TFormPlaques::connecteGestionnaires()
{
    // The check boxes use clicked, which Qt emits for the user and not for setChecked, so loading
    // a record or switching the partner box runs no handler.
    connect(cbEnregPlaques, &QCheckBox::clicked, this, [this] { cbEnregPlaquesClick(); });
    connect(cbSortiePlaques, &QCheckBox::clicked, this, [this] { cbSortiePlaquesClick(); });
    connect(cbReduction, &QCheckBox::clicked, this, [this] { cbReductionClick(); });
    connect(cbReductionMvt, &QCheckBox::clicked, this, [this] { cbReductionMvtClick(); });
    connect(FlagDepPlq, &QCheckBox::clicked, this, [this] { FlagDepPlqClick(); });
    connect(FlagDepMvt, &QCheckBox::clicked, this, [this] { FlagDepMvtClick(); });
    // Unlike clicked, currentIndexChanged also fires when the code changes the selection. The
    // handlers of the fraction lists therefore test chargement_ first.
    for (QComboBox* c : {ComboTailleReductionX, ComboTailleReductionY})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { ComboTailleReductionXChange(); });
    for (QComboBox* c : {ComboTailleReductionXMvt, ComboTailleReductionYMvt})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { ComboTailleReductionMvtChange(); });
    for (QComboBox* c : {LstPeriphsE, LstPeriphsS})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { VerifieModifications(); });
    connect(TimerInit, &QTimer::timeout, this, [this] { TimerInitTimer(); });
    BoutonLirePlaque->OnClick = [this](QObject*) { BoutonLirePlaqueClick(); };
    BoutonAssocier->OnClick = [this](QObject*) { BoutonAssocierClick(); };
}

void TFormPlaques::RemplitListesPeripheriques()
{
    items_ = ItemsPeripheriques();
    // The items keep the exact text received, because choix and indexAffiche later parse that text
    // to find the device and its number.
    const auto remplit = [](QComboBox* liste, const std::vector<std::string>& items) {
        liste->clear();
        for (const std::string& i : items)
            liste->addItem(versQString(i));
    };
    chargement_ = true;
    remplit(LstPeriphsE, items_.Entrees);
    remplit(LstPeriphsS, items_.Sorties);
    chargement_ = false;
}

QWidget* TFormPlaques::PanneauImage() const { return PanelImage; }

void EnregistrePagePlaques(RegistreFiches& hote)
{
    // Only a factory is registered: no widget or timer of the page exists until the registry calls
    // it with an owner.
    hote.EnregistreFiche(ClasseFiche::TFormPlaques, [](QWidget* proprietaire) { return new TFormPlaques(proprietaire); });
}
