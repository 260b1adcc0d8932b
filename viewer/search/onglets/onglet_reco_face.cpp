/*
 * Lets the user search face readings by person, then look at or play a result. Construit fills the
 * members that the constructor connects just after, so it has to run first. The radio buttons
 * matter only when a search starts: FiltreRecoFace turns them into one text for LanceLectures.
 * Showing and opening go to the shared functions with GenreLecture::Visage.
 */
#include "viewer/search/onglets/onglet_reco_face.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "controls/qjv_bouton.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/onglets/controles_onglet.h"

namespace {

constexpr int LongueurPersonne = 20;
constexpr std::size_t LongueurFiltre = 80;

} // namespace

OngletRecoFace::OngletRecoFace(QWidget* parent) : QWidget(parent)
{
    setObjectName("PageRecoFace");
    Construit();
    BoutonOKRecoFace->OnClick = [this](QObject*) { BoutonOKRecoFaceClick(); };
    connect(ListeRecoFace, &QListWidget::itemClicked, this, [this] { ListeRecoFaceClick(); });
    connect(ListeRecoFace, &QListWidget::itemDoubleClicked, this, [this] { ListeRecoFaceDblClick(); });
}

void OngletRecoFace::Construit()
{
    FlagRecoFacePersonne = RadioOnglet(this, "FlagRecoFacePersonne", "Personne recherchée ", {8, 6, 250, 22});
    PersonneRecoFace = new QLineEdit(this);
    PersonneRecoFace->setObjectName("PersonneRecoFace");
    PersonneRecoFace->setGeometry(28, 30, 230, 26);
    PersonneRecoFace->setMaxLength(LongueurPersonne);
    FlagRecoFaceTous = RadioOnglet(this, "FlagRecoFaceTous", "Tout le monde", {8, 60, 250, 22});
    FlagRecoFaceTous->setChecked(true);
    FlagRecoFaceInconnu = RadioOnglet(this, "FlagRecoFaceInconnu", "Inconnus uniquement", {8, 84, 250, 22});
    controles_ = ConstruitLectures(*this, "RecoFace", 500);
    ListeCameraRecoFace = controles_.Cameras;
    DateDebRecoFace = controles_.Debut;
    DateFinRecoFace = controles_.Fin;
    ListeRecoFace = controles_.Liste;
    BoutonOKRecoFace = controles_.BoutonOK;
    LabelRechercheRecoFace = controles_.Recherche;
    LabelPasImageRecoFace = controles_.PasImage;
    ImageEvtRecoFace = controles_.Image;
}

void OngletRecoFace::RemplitCameras(const std::vector<std::string>& libelles)
{
    RemplitListe(*ListeCameraRecoFace, libelles);
}

// The checked button decides: the typed name, the fixed word "Inconnu", or an empty filter for
// everybody. A name left blank therefore gives the same filter as "Tout le monde".
std::string OngletRecoFace::FiltreRecoFace() const
{
    if (FlagRecoFacePersonne->isChecked())
        return Cp1252(PersonneRecoFace->text()).substr(0, LongueurFiltre);
    if (FlagRecoFaceInconnu->isChecked())
        return "Inconnu";
    return {};
}

void OngletRecoFace::BoutonOKRecoFaceClick()
{
    LanceLectures(controles_, GenreLecture::Visage, FiltreRecoFace());
}

void OngletRecoFace::ListeRecoFaceClick()
{
    // currentRow() is -1 when no row is current, and nothing is shown then.
    AfficheVignetteLecture(controles_, GenreLecture::Visage, ListeRecoFace->currentRow());
}

void OngletRecoFace::ListeRecoFaceDblClick()
{
    DoubleClicLecture(controles_, GenreLecture::Visage, IndexResultatRecoFace, CacheDialogue);
}

void OngletRecoFace::AfficheResultatMagneto()
{
    // Reopens the row stored by the last double click; at -1, its starting value, OuvreLecture
    // finds no line and returns.
    OuvreLecture(controles_, GenreLecture::Visage, IndexResultatRecoFace);
}
