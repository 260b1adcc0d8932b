// The controls of the direction page, placed as on its form.
#include "zozivezo/pages/analyse/controles_analyse.h"
#include "zozivezo/pages/analyse/form_circulation.h"
#include "zozivezo/pages/analyse/pousse_analyse.h"

using namespace analyse;

void TFormCirculation::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    contenu->setObjectName("PanelContenu");
    // Leaves room for the pictures, whose frames end at x 701 (380 + 321) and y 560 (315 + 245).
    contenu->setMinimumSize(710, 566);
    LabelLibelle = libelle(contenu, "LabelLibelle", "nom de la voie", {10, 10, 350, 20});
    cbAlSensInterdit = Place<QCheckBox>(contenu, "cbAlSensInterdit", {10, 36, 200, 22});
    cbAlSensInterdit->setText("Actif");
    PanelMode = Place<TPanel>(contenu, "PanelMode", {10, 62, 360, 76});
    rbSens = Place<QRadioButton>(PanelMode, "rbSens", {0, 0, 300, 22});
    rbSens->setText("Sens de circulation");
    // Set before relieControles connects the signals, so rbModeClick does not run; cbUnilateral is
    // hidden below to match this mode.
    rbSens->setChecked(true);
    rbComptage = Place<QRadioButton>(PanelMode, "rbComptage", {0, 24, 300, 22});
    rbComptage->setText(texte("Comptage de personnes"));
    cbUnilateral = Place<QCheckBox>(PanelMode, "cbUnilateral", {20, 48, 200, 22});
    cbUnilateral->setText(texte("Unilatéral"));
    cbUnilateral->hide();
    PlaceCurseurs(contenu, {10, 142, 360, 70}, texte("Sensibilité"), 250);
    construitPortes(contenu);
    construitImages(contenu);
    PlaceContenu(contenu);
}

void TFormCirculation::construitPortes(QWidget* contenu)
{
    PlaceRegions(contenu, {10, 216, 360, 112}, [](int i) { return QString("Porte %1").arg(i + 1); });
    PlaceLibelleTrace(contenu, {10, 330, 360, 20});
    cbTemoin = Place<QCheckBox>(contenu, "cbTemoin", {10, 356, 220, 22});
    cbTemoin->setText(texte("Voir le témoin de seuil"));
    // The entry's index decides how many squares show: X3 has index 2, so cbTemoinClick shows
    // squares 0 to 2.
    ComboNbTemoins = Place<QComboBox>(contenu, "ComboNbTemoins", {240, 356, 60, 22});
    ComboNbTemoins->addItems({"X1", "X2", "X3", "X4"});
    LabelAide = libelle(contenu, "LabelAide", {}, {10, 384, 360, 60});
    LabelAide->setWordWrap(true);
    Label1 = libelle(contenu, "Label1", texte("clic droit pour déplacer le témoin de seuil"), {10, 446, 360, 20});
}

void TFormCirculation::construitImages(QWidget* contenu)
{
    Panel1 = PlaceImages(contenu, "Panel1");
    for (QLabel* image : {Image, ImageFeedback}) {
        image->installEventFilter(this);
        // Without tracking, Qt reports moves only while a button is down, and souris_ would miss
        // the pointer's last place on the live picture.
        image->setMouseTracking(true);
    }
    for (int i = 0; i < 4; ++i) {
        // Starting places only, at x 2, 14, 26 and 38; AjusteTemoins resizes the squares and sets
        // 2 to 4 side by side.
        auto* temoin = Place<QWidget>(PanelImage, "", {2 + 12 * i, 2, 10, 10});
        temoin->setObjectName(QString("TemoinSeuil%1").arg(i + 1));
        // The squares lie over the live picture and would otherwise take the clicks meant for
        // tracing.
        temoin->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QColor c = couleurRegion(i);
        temoin->setStyleSheet(QString("background: %1").arg(c.name()));
        temoin->hide();
        TemoinSeuil[std::size_t(i)] = temoin;
    }
    PlaceLibelleDetection(contenu);
    LabelDetection->installEventFilter(this);
}

void TFormCirculation::relieControles()
{
    // One handler serves both events, whereas the threshold's OnChanged below leaves the edit and
    // the squares alone.
    PotarSensibilite->OnChange = PotarSensibilite->OnChanged = [this](QObject*) {
        EditSensibilite->setText(QString::number(PositionEntiere(PotarSensibilite->Position())));
        PousseParametresApercu();
        VerifieModifications();
    };
    // The push must come before AjusteTemoins, because it updates the seuilPousse_ that sizes the
    // squares.
    PotarSeuil->OnChange = [this](QObject*) {
        EditSeuil->setText(QString::number(PositionEntiere(PotarSeuil->Position())));
        PousseParametresApercu();
        VerifieModifications();
        AjusteTemoins();
    };
    PotarSeuil->OnChanged = [this](QObject*) {
        PousseParametresApercu();
        VerifieModifications();
    };
    for (QCheckBox* c : {cbAlSensInterdit, cbUnilateral})
        connect(c, &QCheckBox::toggled, this, [this] { VerifieModifications(); });
    // A change of mode toggles both buttons; testing coche runs rbModeClick once, for the button
    // that has just come on.
    connect(rbSens, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche)
            rbModeClick(true);
    });
    connect(rbComptage, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche)
            rbModeClick(false);
    });
    // Uses clicked, not toggled, because setChecked also emits toggled: loading a record would
    // otherwise move RegionTracee from door to door.
    for (int i = 0; i < 4; ++i)
        connect(cbRegion[std::size_t(i)], &QCheckBox::clicked, this, [this, i] { cbRegionClick(i); });
    connect(cbTemoin, &QCheckBox::toggled, this, [this] { cbTemoinClick(); });
    // activated comes from the user's choice, even of the entry already selected, and not from a
    // change made by code.
    connect(ComboNbTemoins, &QComboBox::activated, this, [this] { cbTemoinClick(); });
    // Takes the focus away from the control that has it before the tracing ends and the page is
    // validated.
    ButtonOk->OnClick = [this](QObject*) {
        setFocus();
        ValideTrace();
    };
    ButtonCancel->OnClick = [this](QObject*) { AnnuleTrace(); };
}
