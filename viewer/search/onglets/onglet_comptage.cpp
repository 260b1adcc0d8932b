/*
 * Counts one camera's passages over a period and shows them as a curve and as result lines. The
 * constructor builds the controls and an empty chart; RemplitCameras fills the camera list, and
 * the button runs BoutonOKComptageClick, which checks the camera, has ComptePassages count, then
 * passes the points to the curve and axes and the lines to the list. The row in the camera list is
 * used as the index in the dialog's camera table, so both must keep the same order.
 */
#include "viewer/search/onglets/onglet_comptage.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QRadioButton>
#include <QValueAxis>

#include "controls/places.h"
#include "controls/qjv_bouton.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/onglets/controles_onglet.h"
#include "viewer/search/comptage_personnes.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/search/onglets/vue_courbes.h"

using zr8::Place;

OngletComptage::OngletComptage(QWidget* parent) : QWidget(parent)
{
    setObjectName("PageComptage");
    auto* criteres =
        Place<QGroupBox>(this, "GroupeCriteresComptage", {8, 8, 220, 70}, QString::fromUtf8("Critères de recherche "));
    Place<QLabel>(criteres, "LabelCameraComptage", {8, 22, 60, 18}, QString::fromUtf8("Caméra"));
    ListeCameraComptage = new QComboBox(criteres);
    ListeCameraComptage->setObjectName("ListeCameraComptage");
    ListeCameraComptage->setGeometry(8, 40, 204, 24);
    auto* periode =
        Place<QGroupBox>(this, "GroupePeriodeComptage", {8, 84, 220, 80}, QString::fromUtf8("Période de recherche "));
    Place<QLabel>(periode, "LabelDuComptage", {8, 22, 24, 20}, "Du");
    Place<QLabel>(periode, "LabelAuComptage", {8, 50, 24, 20}, "Au");
    DateDebComptage = DateLocaleOnglet(periode, "DateDebComptage", {36, 20, 170, 24});
    DateFinComptage = DateLocaleOnglet(periode, "DateFinComptage", {36, 48, 170, 24});
    auto* detail = Place<QGroupBox>(this, "GroupeDetailComptage", {8, 170, 220, 96},
                                   QString::fromUtf8("Détailler les passages "));
    // The three buttons share one group box as parent, so Qt unchecks the others when one is
    // checked.
    FlagComptageMinute = Place<QRadioButton>(detail, "FlagComptageMinute", {8, 20, 200, 22}, QString::fromUtf8("à la minute"));
    FlagComptageHeure = Place<QRadioButton>(detail, "FlagComptageHeure", {8, 44, 200, 22}, QString::fromUtf8("l'heure"));
    FlagComptageJour = Place<QRadioButton>(detail, "FlagComptageJour", {8, 68, 200, 22}, QString::fromUtf8("la journée"));
    FlagComptageJour->setChecked(true);
    BoutonOKComptage = new TQJBouton(this);
    BoutonOKComptage->setObjectName("BoutonOKComptage");
    BoutonOKComptage->SetCaption("Lancer la recherche");
    BoutonOKComptage->setGeometry(8, 276, 220, 30);
    LabelTechComptage = LabelRechercheOnglet(this, "LabelTechComptage", {8, 312, 220, 36});
    ListeComptage = new QListWidget(this);
    ListeComptage->setObjectName("ListeComptage");
    ListeComptage->setGeometry(236, 8, 740, 160);
    CourbesComptage = new VueCourbes(this);
    CourbesComptage->setObjectName("CourbesComptage");
    CourbesComptage->setGeometry(236, 176, 740, 390);
    QChart* chart = CourbesComptage->chart();
    chart->legend()->hide();
    LineSeries1 = new QLineSeries;
    LineSeries1->setObjectName("LineSeries1");
    chart->addSeries(LineSeries1);
    auto* y = new QValueAxis;
    y->setTitleText(QString::fromUtf8("passages comptabilisés"));
    chart->addAxis(y, Qt::AlignLeft);
    // Qt Charts attaches an axis only to a series already in the same chart, hence addSeries and
    // addAxis first.
    LineSeries1->attachAxis(y);
    // No points and a maximum of 1: the chart has its axes before the first search.
    PoseAxes(*chart, {}, 1);
    BoutonOKComptage->OnClick = [this](QObject*) { BoutonOKComptageClick(); };
}

void OngletComptage::RemplitCameras(const std::vector<std::string>& libelles)
{
    ListeCameraComptage->clear();
    for (const std::string& l : libelles)
        ListeCameraComptage->addItem(Texte(l));
}

void OngletComptage::BoutonOKComptageClick()
{
    RetourRecherche retour(*LabelTechComptage);
    const int index = ListeCameraComptage->currentIndex();
    const TableRecherche& table = CamerasDialogue();
    // The index is -1 while nothing is selected, and it must not run past the table it indexes
    // below.
    if (index < 0 || index >= static_cast<int>(table.Cameras.size()))
        return;
    const auto nom = NomCameraLibelle(Cp1252(ListeCameraComptage->currentText()));
    if (!nom)
        return;
    ResultatAffiche().Ligne.Camera = *nom;
    if (CameraParNom(*nom) < 0)
        return;
    // The old results go only once the camera has passed its checks, so a refused choice leaves
    // them on screen; a count that returns nothing leaves the curve empty.
    QuestionEffaceRecherche(*ListeComptage);
    LineSeries1->clear();
    // Day is the fallback when neither of the other two is checked, in line with the button
    // checked at construction.
    const ResolutionComptage resolution = FlagComptageMinute->isChecked() ? ResolutionComptage::Minute
                                          : FlagComptageHeure->isChecked() ? ResolutionComptage::Heure
                                                                           : ResolutionComptage::Jour;
    const auto r = ComptePassages(table.Cameras[static_cast<std::size_t>(index)], JourDe(*DateDebComptage),
                                  JourDe(*DateFinComptage), resolution, ReglagesControleVisualisateur());
    if (!r)
        return;
    AjoutePoints(*LineSeries1, r->Points);
    // Starting at 1 keeps the scale above zero when nothing was counted: values 0 and 0 give 1,
    // values 3, 12 and 7 give 12.
    int64_t max = 1;
    for (const auto& p : r->Points)
        max = std::max(max, p.Valeur);
    PoseAxes(*CourbesComptage->chart(), r->Points, max);
    for (const std::string& ligne : r->Lignes)
        ListeComptage->addItem(Texte(ligne));
}
