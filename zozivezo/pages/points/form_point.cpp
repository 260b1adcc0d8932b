/*
 * Runs a point's page around table_, which answers whatever depends on the kind of point.
 * Construction has two steps: the constructor builds the controls, then the derived constructor
 * calls Termine to bind the label and run FormCreate. Afterwards the label goes through its
 * binding and the cameras through cameras_, while VerifiePoint and ButtonSelectClick question the
 * table.
 */
#include "zozivezo/pages/points/form_point.h"

#include <QGridLayout>

#include "controls/places.h"
#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/skin/applique_skin.h"
#include "libs/store/langue.h"

using namespace zr8;

namespace {

using P = ParametresPointEvenement;

// The record is viewed in place as the type common to the kinds of point, so each table's records
// must begin with that layout.
const P& point(const uint8_t* enregistrement) { return *reinterpret_cast<const P*>(enregistrement); }
P& point(uint8_t* enregistrement) { return *reinterpret_cast<P*>(enregistrement); }

using zr8::Nomme;

} // namespace

FichePointCameras::FichePointCameras(ClasseFiche classe, QWidget* proprietaire, TablePoints table, const char* titre,
                                     const char* notaBene)
    : FicheCameras(classe, proprietaire), table_(std::move(table))
{
    LabelForm->setText(QString::fromUtf8(titre));
    setWindowTitle(LabelForm->text());
    // Read from table_, since the parameter has been moved from by now.
    Source = table_.source;
    construitControles(notaBene);
    construitBoutons();
}

void FichePointCameras::construitControles(const char* notaBene)
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    auto* champs = new QGridLayout;
    champs_ = champs;
    LabelLibelle = Nomme(new QLabel(QString::fromUtf8("Libellé"), contenu), "LabelLibelle");
    EditLibelle = Nomme(new QLineEdit(contenu), "EditLibelle");
    EditLibelle->setMaxLength(20);
    // Row 0 stays empty for a derived page's own control, such as the code of TFormAcces.
    champs->addWidget(LabelLibelle, 1, 0);
    champs->addWidget(EditLibelle, 1, 1);
    champs->setColumnStretch(2, 1);
    PlaceCameras(contenu, "Caméras");
    LabelNotaBene = Nomme(new QLabel(QString::fromUtf8(notaBene), contenu), "LabelNotaBene");
    // The first character is read directly, so the note may be empty but not null.
    LabelNotaBene->setVisible(*notaBene != '\0');
    DisposeCameras(contenu, champs, LabelNotaBene);
}

void FichePointCameras::construitBoutons()
{
    PlaceBoutonsCameras([this] { ButtonSelectClick(); }, [this] { ButtonSupprClick(); });
}

void FichePointCameras::Termine()
{
    // The text is compared exactly, so a change of case alone counts as a modification, although
    // the duplicate check ignores case.
    LiaisonControle libelle{{champLie(P::ChampLibelle), Comparaison::Exacte, Chargement::TelQuel, 20},
                            adapte(EditLibelle)};
    libelle.libelle = true;
    Liaisons.ajoute(libelle);
    FormCreate(PanelCams);
    CopieStyleBouton(ButtonOk, ButtonSelect);
    CopieStyleBouton(ButtonOk, ButtonSuppr);
}

void FichePointCameras::ChargePage(const uint8_t* enregistrement)
{
    cameras_->PrepareGrilleCameras();
    cameras_->Charge(point(enregistrement).ListeCameras());
}

bool FichePointCameras::PageModifiee(const uint8_t* enregistrement) const
{
    return cameras_->Modifiee(point(enregistrement).ListeCameras());
}

void FichePointCameras::EcritPage(uint8_t* enregistrement) { cameras_->Ecrit(point(enregistrement).ListeCameras()); }

bool FichePointCameras::VerifiePoint()
{
    // Trimming comes first, so a label made only of spaces is refused as empty.
    EditLibelle->setText(EditLibelle->text().trimmed());
    // CodeSaisi is empty unless the derived page supplies a code. The check stops at the first
    // clash, so at most one of the two duplicate lines below is added.
    const ControlePoint c = table_.verifie(IndexDonnees, depuisQString(EditLibelle->text()), CodeSaisi());
    if (!c.Refuse())
        return true;
    std::string lignes;
    if (c.LibelleVide)
        lignes += depuisQString(LabelLibelle->text()) + "\r\n";
    if (c.Doublon == DoublonPoint::Libelle)
        lignes += Message(48, ansi("Libellé déjà utilisé")) + "\r\n";
    if (c.Doublon == DoublonPoint::Code)
        lignes += ansi("Code déjà utilisé") + "\r\n";
    // An empty label can also be a duplicate, if another point has an empty one; both lines then
    // appear under message 46.
    const bool doublon = c.Doublon != DoublonPoint::Aucun;
    DemandeMessage d;
    d.numeroMessage = doublon ? 46 : 39;
    d.texte = (doublon ? Message(46, ansi("Saisie refusée")) : Message(39, "Champs obligatoires manquants")) +
              " :\r\n\r\n" + lignes;
    d.titre = Message(18, "Erreur");
    d.style = BoiteOk;
    messageService().affiche(d);
    return false;
}

void FichePointCameras::ButtonSelectClick()
{
    OptionsAjoutCameras o;
    o.refusParCameraPuisSuivante = true;
    o.maxParCamera = MaxPointsParCamera;
    o.texteParCamera = table_.texteParCamera;
    // This page's own point is left out of the count: a camera on 9 others may still be added here
    // as its tenth, one already on 10 others may not.
    o.compteAutres = [this](int32_t id, int plafond) { return table_.compteAvecCamera(IndexDonnees, id, plafond); };
    cameras_->AjouteCameras(o);
}
