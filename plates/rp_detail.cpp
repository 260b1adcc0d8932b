/*
 * Edits one plate in a dialog and writes it to the file on OK. The controls are filled from the
 * session's PlaqueCourante, or with a proposed number when adding; on OK they are checked, copied
 * back into PlaqueCourante and given to EnregistrePlaque. The camera list box is the working copy
 * of the cameras: its lines are turned back into ids whenever they are needed. The caller sets
 * ModeModification and Origine before opening the dialog and reads PlaqueEnregistree after it
 * closes.
 */
#include "plates/rp_detail.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>

#include "controls/qjv_bouton.h"
#include "controls/shell/saisies_cp1252.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "plates/apparence_plaques.h"
#include "plates/cameras_plaque.h"
#include "plates/edition_plaque.h"
#include "plates/rp_lst_cameras.h"
#include "libs/store/fichier_plaques.h"
#include "libs/store/tables/tables_parametres.h"

using zr8::ansi;
using zr8::versQString;

// The controls must exist before FormCreate fills them.
TRP_Detail::TRP_Detail(QWidget* parent, SessionPlaques& session) : QDialog(parent), session_(session)
{
    resize(516, 563);
    FondFormulairePlaques(this);
    construitControles();
    FormCreate();
    // Puts the middle of the dialog on that of its parent: with the parent centred at (960, 540),
    // a dialog of 516 by 563 goes to (703, 259).
    if (parent)
        move(parent->geometry().center() - rect().center());
}

void TRP_Detail::construitControles()
{
    Label1 = new QLabel(versQString(ansi("Plaque d'immatriculation")), this);
    Plaque = new QLineEdit(this);
    Plaque->setMaxLength(20);
    MajusculesSaisies(Plaque);
    Label2 = new QLabel(versQString(ansi("Numéro Wiegand")), this);
    Numero = new QLineEdit(this);
    Numero->setMaxLength(20);
    Boutonemettre = BoutonPlaques(this, "Emettre");
    GroupBox1 = new QGroupBox(versQString(ansi("Liste des caméras")), this);
    ListeCam = new QListWidget(GroupBox1);
    PrepareListePlaques(ListeCam);
    (new QVBoxLayout(GroupBox1))->addWidget(ListeCam);

    auto* saisie = new QGridLayout;
    saisie->setContentsMargins(16, 16, 16, 8);
    saisie->addWidget(Label1, 0, 0);
    saisie->addWidget(Plaque, 0, 1);
    saisie->addWidget(Label2, 1, 0);
    saisie->addWidget(Numero, 1, 1);
    saisie->addWidget(Boutonemettre, 1, 2);
    saisie->addWidget(GroupBox1, 2, 0, 1, 3);

    QWidget* barre = BarreBoutonsPlaques(this, 50);
    auto* rangee = new QHBoxLayout(barre);
    BoutonAjout = BoutonPlaques(barre, "Aj. Cam");
    BoutonSuppr = BoutonPlaques(barre, "Sup. Cam");
    BoutonOK = BoutonPlaques(barre, "OK");
    BoutonAnnuler = BoutonPlaques(barre, "Annuler");
    for (QWidget* w : {BoutonAjout, BoutonSuppr})
        rangee->addWidget(w);
    rangee->addStretch();
    for (QWidget* w : {BoutonOK, BoutonAnnuler})
        rangee->addWidget(w);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addLayout(saisie);
    colonne->addWidget(barre);

    BoutonOK->OnClick = [this](QObject*) { BoutonOKClick(); };
    BoutonAnnuler->OnClick = [this](QObject*) { BoutonAnnulerClick(); };
    BoutonAjout->OnClick = [this](QObject*) { BoutonAjoutClick(); };
    BoutonSuppr->OnClick = [this](QObject*) { BoutonSupprClick(); };
    Boutonemettre->OnClick = [this](QObject*) { BoutonemettreClick(); };
}

