// The controls of the motion page, placed as on its form.
#include "zozivezo/pages/analyse/controles_analyse.h"
#include "zozivezo/pages/analyse/form_sensor.h"

using namespace analyse;

// Builds and places the widgets; their handlers come later, in relieControles, so the texts and
// states set here trigger nothing on the page.
void TFormSensor::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    contenu->setObjectName("PanelContenu");
    contenu->setMinimumSize(710, 566);
    LabelVoieNom = libelle(contenu, "LabelVoieNom", "nom de la voie", {10, 10, 350, 20});
    cbDetection = Place<QCheckBox>(contenu, "cbDetection", {10, 38, 200, 22});
    cbDetection->setText("Actif");
    cbDetectionSimplifiee = Place<QCheckBox>(contenu, "cbDetectionSimplifiee", {10, 62, 250, 22});
    cbDetectionSimplifiee->setText(texte("Détection simplifiée"));
    PlaceCurseurs(contenu, {10, 92, 360, 70}, texte("Sensibilité (*)"), 100);
    // Qt keeps one radio button checked per parent. rbGlobale and rbParRegions have this panel,
    // rbInclusion and rbExclusion have PanelRegions, so the two choices stay independent; a shared
    // parent would merge them.
    PanelGlobalOuRegion = Place<TPanel>(contenu, "PanelGlobalOuRegion", {10, 170, 360, 50});
    rbGlobale = Place<QRadioButton>(PanelGlobalOuRegion, "rbGlobale", {0, 0, 300, 22});
    rbGlobale->setText(texte("Détection globale"));
    rbParRegions = Place<QRadioButton>(PanelGlobalOuRegion, "rbParRegions", {0, 24, 300, 22});
    rbParRegions->setText(texte("Détection par région"));
    construitRegions(contenu);
    construitImages(contenu);
    LabelAsterisquePtz = libelle(contenu, "LabelAsterisquePtz",
                                 texte("(*) REM: Ces valeurs sont aussi utilisées par la fonction Tracking"),
                                 {10, 440, 600, 20});
    PlaceContenu(contenu);
}

void TFormSensor::construitRegions(QWidget* contenu)
{
    // Must come first: the controls below take PanelRegions as parent. The function turns an index
    // into a title, 0 giving "Région 1".
    PlaceRegions(contenu, {10, 225, 360, 210}, [](int i) { return texte("Région %1").arg(i + 1); });
    rbInclusion = Place<QRadioButton>(PanelRegions, "rbInclusion", {190, 4, 170, 22});
    rbInclusion->setText(texte("Intérieur des régions"));
    rbExclusion = Place<QRadioButton>(PanelRegions, "rbExclusion", {190, 30, 170, 22});
    rbExclusion->setText(texte("Extérieur des régions"));
    LabelAsterisqueRegions =
        libelle(PanelRegions, "LabelAsterisqueRegions",
                texte("Clics gauche successifs pour définir les contours d'une région de détection.\n"
                      "Double-clic pour fermer le contour (10 sommets maximum)."),
                {0, 112, 360, 60});
    LabelAsterisqueRegions->setWordWrap(true);
}

void TFormSensor::construitImages(QWidget* contenu)
{
    // Made before PanelImageReference, and Qt draws later siblings on top: where the two overlap,
    // hiding that panel in simplified mode uncovers the grid.
    Cellules = new GrilleCellules(contenu);
    Cellules->move(380, 65);
    PanelImageReference = PlaceImages(contenu, "PanelImageReference");
    // Starts disabled; rbParRegionsClick enables it once detection per region is chosen. The
    // filter makes its events pass through the page's eventFilter first.
    Image->setEnabled(false);
    Image->installEventFilter(this);
    PlaceLibelleDetection(contenu);
    ImageModeTrace = libelle(contenu, "ImageModeTrace", QString::fromUtf8("\xE2\x9C\x8E"), {380, 564, 20, 20});
    PlaceLibelleTrace(contenu, {404, 564, 297, 20});
}

// All three timers repeat. TimerInit and TimerDetection are stopped by their own handlers after
// one tick; TimerDetectionSimplifiee goes on from the moment its box is ticked until it is
// cleared.
void TFormSensor::construitTimers()
{
    TimerInit = new QTimer(this);
    TimerInit->setInterval(100);
    connect(TimerInit, &QTimer::timeout, this, [this] { TimerInitTimer(); });
    TimerDetectionSimplifiee = new QTimer(this);
    TimerDetectionSimplifiee->setInterval(100);
    connect(TimerDetectionSimplifiee, &QTimer::timeout, this, [this] { TimerDetectionSimplifieeTimer(); });
    TimerDetection = new QTimer(this);
    TimerDetection->setInterval(1000);
    connect(TimerDetection, &QTimer::timeout, this, [this] { TimerDetectionTimer(); });
    TimerInit->start(); // enabled at design
}

// Needs the controls built. The toggled signal also fires for setChecked from code, so filling the
// page from a record runs these handlers too.
void TFormSensor::relieControles()
{
    // Both hooks get the same handler, so PotarChange must bear being called more than once for
    // one move.
    PotarSensibilite->OnChange = PotarSensibilite->OnChanged = [this](QObject*) { PotarChange(); };
    PotarSeuil->OnChange = PotarSeuil->OnChanged = [this](QObject*) { PotarChange(); };
    connect(cbDetection, &QCheckBox::toggled, this, [this] { cbDetectionClick(); });
    connect(cbDetectionSimplifiee, &QCheckBox::toggled, this, [this] { cbDetectionSimplifieeClick(); });
    // A switch fires toggled on both buttons, the one going off and the one coming on; the test
    // lets just the second act.
    connect(rbGlobale, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche)
            rbGlobaleClick();
    });
    connect(rbParRegions, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche)
            rbParRegionsClick();
    });
    for (QRadioButton* rb : {rbInclusion, rbExclusion})
        connect(rb, &QRadioButton::toggled, this, [this, rb](bool coche) {
            if (coche)
                rbInclusionExclusionClick(rb);
        });
    // The index is captured by value, or the handlers would refer to a loop variable that is gone.
    for (int i = 0; i < 4; ++i)
        connect(cbRegion[std::size_t(i)], &QCheckBox::toggled, this, [this, i] { cbRegionClick(i); });
    ButtonOk->OnClick = [this](QObject*) { ValideTrace(); };
    ButtonCancel->OnClick = [this](QObject*) { AnnuleTrace(); };
}
