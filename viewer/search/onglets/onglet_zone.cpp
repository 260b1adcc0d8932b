/*
 * Searches one camera's recordings for motion inside a rectangle drawn on its picture, then lists
 * and plots the results. Choosing a camera loads its reference picture in ImageZone; dragging
 * there stores two corners in ZoneRecherche, in picture pixels, and shows RectangleZone, whose
 * visibility tells the search that a zone exists. BoutonOKZoneClick queries over a connection and
 * fills ListeResZone and Series1. A double click stores its row in IndexResultatZone, which
 * AfficheResultatMagneto then opens. While the tab is shown, pictures from playback can also
 * replace the one in ImageZone.
 */
#include "viewer/search/onglets/onglet_zone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QValueAxis>

#include "controls/places.h"
#include "controls/qjv_bouton.h"
#include "platform/boite_message.h"
#include "platform/texte_formate.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/onglets/controles_onglet.h"
#include "viewer/search/onglets/image_analyse.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/search/onglets/points_dialogue.h"
#include "viewer/search/onglets/vue_courbes.h"
#include "viewer/base/impression.h"

namespace {

using zr8::Place;

QLineSeries* Serie(QChart& chart, const char* nom)
{
    auto* s = new QLineSeries;
    s->setObjectName(nom);
    s->setName("C1");
    s->setColor(Qt::red);
    // The chart takes ownership of the series, which is why it is created without a parent.
    chart.addSeries(s);
    return s;
}

} // namespace

OngletZone::OngletZone(QWidget* parent) : QWidget(parent)
{
    setObjectName("PageZone");
    Construit();
    Connecte();
}

OngletZone::~OngletZone()
{
    // The callback set in showEvent holds a plain pointer to ImageZone, and hideEvent leaves it in
    // place. It has to be removed here, before the child widgets are destroyed.
    BrancheImageRecherche({});
}

void OngletZone::Construit()
{
    auto* criteres = Place<QGroupBox>(this, "GroupeCriteresZone", {8, 8, 336, 402});
    criteres->setTitle(QString::fromUtf8("Critères de recherche "));
    LibelleOnglet(criteres, "LabelCameraZone", "Caméra", {8, 20, 60, 20});
    ListeCameraZone = Place<QComboBox>(criteres, "ListeCameraZone", {70, 18, 258, 24});
    LibelleOnglet(criteres, "LabelDuZone", "Du", {8, 50, 24, 20});
    DateDebZone = DateOnglet(criteres, "DateDebZone", {36, 48, 120, 24});
    LibelleOnglet(criteres, "LabelAuZone", "Au", {170, 50, 24, 20});
    DateFinZone = DateOnglet(criteres, "DateFinZone", {198, 48, 130, 24});
    ImageZone = Place<ImageAnalyse>(criteres, "ImageZone", {8, 80, 320, 240});
    // A sibling of ImageZone in the same group box, so both use the same coordinates. It starts
    // hidden and without size: no zone is drawn yet.
    RectangleZone = Place<CadreZone>(criteres, "RectangleZone", {8, 80, 0, 0});
    RectangleZone->hide();
    Label33 = LibelleOnglet(criteres, "Label33", "Dessinez une zone de recherche", {8, 324, 320, 20});
    FlagDetailSeconde = Place<QCheckBox>(criteres, "FlagDetailSeconde", {8, 346, 320, 22});
    FlagDetailSeconde->setText(QString::fromUtf8("Détailler les résultats à la seconde"));
    BoutonOKZone = BoutonOnglet(criteres, "BoutonOKZone", "Lancer la recherche", {8, 370, 320, 28});
    auto* resultats = Place<QGroupBox>(this, "GroupeResultatsZone", {352, 8, 624, HauteurGroupe});
    resultats->setTitle(QString::fromUtf8("Résultats "));
    ListeResZone = Place<QListWidget>(resultats, "ListeResZone", {8, 20, 480, 200});
    ImageEvtZone = Place<QLabel>(resultats, "ImageEvtZone", {496, 20, 120, 90});
    ImageEvtZone->setScaledContents(true);
    ImageEvtZone->hide();
    // Takes the same rectangle as ImageEvtZone, which starts hidden, so this text is what shows
    // before the first thumbnail.
    LabelPasImageZone = LibelleOnglet(resultats, "LabelPasImageZone", "Pas de vignette", {496, 20, 120, 90});
    LabelPasImageZone->setAlignment(Qt::AlignCenter);
    BoutonTous = BoutonOnglet(resultats, "BoutonTous", "Tous", {496, 120, 56, 26});
    BoutonAucun = BoutonOnglet(resultats, "BoutonAucun", "Aucun", {560, 120, 56, 26});
    BoutonImpSelZone = BoutonOnglet(resultats, "BoutonImpSelZone", "Imprimer sélection", {8, 226, 150, 28});
    BoutonImpToutZone = BoutonOnglet(resultats, "BoutonImpToutZone", "Imprimer tout", {164, 226, 110, 28});
    BoutonExportZone = BoutonOnglet(resultats, "BoutonExportZone", "Exporter la sélection", {280, 226, 160, 28});
    // The film export's progress, on two lines beside the buttons.
    LabelExportZone = LibelleOnglet(resultats, "LabelExportZone", "", {446, 224, 170, 34});
    LabelExportZone->setWordWrap(true);
    LabelExportZone->hide();
    CourbesZone = Place<VueCourbes>(resultats, "CourbesZone", {8, 260, 608, HauteurGroupe - 268});
    QChart* chart = CourbesZone->chart();
    chart->legend()->hide();
    Series1 = Serie(*chart, "Series1");
    Series2 = Serie(*chart, "Series2");
    auto* y = new QValueAxis;
    y->setTitleText(QString::fromUtf8("densité de mouvement"));
    // The axis has to belong to the chart, as the two series already do, before they can be
    // attached to it.
    chart->addAxis(y, Qt::AlignLeft);
    Series1->attachAxis(y);
    Series2->attachAxis(y);
    // Gives the empty chart its axes, with no points and a maximum of 1, before any search.
    PoseAxes(*chart, {}, 1);
}