// Modify mode shows the record the main window put in PlaqueCourante; add mode starts from a blank
// one.
void TRP_Detail::FormCreate()
{
    ListeCam->clear();
    ParametresPlaque& p = session_.PlaqueCourante;
    if (session_.ModeModification) {
        setWindowTitle(versQString(ansi("Modification d'une plaque")));
        Plaque->setText(versQString(p.Plaque().substr(0, 20)));
        Numero->setText(QString::number(p.NumeroWiegand()));
        const std::vector<ParametresCamera> cameras = LitCamerasPlaque(session_.RepDonnees);
        const auto liste = p.ListeCameras();
        // An id that matches no record of the camera file gets no line.
        for (std::size_t i = 0; i < liste.nbEntrees(); ++i)
            if (const auto camera = ChercheCameraPlaque(cameras, liste.entier(i)))
                ListeCam->addItem(versQString(LigneCamera(*camera)));
        return;
    }
    setWindowTitle(versQString(ansi("Ajout d'une plaque")));
    // `p` refers to the session's record, so this clears what the last edited plate left there,
    // its cameras included.
    p = ParametresPlaque{};
    // An unreadable file counts as one without records, which gives id 1. The id is provisional:
    // EnregistrePlaque replaces it if another record has taken it by the time of writing.
    const std::vector<ParametresPlaque> plaques = LitFichierPlaques(session_.RepDonnees).value_or(std::vector<ParametresPlaque>{});
    ProchainNumeroWiegand(plaques);
    ProchainIdPlaque(plaques);
}

void TRP_Detail::ProchainNumeroWiegand(const std::vector<ParametresPlaque>& plaques)
{
    Numero->setText(QString::number(ProchainNumeroWiegandPlaques(plaques)));
}

void TRP_Detail::ProchainIdPlaque(const std::vector<ParametresPlaque>& plaques)
{
    // The leading :: is needed: without it the name would mean this method, which hides the free
    // function.
    session_.PlaqueCourante.FixeId(::ProchainIdPlaque(plaques));
}

// Reads the ids back from the text of the lines, in list order, so a line must keep the form
// LigneCamera gives it.
std::vector<int32_t> TRP_Detail::IdsCameras() const
{
    std::vector<int32_t> ids;
    for (int i = 0; i < ListeCam->count(); ++i)
        ids.push_back(IdLigneCamera(TexteLigne(ListeCam, i)));
    return ids;
}

bool TRP_Detail::PlaqueSaisie()
{
    // The trimmed text goes back into the edit, where EcritPlaqueCourante reads it later; a plate
    // of blanks alone thus counts as empty.
    Plaque->setText(Plaque->text().trimmed());
    if (Plaque->text().isEmpty())
        BoitePlaques(ansi("Veuillez saisir la plaque d'immatriculation"));
    else if (const std::optional<char32_t> c = zr8::CaractereNonEnregistrable(Plaque->text()))
        BoitePlaques(zr8::TexteCaractereRefuse(zr8::depuisQString(Label1->text()), *c));
    else
        return true;
    Plaque->setFocus();
    return false;
}

std::optional<uint32_t> TRP_Detail::NumeroSaisi()
{
    const std::optional<uint32_t> numero = LitNumeroWiegand(zr8::depuisQString(Numero->text()));
    if (!numero) {
        BoitePlaques(TexteNumeroWiegandRefuse());
        Numero->setFocus();
    }
    return numero;
}

// Called once both checks have passed. It changes the session's record before the file is written;
// after a refusal the next OK fills the record again from the controls.
void TRP_Detail::EcritPlaqueCourante(uint32_t numero)
{
    ParametresPlaque& p = session_.PlaqueCourante;
    p.FixePlaque(zr8::depuisQString(Plaque->text()).substr(0, 20));
    p.FixeNumeroWiegand(numero);
    auto liste = p.ListeCameras();
    // Every slot is erased first, so that a shorter list leaves no old id behind: going from 5
    // cameras to 3, slots 3 and 4 (counted from 0) end up erased and the count is 3.
    for (std::size_t i = 0; i < liste.capacite(); ++i)
        liste.efface(i);
    const std::vector<int32_t> ids = IdsCameras();
    const std::size_t nombre = std::min<std::size_t>(ids.size(), NbMaxCamerasPlaque);
    for (std::size_t i = 0; i < nombre; ++i)
        liste.fixeEntier(i, 0, ids[i]);
    liste.fixeCompte(int32_t(nombre));
}

