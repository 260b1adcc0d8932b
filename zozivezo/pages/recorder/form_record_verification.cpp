// The recorder page's own parts: the check before the save, the channel count and the web
// quality beside the binding, the "limitée" box and the multi-site file choice.
#include <QDir>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "platform/recorder_path.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "zozivezo/pages/recorder/form_record.h"
#include "zozivezo/pages/recorder/regles_enregistreur.h"
#include "libs/store/langue.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

const ParametresEnregistreur& enregistreur(const uint8_t* octets)
{
    return *reinterpret_cast<const ParametresEnregistreur*>(octets);
}

} // namespace

// Runs two checks in turn and returns false at the first that fails: a refused channel reduction,
// then an empty address. Nothing is written here, so the controls keep what the user entered.
bool TFormRecord::VerifieEnregistreur()
{
    // Without a current record there is no stored channel count to compare with.
    if (IndexDonnees < 0)
        return true;
    const ParametresEnregistreur& stocke = Tables().ParametresEnregistreurs[std::size_t(IndexDonnees)];
    // Compares the count on screen with the stored one: going from 16 to 12 lists the known
    // cameras on channels 13 to 16. An equal or higher count gives an empty list, hence no
    // question.
    const CamerasVoiesLiberees liberees = CamerasSurVoiesLiberees(stocke, SpinNbVoies->value());
    if (!liberees.liste.empty()) {
        const std::string question = zr8::ansi("Réduire le nombre de voies ? Ces caméras perdront leur voie :");
        const std::string texte = Message(81, question) + "\r\n" + liberees.liste;
        if (zr8::Boite(texte, "Downgrade", zr8::BoiteOuiNon, 81) != zr8::ReponseOui)
            return false;
    }
    // Gathers the captions of both empty fields before the message, so one box names them
    // together.
    std::string manquantes;
    if (EditAdresseIp->text().isEmpty())
        manquantes += zr8::depuisQString(LabelAdresseIp->text()) + "\r\n";
    if (EditAlarmeGestionIp->text().isEmpty())
        manquantes += zr8::depuisQString(LabelAlarmeGestionIp->text()) + "\r\n";
    if (manquantes.empty())
        return true;
    zr8::Boite(Message(39, "Les champs suivants doivent être renseignés :") + "\r\n\r\n" + manquantes,
          Message(18, "Erreur"), zr8::BoiteOk, 39);
    return false;
}

void TFormRecord::cbAdmDistanceClick()
{
    VerifieModifications();
    cbAdmDistanceLimitee->setVisible(cbAdmDistance->isChecked());
}

void TFormRecord::BtnSelRepClick()
{
    const std::filesystem::path racine = zr8::recorderDrivesRoot();
    const QString choisi = ChoixFichier(this, QString::fromStdString(racine.string()),
                                        QString::fromUtf8("Séparateurs point-virgules (*.csv)"));
    if (choisi.isEmpty())
        return;
    const auto texte = zr8::recorderPathOfLocalPath(std::filesystem::path(choisi.toStdString()), racine);
    if (!texte)
        return; // outside the recorder's drives: the recorder could not open it
    // The extension is added before the check, so the name tested is the one that will be shown.
    const std::string nom = NomFichierCsv(*texte);
    if (zr8::NomFichierAdmis(nom, zr8::CaracteresDe(ParametresEnregistreur::ChampCheminFichierGeneral))) // refused, never cut
        EditFicGeneral->setText(zr8::versQString(nom));
}

void TFormRecord::ChargePage(const uint8_t* octets)
{
    const ParametresEnregistreur& e = enregistreur(octets);
    SpinNbVoies->setValue(e.NbVoies());
    // The third button stands for neither byte set; "Moyenne" wins when both are.
    cbQualiteMinWeb->setChecked(true);
    // Checking a button of an exclusive group unchecks the others, so the order of these calls
    // decides which one wins; setChecked(false) leaves the earlier choice in place.
    cbQualiteMaxWeb->setChecked(e.QualiteWebBonne() != 0);
    cbQualiteMoyWeb->setChecked(e.QualiteWebMoyenne() != 0);
    // Reads the box, not the record, so cbAdmDistance must already show the loaded value.
    cbAdmDistanceLimitee->setVisible(cbAdmDistance->isChecked());
}

bool TFormRecord::PageModifiee(const uint8_t* octets) const
{
    const ParametresEnregistreur& e = enregistreur(octets);
    return SpinNbVoies->value() != e.NbVoies() || cbQualiteMaxWeb->isChecked() != (e.QualiteWebBonne() != 0) ||
           cbQualiteMoyWeb->isChecked() != (e.QualiteWebMoyenne() != 0);
}

void TFormRecord::EcritPage(uint8_t* octets)
{
    auto& e = *reinterpret_cast<ParametresEnregistreur*>(octets);
    e.FixeQualiteWebBonne(cbQualiteMaxWeb->isChecked() ? 1 : 0);
    e.FixeQualiteWebMoyenne(cbQualiteMoyWeb->isChecked() ? 1 : 0);
    // Needs the record with its old count still in place, as the channels to clear run from the
    // new count up to the old one.
    ChangeNombreVoies(e, SpinNbVoies->value());
}