void OngletZone::Connecte()
{
    connect(ListeCameraZone, &QComboBox::currentIndexChanged, this, [this] { ChoisitCameraZone(); });
    connect(ListeResZone, &QListWidget::itemClicked, this, [this] { ListeResZoneClick(); });
    connect(ListeResZone, &QListWidget::itemDoubleClicked, this, [this] { ListeResZoneDblClick(); });
    connect(FlagDetailSeconde, &QCheckBox::clicked, this, [this] { FlagDetailSecondeClick(); });
    BoutonOKZone->OnClick = [this](QObject*) { BoutonOKZoneClick(); };
    BoutonTous->OnClick = [this](QObject*) { CocheTout(true); };
    BoutonAucun->OnClick = [this](QObject*) { CocheTout(false); };
    BoutonImpSelZone->OnClick = [this](QObject*) {
        ImprimeListe(window(), ListeResZone, "Analyse de mouvements", true);
    };
    BoutonImpToutZone->OnClick = [this](QObject*) {
        ImprimeListe(window(), ListeResZone, "Analyse de mouvements", false);
    };
    BoutonExportZone->OnClick = [this](QObject*) {
        // Calling an empty std::function throws, so the button does nothing until ExporteFilm is
        // set.
        if (ExporteFilm)
            ExporteFilm();
    };
    ImageZone->OnMouseDown = [this](QPoint p) { ImageZoneMouseDown(p); };
    ImageZone->OnMouseMove = [this](QPoint p) { ImageZoneMouseMove(p); };
    ImageZone->OnMouseUp = [this](QPoint p) { ImageZoneMouseUp(p); };
    RectangleZone->OnMouseUp = [this] { EffaceRectangleZone(); };
}

void OngletZone::RemplitCameras(const std::vector<std::string>& libelles)
{
    // A combo box selects the first item added to it, which would run ChoisitCameraZone during the
    // filling. With the signals blocked and the index put back to -1, no camera is chosen until
    // the user picks one.
    const QSignalBlocker bloque(ListeCameraZone);
    ListeCameraZone->clear();
    for (const std::string& l : libelles)
        ListeCameraZone->addItem(Texte(l));
    ListeCameraZone->setCurrentIndex(-1);
}

