/*
 * Draws where a camera's picture moved over a period of days, as a grid of grey squares. Choosing
 * a camera goes through ChoisitCameraPoints and may load its reference picture; the search button
 * then reads the camera from the shared ResultatAffiche, so a camera has to be chosen first. The
 * search fills Carte over a connection, derives a scale from it, turns it into grey levels and
 * paints them on the squares, which are found again by their object names.
 */
#include "viewer/search/onglets/onglet_activite.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include "controls/places.h"
#include "controls/qjv_bouton.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/onglets/image_analyse.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/search/onglets/points_dialogue.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/panes/table_cameras.h"
#include "platform/clock.h"

namespace {

// The squares cover 16 x 20 = 320 by 16 x 15 = 240 pixels, the same size as the ImageActivite
// control.
constexpr QPoint OrigineCarte{58, 240};
constexpr QSize TailleCarre{20, 15};

using zr8::Place;

void Gris(QFrame& carre, int niveau)
{
    // A single arg() call replaces every %1, so background and border take the same grey. The
    // level has to stay within 0 to 255, the range of an rgb() component.
    carre.setStyleSheet(QString("background: rgb(%1,%1,%1); border: 1px solid rgb(%1,%1,%1);").arg(niveau));
}

// The picture shows in the dialog only when playback goes through the video panel.
bool LectureParPanneau(int camera)
{
    // The camera number indexes the table directly, so the caller must rule out negative values
    // first. When ModeDirectX is set, a camera whose CodecEnregistre is not 2 still passes if
    // DirectXH264Seul is 0.
    return Visu().Mots.ModeDirectX != 0 &&
           (TableCameras[static_cast<std::size_t>(camera)].CodecEnregistre == 2 || Lecteur().DirectXH264Seul == 0);
}

} // namespace

OngletActivite::OngletActivite(QWidget* parent) : QWidget(parent)
{
    setObjectName("PageActivite");
    // Construction comes before the connections because it creates the controls they need, and
    // because the slider's initial setValue must not call a slot yet.
    Construit();
    connect(ListeCameraActivite, &QComboBox::currentIndexChanged, this, [this] { ChoisitCameraActivite(); });
    connect(PotarActivite, &QSlider::valueChanged, this, [this] { PotarActiviteChange(); });
    BoutonOKActivite->OnClick = [this](QObject*) { BoutonOKActiviteClick(); };
}

void OngletActivite::Construit()
{
    auto* criteres = Place<QGroupBox>(this, "GroupeCriteresActivite", {8, 8, 336, HauteurGroupe});
    criteres->setTitle(QString::fromUtf8("Critères de recherche "));
    Place<QLabel>(criteres, "LabelCameraActivite", {8, 20, 60, 20})->setText(QString::fromUtf8("Caméra"));
    ListeCameraActivite = Place<QComboBox>(criteres, "ListeCameraActivite", {70, 18, 258, 24});
    Place<QLabel>(criteres, "LabelDuActivite", {8, 50, 24, 20})->setText("Du");
    Place<QLabel>(criteres, "LabelAuActivite", {170, 50, 24, 20})->setText("Au");
    DateDebActivite = Place<QDateEdit>(criteres, "DateDebActivite", {36, 48, 120, 24});
    DateFinActivite = Place<QDateEdit>(criteres, "DateFinActivite", {198, 48, 130, 24});
    for (QDateEdit* d : {DateDebActivite, DateFinActivite}) {
        d->setDate(QDate::currentDate());
        d->setCalendarPopup(true);
        d->setDisplayFormat("dd/MM/yyyy");
    }
    ImageActivite = Place<ImageAnalyse>(criteres, "ImageActivite", {8, 80, 320, 240});
    FlagEchelleAutomatique = Place<QRadioButton>(criteres, "FlagEchelleAutomatique", {8, 330, 320, 22});
    FlagEchelleAutomatique->setText("Echelle automatique");
    // Both radio buttons share a parent, so Qt keeps them exclusive; the search reads this one
    // only.
    FlagEchelleAutomatique->setChecked(true);
    FlageEchelleManuelle = Place<QRadioButton>(criteres, "FlageEchelleManuelle", {8, 354, 320, 22});
    FlageEchelleManuelle->setText("Echelle manuelle");
    PotarActivite = Place<QSlider>(criteres, "PotarActivite", {8, 380, 260, 30});
    PotarActivite->setOrientation(Qt::Horizontal);
    // The range must precede setValue: a new slider goes from 0 to 99 and would clamp 1000 to 99.
    PotarActivite->setRange(0, 10000);
    PotarActivite->setTickPosition(QSlider::TicksBelow);
    PotarActivite->setTickInterval(1000);
    PotarActivite->setValue(1000);
    LabelPotar = Place<QLabel>(criteres, "LabelPotar", {274, 384, 54, 20});
    // Written by hand, since PotarActiviteChange is not connected yet when the slider gets its
    // first value.
    LabelPotar->setText("1000");
    BoutonOKActivite = Place<TQJBouton>(criteres, "BoutonOKActivite", {8, 420, 320, 28});
    BoutonOKActivite->SetCaption("Lancer la recherche");
    auto* resultats = Place<QGroupBox>(this, "GroupeResultatsActivite", {352, 8, 624, HauteurGroupe});
    resultats->setTitle(QString::fromUtf8("Résultats "));
    resultats_ = resultats;
    for (int ligne = 0; ligne < CotesCarte; ++ligne)
        for (int colonne = 0; colonne < CotesCarte; ++colonne) {
            // Names run row by row from 1: row 2, column 3 gives 2 x 16 + 3 + 1, so "Shape36",
            // placed at x = 58 + 3 x 20 = 118 and y = 240 + 2 x 15 = 270. Carre rebuilds the same
            // name, so both formulas must change together.
            const QByteArray nom = "Shape" + QByteArray::number(ligne * CotesCarte + colonne + 1);
            auto* carre = Place<QFrame>(resultats, nom.constData(),
                                       {OrigineCarte + QPoint(colonne * TailleCarre.width(), ligne * TailleCarre.height()),
                                        TailleCarre});
            Gris(*carre, 0);
        }
}

