/*
 * Searches the chosen cameras over a period for events, lists them and draws one motion curve per
 * camera. BoutonOKGClick gathers the cameras and days, has RechercheEvenements do the work, then
 * fills the curves, the axes and the checkable list. A click on a line shows its thumbnail and
 * sets the playback position's second; a double click does this too, then opens the recording and
 * ticks the line. Result lines carry their data as text, which is parsed again when one is used.
 */
#include "viewer/search/onglets/onglet_evenements.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QValueAxis>

#include "controls/places.h"
#include "controls/qjv_bouton.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/onglets/controles_onglet.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/search/onglets/vignette_onglet.h"
#include "viewer/search/vignette_resultat.h"
#include "viewer/search/onglets/vue_courbes.h"
#include "viewer/base/impression.h"

namespace {

// Colour k goes to curve k, that is to the k-th chosen camera. BoutonOKGClick indexes this table
// up to Series.size(), so it needs a colour for every curve.
const std::array<QColor, 8> CouleursSeries{QColor(Qt::red),    QColor(Qt::blue),     QColor(Qt::yellow),
                                           QColor(128, 0, 128), QColor(Qt::white),   QColor(0, 0, 128),
                                           QColor(0, 128, 0),   QColor(Qt::black)};

using zr8::Place;

} // namespace

OngletEvenements::OngletEvenements(QWidget* parent) : QWidget(parent)
{
    setObjectName("PageGlobale");
    auto* cameras = Place<QGroupBox>(this, "GroupeCamerasG", {8, 8, 200, 250}, QString::fromUtf8("Caméras "));
    ListeCameraG = new QListWidget(cameras);
    ListeCameraG->setObjectName("ListeCameraG");
    ListeCameraG->setSelectionMode(QAbstractItemView::MultiSelection);
    ListeCameraG->setGeometry(8, 20, 184, 222);
    auto* evenements =
        Place<QGroupBox>(this, "GroupeEvenementsG", {8, 262, 200, 90}, QString::fromUtf8("Evénements recherchés "));
    Place<QCheckBox>(evenements, "CaseMouvementG", {8, 20, 184, 20}, QString::fromUtf8("Détection de mouvement"))
        ->setChecked(true);
    Place<QCheckBox>(evenements, "CaseObjetG", {8, 42, 184, 20}, QString::fromUtf8("Détection d'objet suspect"));
    Place<QCheckBox>(evenements, "CaseSensG", {8, 64, 184, 20}, QString::fromUtf8("Détection de sens interdit"));
    // Hidden, which leaves its place to the period group, laid out from the same top edge.
    evenements->hide();
    auto* periode = Place<QGroupBox>(this, "GroupePeriodeG", {8, 262, 200, 80}, QString::fromUtf8("Période de recherche "));
    Place<QLabel>(periode, "LabelDuG", {8, 22, 24, 20}, "du");
    Place<QLabel>(periode, "LabelAuG", {8, 50, 24, 20}, "au");
    DateDebG = DateLocaleOnglet(periode, "DateDebG", {36, 20, 150, 24});
    DateFinG = DateLocaleOnglet(periode, "DateFinG", {36, 48, 150, 24});
    BoutonOKG = BoutonOnglet(this, "BoutonOKG", "Lancer la recherche", {8, 350, 200, 30});
    LabelRechercheG = LabelRechercheOnglet(this, "LabelRechercheG", {8, 386, 200, 36});
    auto* resultats =
        Place<QGroupBox>(this, "GroupeResultatsG", {216, 8, 620, 250}, QString::fromUtf8("Résultats de recherche "));
    ListeRes = new QListWidget(resultats);
    ListeRes->setObjectName("ListeRes");
    ListeRes->setGeometry(8, 20, 604, 222);
    BoutonImpSel = BoutonOnglet(this, "BoutonImpSel", "Imprimer sélection", {844, 20, 130, 28});
    BoutonImpTout = BoutonOnglet(this, "BoutonImpTout", "Imprimer tout", {844, 54, 130, 28});
    QJBouton1 = BoutonOnglet(this, "QJBouton1", "Exporter un film", {844, 88, 130, 28});
    ImageEvt = new QLabel(this);
    ImageEvt->setObjectName("ImageEvt");
    ImageEvt->setGeometry(844, 130, 120, 90);
    ImageEvt->setScaledContents(true);
    ImageEvt->hide();
    // Lies exactly over ImageEvt; the picture starts hidden and the text visible, and MontreJpeg
    // later receives both.
    LabelPasImage = Place<QLabel>(this, "LabelPasImage", {844, 130, 120, 90}, "Pas de vignette");
    LabelPasImage->setAlignment(Qt::AlignCenter);
    Courbes = new VueCourbes(this);
    Courbes->setObjectName("Courbes");
    Courbes->setGeometry(216, 266, 760, 300);
    // The value axis and the curves have to exist before PoseAxes is called on the chart.
    ConstruitCourbes();
    PoseAxes(*Courbes->chart(), {}, 1);

    BoutonOKG->OnClick = [this](QObject*) { BoutonOKGClick(); };
    BoutonImpSel->OnClick = [this](QObject*) { BoutonImpSelClick(); };
    BoutonImpTout->OnClick = [this](QObject*) { BoutonImpToutClick(); };
    QJBouton1->OnClick = [this](QObject*) {
        if (ExporteFilm)
            ExporteFilm();
    };
    // Qt reports a click before a double click, so the first press of a double click already loads
    // the thumbnail.
    connect(ListeRes, &QListWidget::itemClicked, this, [this] { AfficheVignetteResultat(); });
    connect(ListeRes, &QListWidget::itemDoubleClicked, this, [this] { ListeResDblClick(); });
}