void OngletZone::ChoisitCameraZone()
{
    // Done before the index is tested, so the displayed result is withdrawn even when no camera is
    // selected.
    ResultatAffiche().Affiche = false;
    if (ListeCameraZone->currentIndex() < 0)
        return;
    const int camera = ChoisitCameraPoints(Cp1252(ListeCameraZone->currentText()));
    if (camera < 0)
        return;
    // Without a reference picture, ImageZone keeps the one it had.
    if (const auto image = ImageReferenceCamera(camera))
        ImageZone->RemetImage(*image);
}

void OngletZone::BoutonOKZoneClick()
{
    // The visible frame stands for the zone: the corners in ZoneRecherche survive
    // EffaceRectangleZone, so they cannot tell whether a zone is still wanted.
    if (RectangleZone->isHidden()) {
        zr8::Boite("Dessinez une zone de recherche", TitreBoitesRecherche, zr8::BoiteOk);
        return;
    }
    QuestionEffaceRecherche(*ListeResZone);
    const int voie = VoieCamera(ResultatAffiche().Ligne.Camera);
    if (voie < 0)
        return;
    Series1->clear();
    Series1->setName(Texte(ResultatAffiche().Ligne.Camera));
    const Sablier sablier;
    ConnexionControle c(ReglagesControleVisualisateur());
    if (!OuvreConnexionPoints(c, ListeCameraZone->currentIndex()))
        return;
    const ResultatZone r = RechercheZoneOnglet(c, SourceVoie(voie), JourDe(*DateDebZone), JourDe(*DateFinZone), Zone(),
                                               FlagDetailSeconde->isChecked());
    // Closed as soon as the results are in memory; what follows only fills the widgets.
    c.Ferme();
    AjoutePoints(*Series1, r.Points);
    // Starting at 1 keeps the vertical scale from being zero when there are no points or all are
    // 0. Values 3, 17 and 5 give 17.
    int64_t max = 1;
    for (const PointCourbe& p : r.Points)
        max = std::max(max, p.Valeur);
    PoseAxes(*CourbesZone->chart(), r.Points, max);
    for (const std::string& ligne : r.Lignes) {
        auto* item = new QListWidgetItem(Texte(ligne), ListeResZone);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state, so each line starts explicitly
        // unticked. CocheTout and a successful opening change it later.
        item->setCheckState(Qt::Unchecked);
    }
}

ZonePoints OngletZone::Zone() const
{
    const QSize image = ImageZone->Image().size();
    if (ImageZone->width() <= 0 || ImageZone->height() <= 0)
        return {};
    // The corners are already in picture pixels, so the widget's size is tested above but plays no
    // part in the result.
    return ZoneEntre(ZoneRecherche.x1, ZoneRecherche.y1, ZoneRecherche.x2, ZoneRecherche.y2, image.width(),
                     image.height());
}

void OngletZone::ImageZoneMouseDown(QPoint p)
{
    const QSize image = ImageZone->Image().size();
    ZoneRecherche.Dessin = 1;
    // Converts from widget to picture pixels, so the zone does not depend on the display size.
    // With a 640 x 480 picture in the 320 x 240 widget, a press at (100, 60) stores (200, 120).
    // The max() avoids a division by zero.
    ZoneRecherche.x1 = p.x() * image.width() / std::max(1, ImageZone->width());
    ZoneRecherche.y1 = p.y() * image.height() / std::max(1, ImageZone->height());
}

void OngletZone::ImageZoneMouseMove(QPoint p)
{
    // Moves count only between a press and its release; others would shift the second corner of a
    // finished zone.
    if (!ZoneRecherche.Dessin)
        return;
    const QSize image = ImageZone->Image().size();
    ZoneRecherche.x2 = p.x() * image.width() / std::max(1, ImageZone->width());
    ZoneRecherche.y2 = p.y() * image.height() / std::max(1, ImageZone->height());
    PlaceRectangleZone();
}

void OngletZone::ImageZoneMouseUp(QPoint)
{
    ZoneRecherche.Dessin = 0;
}