void TRP_Detail::BoutonOKClick()
{
    // The plate is checked before the number, and the first refusal stops here, so one click shows
    // one box.
    if (!PlaqueSaisie())
        return;
    const std::optional<uint32_t> numero = NumeroSaisi();
    if (!numero)
        return;
    EcritPlaqueCourante(*numero);
    // No origin means a new record; in modify mode the origin tells which record to write over,
    // even if the plate text has been changed.
    const std::optional<LignePlaque> origine = session_.ModeModification ? session_.Origine : std::nullopt;
    const IssueEnregistrementPlaque issue = EnregistrePlaque(session_.RepDonnees, session_.PlaqueCourante, origine);
    using Etat = IssueEnregistrementPlaque::Etat;
    // Ecrit and Introuvable close the dialog. The other outcomes leave it open with what was
    // typed, so the user can correct it or try again.
    switch (issue.etat) {
    case Etat::Ecrit:
        // Set before closing: the main window reads this flag, not the dialog's result, to decide
        // whether to reload its list.
        session_.PlaqueEnregistree = true;
        accept();
        return;
    case Etat::Doublon:
        BoitePlaques(TexteDoublonPlaque(issue.doublon));
        return;
    case Etat::Plein:
        BoitePlaques("Le nombre maximal de plaques (" + std::to_string(CapacitePlaques) + ") est atteint");
        return;
    case Etat::Introuvable:
        BoitePlaques("Erreur BDD");
        // The record to modify is gone, so another OK could not find it either.
        BoutonAnnulerClick();
        return;
    case Etat::Echec:
        session_.EcritErreurFichier(NomFichierPlaques, errno);
        BoitePlaques("Erreur BDD");
        return;
    }
}

void TRP_Detail::BoutonAnnulerClick()
{
    session_.PlaqueEnregistree = false;
    reject();
}

// Adds the camera chosen in the picker, at the end of the list; the file changes at OK.
void TRP_Detail::BoutonAjoutClick()
{
    if (ListeCam->count() >= NbMaxCamerasPlaque) {
        BoitePlaques(ansi("Le nombre maximal de caméras est atteint"));
        return;
    }
    TRP_LstCameras selecteur(this, session_.RepDonnees);
    selecteur.exec();
    // The flag starts false, so closing the picker by Escape or its title bar also counts as no
    // choice.
    if (!selecteur.CameraChoisieValide)
        return;
    const std::vector<int32_t> ids = IdsCameras();
    // A camera already listed is passed over without a box.
    if (std::find(ids.begin(), ids.end(), selecteur.CameraChoisie) != ids.end())
        return;
    // The picker gives back an id alone, so the line is built from a new read of the camera file;
    // a camera removed in between adds nothing.
    if (const auto camera = ChercheCameraPlaque(LitCamerasPlaque(session_.RepDonnees), selecteur.CameraChoisie))
        ListeCam->addItem(versQString(LigneCamera(*camera)));
}

void TRP_Detail::BoutonSupprClick()
{
    const QListWidgetItem* item = ListeCam->currentItem();
    // Qt can keep a current item that is no longer selected, so both are tested.
    if (!item || !item->isSelected()) {
        BoitePlaques(ansi("Veuillez sélectionner une caméra"));
        return;
    }
    // takeItem hands the item over to the caller, who must delete it.
    delete ListeCam->takeItem(ListeCam->row(item));
}

// Uses the number and the cameras as they stand in the controls, saved or not; the plate text is
// not checked.
void TRP_Detail::BoutonemettreClick()
{
    if (const std::optional<uint32_t> numero = NumeroSaisi())
        BoitePlaques(EmetWiegandCameras(session_.RepDonnees, IdsCameras(), *numero));
}