// Each curve is added to the chart before the axis is attached, since Qt Charts refuses an axis
// for a series outside the chart. All curves stay hidden until a search assigns them a camera.
void OngletEvenements::ConstruitCourbes()
{
    QChart* chart = Courbes->chart();
    auto* y = new QValueAxis;
    y->setTitleText(QString::fromUtf8("densité de mouvement"));
    chart->addAxis(y, Qt::AlignLeft);
    for (std::size_t k = 0; k < Series.size(); ++k) {
        Series[k] = new QLineSeries;
        // Placeholder names count from one, "C1" for index 0, until a search puts the camera's
        // name there.
        Series[k]->setName(QString("C%1").arg(k + 1));
        chart->addSeries(Series[k]);
        Series[k]->attachAxis(y);
        Series[k]->setVisible(false);
    }
}

void OngletEvenements::RemplitCameras(const std::vector<std::string>& libelles)
{
    ListeCameraG->clear();
    for (const std::string& l : libelles)
        ListeCameraG->addItem(Texte(l));
}

void OngletEvenements::BoutonOKGClick()
{
    RetourRecherche retour(*LabelRechercheG);
    QuestionEffaceRecherche(*ListeRes);
    // The number of curves is passed as the limit, since each chosen camera needs a curve of its
    // own.
    const std::vector<CameraRecherche> choisies = CamerasChoisies(*ListeCameraG, Series.size());
    // Every curve is emptied, including those not needed this time: with three cameras, curves 0
    // to 2 are shown and the others hidden, so nothing remains of a wider search.
    for (std::size_t k = 0; k < Series.size(); ++k) {
        Series[k]->clear();
        Series[k]->setVisible(k < choisies.size());
        Series[k]->setColor(CouleursSeries[k]);
        if (k < choisies.size())
            Series[k]->setName(Texte(choisies[k].Nom));
    }
    const auto r = RechercheEvenements(choisies, JourDe(*DateDebG), JourDe(*DateFinG), ReglagesControleVisualisateur());
    for (std::size_t k = 0; k < r.Courbes.size(); ++k)
        AjoutePoints(*Series[k], r.Courbes[k]);
    // One pass finds the highest value for the scale, at least 1, and the longest curve for the
    // time axis. Curves of 3 and 5 points with a peak of 9 give the 5-point curve and 9; on equal
    // lengths the first one is kept.
    int64_t max = 1;
    const std::vector<PointCourbe>* laPlusLongue = nullptr;
    for (const auto& c : r.Courbes) {
        if (!laPlusLongue || c.size() > laPlusLongue->size())
            laPlusLongue = &c;
        for (const auto& p : c)
            max = std::max(max, p.Valeur);
    }
    // Without any curve the pointer is still null, and an empty set of points takes its place.
    PoseAxes(*Courbes->chart(), laPlusLongue ? *laPlusLongue : std::vector<PointCourbe>{}, max);
    for (const std::string& ligne : r.Lignes) {
        auto* item = new QListWidgetItem(Texte(ligne), ListeRes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Works on the list's current row, not on IndexResultatG, so a caller that moves the index must
// move the current row as well.
void OngletEvenements::AfficheVignetteResultat()
{
    QListWidgetItem* item = ListeRes->currentItem();
    if (!item)
        return;
    const auto ligne = AnalyseLigneResultat(Cp1252(item->text()));
    if (!ligne)
        return;
    // The line becomes the shared current result before the camera is looked up, so it is set even
    // when the camera is unknown and no thumbnail follows.
    ResultatAffiche() = {true, *ligne};
    const int camera = CameraParNom(ligne->Camera);
    if (camera < 0)
        return;
    // Hour and minute are cut from the time text by position: "14:05" gives 14 from offset 0 and 5
    // from offset 3.
    const std::string chemin = CheminVignette(TableCameras[camera].RacineEnregistrement, DateDossier(*ligne),
                                              NombreA(ligne->Heure, 0, 2), NombreA(ligne->Heure, 3, 2));
    // Cleared first, so that an event whose second cannot be found leaves 0 and not the second of
    // the line shown before.
    ModifiePositionMagneto([](PositionLecture& p) { p.Seconde = 0; });
    const auto disques = ReglagesControleVisualisateur().disques;
    MontreJpeg(*ImageEvt, *LabelPasImage, LitVignette(chemin, disques));
    if (const auto seconde = SecondeEvenement(chemin, disques))
        ModifiePositionMagneto([s = *seconde](PositionLecture& p) { p.Seconde = s; });
}

void OngletEvenements::ListeResDblClick()
{
    IndexResultatG = ListeRes->currentRow();
    // The row is -1 when the list has no current line; nothing is opened and the dialog stays
    // visible.
    if (IndexResultatG < 0)
        return;
    AfficheResultatMagneto();
    if (CacheDialogue)
        CacheDialogue();
}

void OngletEvenements::AfficheResultatMagneto()
{
    if (IndexResultatG < 0 || IndexResultatG >= ListeRes->count())
        return;
    // Done before opening, so the current result and the event's second are already set when
    // OuvreResultat runs.
    AfficheVignetteResultat();
    QListWidgetItem* item = ListeRes->item(IndexResultatG);
    ChoixOuverture choix; // one pane, the first hour, minute and second reset, playback
    // The tick marks a line whose recording did open; a failed opening leaves the box as it was.
    if (OuvreResultat(Cp1252(item->text()), choix))
        item->setCheckState(Qt::Checked);
}

// The last argument limits printing to the selection; BoutonImpToutClick passes false for the
// whole list.
void OngletEvenements::BoutonImpSelClick()
{
    ImprimeListe(window(), ListeRes, "Recherche d'alarmes", true);
}

void OngletEvenements::BoutonImpToutClick()
{
    ImprimeListe(window(), ListeRes, "Recherche d'alarmes", false);
}