// The red frame over ImageZone, from the sorted corners.
void OngletZone::PlaceRectangleZone()
{
    const QSize image = ImageZone->Image().size();
    // The picture's width and height are divisors below, so an empty picture stops here.
    if (image.isEmpty())
        return;
    const ZonePoints z = Zone();
    const int64_t w = ImageZone->width(), h = ImageZone->height();
    // The reverse of the mouse conversion, plus ImageZone's own position in the group box. With a
    // 640 x 480 picture, a zone from (200, 120) to (400, 360) gives a frame at 100 + 8 = 108 and
    // 60 + 80 = 140, sized 100 x 120. The products are computed in 64 bits.
    RectangleZone->setGeometry(static_cast<int>(w * z.x1 / image.width()) + ImageZone->x(),
                               static_cast<int>(h * z.y1 / image.height()) + ImageZone->y(),
                               static_cast<int>((z.x2 - z.x1) * w / image.width()),
                               static_cast<int>((z.y2 - z.y1) * h / image.height()));
    RectangleZone->show();
    RectangleZone->raise();
}

void OngletZone::EffaceRectangleZone()
{
    // Releasing the mouse on the frame leads here. Hiding it is enough to make BoutonOKZoneClick
    // ask for a new zone.
    RectangleZone->hide();
}

void OngletZone::FlagDetailSecondeClick()
{
    // Film export is unavailable while detail to the second is ticked. This follows the box at
    // once, whatever lines are already listed.
    BoutonExportZone->setEnabled(!FlagDetailSeconde->isChecked());
}

void OngletZone::CocheTout(bool coche)
{
    // Changes the ticks only; the selected rows stay as they are.
    for (int i = 0; i < ListeResZone->count(); ++i)
        ListeResZone->item(i)->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
}

void OngletZone::ListeResZoneClick()
{
    QListWidgetItem* item = ListeResZone->currentItem();
    if (!item)
        return;
    if (const auto ligne = AnalyseLigneResultat(Cp1252(item->text())))
        MontreVignetteZone(*ligne, *ImageEvtZone, *LabelPasImageZone);
}

void OngletZone::ListeResZoneDblClick()
{
    // Stored first because AfficheResultatMagneto takes no argument and reads the row from this
    // member.
    IndexResultatZone = ListeResZone->currentRow();
    if (IndexResultatZone < 0)
        return;
    AfficheResultatMagneto();
    // The dialog is hidden even if the line could not be opened.
    if (CacheDialogue)
        CacheDialogue();
}

void OngletZone::AfficheResultatMagneto()
{
    // The index can be -1 before any double click, or too large once the list has been cleared or
    // refilled.
    if (IndexResultatZone < 0 || IndexResultatZone >= ListeResZone->count())
        return;
    QListWidgetItem* item = ListeResZone->item(IndexResultatZone);
    auto ligne = AnalyseLigneResultat(Cp1252(item->text()));
    if (!ligne)
        return;
    // Shown before Heure is changed, so the thumbnail matches the time written in the list.
    MontreVignetteZone(*ligne, *ImageEvtZone, *LabelPasImageZone);
    const MomentZone m = OuvertureZone(NombreA(ligne->Heure, 3, 2), NombreA(ligne->Heure, 6, 2));
    // Only the minute and second come from OuvertureZone; the hour stays that of the line. The
    // two-digit fields keep the minute at position 3 and the second at position 6, where NombreA
    // reads them.
    ligne->Heure = zr8::formatText("%02d:%02d:%02d", NombreA(ligne->Heure, 0, 2), m.Minute, m.Seconde);
    ChoixOuverture choix; // one pane, the first hour, minute and second reset, playback
    // The second is taken from the line, so the Heure rewritten above is what sets the starting
    // point.
    choix.SourceSeconde = ChoixOuverture::Seconde::Ligne;
    if (OuvreLigne(*ligne, choix))
        item->setCheckState(Qt::Checked);
}

// While the tab shows in playback, the pane's next picture comes to ImageZone.
void OngletZone::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    BrancheImageRecherche([image = ImageZone](const QImage& i) {
        // The queued call runs in ImageZone's thread whichever thread delivers the picture, and Qt
        // drops it if ImageZone is destroyed meanwhile. The lambda holds its own QImage, so the
        // sender's may go away.
        QMetaObject::invokeMethod(image, [image, i] { image->RemetImage(i); }, Qt::QueuedConnection);
    });
    // Raised after the callback is in place, so the flag never announces a visible tab that has no
    // receiver.
    EtatAnalyse().RechercheDetectionVisible = 1;
}

void OngletZone::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // Only the flag is lowered; the callback stays until the destructor removes it.
    EtatAnalyse().RechercheDetectionVisible = 0;
}
