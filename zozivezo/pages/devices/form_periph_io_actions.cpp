// The device page's commands: the model and "Distant" changes, the camera and sound pickers, the
// labels dialog, the battery help and the shortcut to the device's own settings.
#include <QKeyEvent>
#include <exception>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/devices/form_periph_io.h"
#include "zozivezo/pages/devices/modeles_peripheriques.h"
#include "zozivezo/pages/devices/regles_peripherique.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "zozivezo/pages/form_liste_cams.h"
#include "zozivezo/pages/form_liste_fic.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/messages.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/vignettes_suivies.h"
#include "zozivezo/pages/frame/registre_fiches.h"
#include "zozivezo/commun/lanceur_programmes.h"

using namespace zr8;

// The order matters: the new model's bounds are set first, then counts that do not fit its step
// are reset, and only then is the page compared with the record. During a load the panel is
// disabled, so the first two leave the counts alone.
void TFormPeriphIO::LstModelesChange()
{
    MetAJourModele();
    AjusteNombresES();
    VerifieModifications();
}

void TFormPeriphIO::cbDistantClick()
{
    MetAJourDistant();
    // Unchecking empties the LAN address at once, and checking the box again does not bring it
    // back. A load does not pass here, since the box is connected through clicked.
    if (!cbDistant->isChecked())
        EditIpBis->clear();
    VerifieModifications();
}

bool TFormPeriphIO::eventFilter(QObject* objet, QEvent* evenement)
{
    // The type is tested before the cast, which is valid only for a key event.
    if (evenement->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Delete) {
        for (LigneEntreePeripherique& l : Lignes)
            if (objet == l.DynEditMsgEntree) {
                l.DynEditMsgEntree->clear();
                // The sound boxes have no textChanged connection, so the comparison has to be
                // asked for here.
                VerifieModifications();
                // The event is consumed: the read-only box does not see the key.
                return true;
            }
    }
    return CadreFiche::eventFilter(objet, evenement);
}

void TFormPeriphIO::showEvent(QShowEvent* evenement)
{
    CadreFiche::showEvent(evenement);
    // The page takes its parent's size each time it is shown; without a parent it keeps its own.
    if (parentWidget())
        resize(parentWidget()->size());
}

void TFormPeriphIO::BtnSelCamClick()
{
    TFormListeCams picker(this);
    picker.FicheAppelante = this;
    picker.AfficheVoies = 0;
    picker.AfficheCameras = 1;
    picker.SelectionMultiple = 0;
    const QRect fenetre = window()->frameGeometry();
    picker.PositionGauche = fenetre.left() + 650;
    picker.PositionHaut = fenetre.top() + 140;
    // The choice comes back through the shared camera selection, not through the dialog's result.
    // Emptying it first keeps an earlier choice from being taken for this one.
    EffaceSelectionCameras();
    ExecuteModal(ClasseFiche::TFormListeCams, picker);
    const int32_t id = SelectionCameras().Panneaux().entier(0, TamponSelectionCameras::Camera);
    // Only a camera present in the table replaces the current one. The test is needed here because
    // chargeCamera would keep even an unknown id.
    if (id > 0 && ChercheCamera(id) >= 0)
        chargeCamera(id);
    VerifieModifications();
}

void TFormPeriphIO::BtnMsgEntreeClick(int ligne)
{
    // Valid rows are 0 to 135; the array access below does not check.
    if (ligne < 0 || ligne >= NbLignesEntrees)
        return;
    // The length allowed is one less than the width of the record's field.
    const std::string choix = ChoisitMessageSon(this, ParametresPeripherique::LargeurMessageAudio - 1);
    // An empty choice keeps the row's present sound; the Delete key is the way to remove it.
    if (!choix.empty()) {
        Lignes[std::size_t(ligne)].DynEditMsgEntree->setText(versQString(choix));
        VerifieModifications();
    }
}

std::function<void(QWidget*, const std::string&)>& TFormPeriphIO::OuvreLibellesES()
{
    // One opener shared by all instances of the page. It is empty until some code assigns it
    // through the returned reference, and calling an empty std::function would throw.
    static std::function<void(QWidget*, const std::string&)> ouvre;
    return ouvre;
}

void TFormPeriphIO::BoutonLibESClick()
{
    // Without an assigned opener the button does nothing.
    if (OuvreLibellesES())
        OuvreLibellesES()(this, libelleFichierES());
}

std::string TFormPeriphIO::libelleFichierES() const
{
    // Read again at each click and searched by id. For a device saved as "Quai 1" whose box now
    // reads "Quai 2", the result stays "Quai 1" until the save.
    const LibellesCameras enregistres = LibellesPeripheriquesEnregistres(Etat().Dossiers.RepDonnees);
    const auto p = enregistres.find(idCharge_);
    return p != enregistres.end() ? p->second : depuisQString(EditLibelle->text());
}

void TFormPeriphIO::BoutonHelpClick()
{
    DemandeMessage d;
    d.titre = "Batteries SLAT";
    // The line numbers are those of the input rows of a battery device, the only model for which
    // MetAJourModele shows this button.
    d.texte = ansi("Entrée 1 : Périphérique injoignable\nEntrée 2 : Charge batterie < seuil bas\n"
                   "Entrée 3 : Charge batterie < seuil haut\nEntrée 4 : Charge interrompue car T° > 55°\n"
                   "Entrée 5 : Pack énergie usé\nEntrée 6 : Pack énergie présente signe d'usure\n"
                   "Entrée 7 : Système de charge défectueux\nEntrée 8 : Fusible N°1 en défaut\n"
                   "Entrée 9 : Fusible N°2 en défaut\nEntrée 10: Sonde température défectueuse\n");
    d.style = BoiteOk;
    messageService().affiche(d);
}

void TFormPeriphIO::BtnShortcutClick()
{
    try {
        const int32_t m = ModeleSelectionne();
        // Stays 80 when the model sits on a camera but no camera is chosen or found.
        int32_t port = 80;
        // Such a model takes the port from the camera's record, not from the box. A projector also
        // follows a camera, but its port is read from the box in the next branch.
        if (ModeleSurCamera(m)) {
            const int32_t index = IdCameraChoisie > 0 ? ChercheCamera(IdCameraChoisie) : -1;
            if (index >= 0)
                port = Tables().ParametresCameras[std::size_t(index)].PortHttp();
        } else if (const auto saisi = SpinPort->valeur()) {
            port = *saisi;
        } else {
            PortsAdmis({portSaisi(SpinPort, LabelPort->text())}); // its box says why no page opens
            return;
        }
        const std::vector<std::string> argv = ArgumentsRaccourciPeripherique(
            m, depuisQString(EditIp->text()), port, Etat().Reglages.ProgrammeNetIo, Etat().Dossiers.RepProgramme);
        LanceProgramme(argv); // a program that could not be started is not reported
    } catch (const std::exception& e) {
        // An exception is logged here instead of leaving the click handler.
        JournaliseMessage(e.what(), "Erreur");
    }
}

void EnregistrePagePeripherique(RegistreFiches& hote)
{
    // The registry receives a factory, so a page is built only when the factory is called.
    hote.EnregistreFiche(ClasseFiche::TFormPeriphIO,
                         [](QWidget* proprietaire) { return new TFormPeriphIO(proprietaire); });
}
