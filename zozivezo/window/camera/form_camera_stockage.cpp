// The camera page's storage folders and recorder channel: the folder follows the label and the
// picks, the folders are picked under the recorder's drives, the channel from the list of every
// recorder channel with the camera on it.
#include <algorithm>
#include <cstdio>

#include "platform/casefold.h"
#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/d_choix_dossier.h"
#include "zozivezo/pages/form_liste.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/langue.h"
#include "libs/store/messages.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/voies_enregistreur.h"
#include "zozivezo/window/camera/form_camera.h"

namespace {

// A folder's text as the user knows it: the stored text when it names the stored folder (the
// recorder's disks ignore case), else an existing folder's name on disk, else the text.
std::string casseConnue(const std::string& dossier, const std::string& stocke)
{
    return !stocke.empty() && zr8::equalsNoCase(dossier, stocke) ? stocke : TexteDossierSurDisque(dossier);
}

// The channel picker's place beside the settings window.
constexpr int DecalageGaucheVoies = 600;
constexpr int DecalageHautVoies = 140;
constexpr int LibelleVoie = 10;

std::string texteDeStockage(const QLineEdit* edit) { return zr8::depuisQString(edit->text()); }

// The label of the camera whose id is `id`; empty for a free slot or an unknown camera.
std::string libelleCamera(int32_t id)
{
    const int32_t index = id > 0 ? ChercheCamera(id) : -1;
    return index < 0 ? std::string() : Tables().ParametresCameras[std::size_t(index)].Libelle();
}

// A line of the channel list: "<label 10> NNN <camera label, 100 wide> \t<recorder> \t<channel>".
std::string ligneVoie(int32_t idEnregistreur, int32_t voie, int32_t idCamera)
{
    char numero[16];
    std::snprintf(numero, sizeof numero, " %03d ", int(voie));
    return Libelle(LibelleVoie, "Voie") + numero + LigneListe(libelleCamera(idCamera), idEnregistreur, voie);
}

} // namespace

std::string TFormCamera::dossierPropose(const std::string& dossier)
{
    if (IdEnregistreur == 0)
        IdEnregistreur = 1;
    IndexEnregistreur = ChercheEnregistreur(IdEnregistreur);
    const ParametresCamera* camera = cameraCourante();
    return casseConnue(CheminStockageCamera(IndexEnregistreur, VoieEnregistreur, dossier, LibellePrecedent,
                                            texteDeStockage(EditLibelle)),
                       camera ? camera->DossierStockage() : std::string());
}

bool TFormCamera::poseDossier(QLineEdit* edit, const QString& champ, const std::string& dossier)
{
    if (dossier.size() <= std::size_t(edit->maxLength())) {
        edit->setText(zr8::versQString(dossier));
        return true;
    }
    Boite(0, zr8::depuisQString(champ) + zr8::ansi(" : le dossier dépasse ") + std::to_string(edit->maxLength()) +
                 zr8::ansi(" caractères, il n'est pas changé.\r\n") + dossier,
          18, "Erreur", zr8::BoiteOk);
    return false;
}

void TFormCamera::RecalculeCheminStockage()
{
    const std::string dossier = texteDeStockage(EditCheminStockage);
    const std::string propose = dossierPropose(dossier);
    if (dossier != propose)
        poseDossier(EditCheminStockage, LabelCheminStockage->text(), propose);
}

void TFormCamera::DossiersConnus()
{
    const ParametresCamera* camera = cameraCourante();
    const auto connu = [](QLineEdit* edit, const std::string& stocke) {
        const std::string dossier = casseConnue(texteDeStockage(edit), stocke);
        if (dossier != texteDeStockage(edit))
            edit->setText(zr8::versQString(dossier));
    };
    connu(EditCheminStockage, camera ? camera->DossierStockage() : std::string());
    connu(EditCheminStockageBis, camera ? camera->DossierStockageBis() : std::string());
}

void TFormCamera::BtnSelRepClick()
{
    const ChoixDossier choix = ChoisitDossierEnregistreur(this, texteDeStockage(EditCheminStockage));
    if (choix.Resultat == ResultatChoixDossier::Choisi) {
        // The chosen folder is the root: the label goes under it.
        poseDossier(EditCheminStockage, LabelCheminStockage->text(), dossierPropose(choix.Texte));
    } else if (choix.Resultat == ResultatChoixDossier::Refuse) {
        JournaliseMessage("BtnSelRepClick", "");
    }
    VerifieModifications();
}

void TFormCamera::QJBouton1Click()
{
    const ChoixDossier choix = ChoisitDossierEnregistreur(this, texteDeStockage(EditCheminStockageBis));
    if (choix.Resultat == ResultatChoixDossier::Choisi) {
        std::string dossier = choix.Texte;
        if (dossier.empty() || dossier.back() != '\\')
            dossier += '\\';
        dossier += zr8::foldCase(zr8::depuisQString(EditLibelle->text().trimmed()));
        const ParametresCamera* camera = cameraCourante();
        poseDossier(EditCheminStockageBis, cbStockageBis->text(),
                    casseConnue(dossier, camera ? camera->DossierStockageBis() : std::string()));
    } else if (choix.Resultat == ResultatChoixDossier::Refuse) {
        JournaliseMessage("BtnSelRepClick", "");
    }
    VerifieModifications();
}

namespace {

// One line per channel of every recorder, in table order.
void remplitListeVoies(TFormListe& selecteur)
{
    selecteur.EffaceElements();
    const TablesParametres& t = Tables();
    for (int32_t e = 0; e < t.NbEnregistreurs && e < CapaciteEnregistreurs; ++e) {
        const ParametresEnregistreur& enregistreur = t.ParametresEnregistreurs[std::size_t(e)];
        const int32_t nbVoies = std::min<int32_t>(enregistreur.NbVoies(), int32_t(enregistreur.ChampCamerasVoies.nombre));
        for (int32_t n = 1; n <= nbVoies; ++n)
            selecteur.AjouteElement(ligneVoie(enregistreur.Id(), n, enregistreur.CamerasVoies(std::size_t(n - 1))));
    }
}

} // namespace

void TFormCamera::BtnSelVoieClick()
{
    EffaceSelectionListe();
    {
        TFormListe selecteur(this);
        const QPoint fenetre = window()->frameGeometry().topLeft();
        selecteur.PositionGauche = fenetre.x() + DecalageGaucheVoies;
        selecteur.PositionHaut = fenetre.y() + DecalageHautVoies;
        selecteur.FicheAppelante = this;
        remplitListeVoies(selecteur);
        ExecuteModal(ClasseFiche::TFormListe, selecteur);
    }
    // The picked line (a recorder id above 0) gives the recorder and the channel.
    auto entrees = SelectionListe().Entrees();
    for (std::size_t i = 0; i < NbEntreesSelectionListe; ++i) {
        const int32_t idEnregistreur = entrees.entier(i, TamponSelectionListe::Valeur1);
        if (idEnregistreur <= 0)
            continue;
        IdEnregistreur = idEnregistreur;
        IndexEnregistreur = ChercheEnregistreur(IdEnregistreur);
        VoieEnregistreur = entrees.entier(i, TamponSelectionListe::Valeur2);
        EditLibelleVoie->setText(zr8::versQString(TexteVoieCamera()));
        RecalculeCheminStockage();
        break;
    }
    VerifieModifications();
}