void OngletActivite::RemplitCameras(const std::vector<std::string>& libelles)
{
    // Without the blocker, the first addItem would select row 0 and run ChoisitCameraActivite for
    // a camera nobody chose.
    const QSignalBlocker bloque(ListeCameraActivite);
    ListeCameraActivite->clear();
    for (const std::string& l : libelles)
        ListeCameraActivite->addItem(Texte(l));
    ListeCameraActivite->setCurrentIndex(-1);
}

QFrame* OngletActivite::Carre(int ligne, int colonne) const
{
    return resultats_->findChild<QFrame*>(QString("Shape%1").arg(ligne * CotesCarte + colonne + 1),
                                          Qt::FindDirectChildrenOnly);
}

void OngletActivite::ChoisitCameraActivite()
{
    // Cleared before any test, so the shared result stops being marked as displayed even when the
    // selection is empty or unknown.
    ResultatAffiche().Affiche = false;
    if (ListeCameraActivite->currentIndex() < 0)
        return;
    const int camera = ChoisitCameraPoints(Cp1252(ListeCameraActivite->currentText()));
    if (camera < 0)
        return;
    // Without the video panel no reference picture is fetched: the method holds the interface
    // thread for one second and leaves ImageActivite as it was.
    if (!LectureParPanneau(camera)) {
        zr8::clock().sleepMs(1000);
        return;
    }
    if (const auto image = ImageReferenceCamera(camera))
        ImageActivite->RemetImage(*image);
}

void OngletActivite::BoutonOKActiviteClick()
{
    const int voie = VoieCamera(ResultatAffiche().Ligne.Camera);
    if (voie < 0)
        return;
    const Sablier sablier;
    // Emptied before connecting, so a failed connection leaves zeros in Carte and not the counts
    // of an earlier search.
    Carte.fill(0);
    ConnexionControle c(ReglagesControleVisualisateur());
    if (!OuvreConnexionPoints(c, ListeCameraActivite->currentIndex()))
        return;
    Carte = CarteMinutes(c, SourceVoie(voie), JourDe(*DateDebActivite), JourDe(*DateFinActivite));
    // The connection is needed only to read the counts; scale and levels are computed from Carte
    // in memory.
    c.Ferme();
    const int32_t echelle = EchelleCarte(Carte, FlagEchelleAutomatique->isChecked(), PotarActivite->value());
    if (const auto niveaux = NiveauxCarte(Carte, echelle))
        Peint(*niveaux);
}

void OngletActivite::Peint(const std::array<int, CotesCarte * CotesCarte>& niveaux)
{
    // The levels are stored column by column while the squares are named row by row: row 2, column
    // 3 reads niveaux[3 x 16 + 2], index 50, and paints "Shape36". Swapping the two indexes would
    // mirror the map across its diagonal.
    for (int colonne = 0; colonne < CotesCarte; ++colonne)
        for (int ligne = 0; ligne < CotesCarte; ++ligne)
            if (QFrame* carre = Carre(ligne, colonne))
                Gris(*carre, niveaux[static_cast<std::size_t>(colonne * CotesCarte + ligne)]);
}

void OngletActivite::PotarActiviteChange()
{
    // Moving the slider changes only this label; the new value reaches the map at the next search,
    // and as the scale only in manual mode.
    LabelPotar->setText(QString::number(PotarActivite->value()));
}
