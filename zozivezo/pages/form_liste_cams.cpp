/*
 * Offers cameras in one list and recorder channels in another, and writes the chosen recorder and
 * camera numbers to the camera selection. Both lists are filled from the parameter tables once, at
 * the creation; FormShow then only chooses which panels appear and how wide the popup is. The two
 * lists keep at most one current line between them, which tells ButtonOkClick where to take the
 * selection from.
 */
#include "zozivezo/pages/form_liste_cams.h"

#include <QLabel>
#include <algorithm>

#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/liste_lignes.h"
#include "zozivezo/pages/selections.h"
#include "controls/shell/listes.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

constexpr int HauteurListeFormListeCams = 300;
// Below this sum of the shown panels the popup takes this width.
constexpr int LargeurMini = 200;
constexpr int LargeurSansListe = 240;

} // namespace

TFormListeCams::TFormListeCams(QWidget* proprietaire)
    : FormListeBase(ClasseFiche::TFormListeCams, proprietaire, true)
{
    PanelEnregs = AjoutePanneauListe("PanelEnregs", "LabelEnregistreurs", LabelEnregistreurs, "ListBoxVoies",
                                     ListBoxVoies, true);
    PanelCams = AjoutePanneauListe("PanelCams", "LabelCameras", LabelCameras, "ListBoxCams", ListBoxCams, false);
    for (TPanel* p : {PanelEnregs, PanelCams})
        p->setMaximumWidth(LargeurPanneau);
    resize(2 * LargeurPanneau, HauteurListeFormListeCams);
    EffaceSelectionCameras();
    HabilleFormulaire();
    LabelEnregistreurs->setText(zr8::versQString(Libelle(25, "Voies Enregistreur(s)")));
    LabelCameras->setText(zr8::versQString(Libelle(17, zr8::ansi("Caméras"))));
    RemplitListes();
    // The list clicked last is the one "Ok" takes from.
    connect(ListBoxCams, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (ligne >= 0)
            ListBoxVoies->EffaceLigneCourante();
    });
    connect(ListBoxVoies, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (ligne >= 0)
            ListBoxCams->EffaceLigneCourante();
    });
}

void TFormListeCams::RemplitListes()
{
    const TablesParametres& t = Tables();
    ListBoxCams->clear();
    // The count read from the tables is capped by the array's capacity, so a larger value cannot
    // index past its end.
    for (int32_t i = 0; i < std::min(t.NbCameras, CapaciteCameras); ++i) {
        const ParametresCamera& camera = t.ParametresCameras[std::size_t(i)];
        if (camera.Id() > 0)
            ListBoxCams->Ajoute(LigneListe(camera.Libelle(), 0, camera.Id()));
    }
    ListBoxVoies->clear();
    for (int32_t e = 0; e < std::min(t.NbEnregistreurs, CapaciteEnregistreurs); ++e) {
        const ParametresEnregistreur& enregistreur = t.ParametresEnregistreurs[std::size_t(e)];
        // Holds the stored channel count between 0 and the number of elements in the field.
        const int32_t nbVoies = std::clamp<int32_t>(enregistreur.NbVoies(), 0, enregistreur.ChampCamerasVoies.nombre);
        for (int32_t k = 0; k < nbVoies; ++k) {
            const int32_t id = enregistreur.CamerasVoies(std::size_t(k));
            // A channel without a positive camera number, or whose camera is not found in the
            // table, gets no line.
            const int32_t index = id > 0 ? ChercheCamera(id) : -1;
            if (index >= 0)
                ListBoxVoies->Ajoute(
                    LigneListe(t.ParametresCameras[std::size_t(index)].Libelle(), enregistreur.Id(), id));
        }
    }
}

void TFormListeCams::FormShow()
{
    PlaceSurBureau(); // with the width the popup had before the lists were chosen
    PanelEnregs->setVisible(AfficheVoies != 0);
    PanelCams->setVisible(AfficheCameras != 0);
    ListBoxCams->FixeSelectionMultiple(SelectionMultiple != 0);
    ListBoxVoies->FixeSelectionMultiple(false);
    int largeur = (AfficheVoies ? LargeurPanneau : 0) + (AfficheCameras ? LargeurPanneau : 0);
    // With neither panel shown the sum is 0, below 200, so the width becomes 240.
    if (largeur < LargeurMini)
        largeur = LargeurSansListe;
    resize(largeur, height());
}

void TFormListeCams::ButtonOkClick()
{
    setFocus();
    // The camera list is tried first; a success there has already ended the popup, and the channel
    // list is not consulted. If neither has a current line, the message appears and the popup
    // stays open for another try.
    if (!PrendLigneCourante(*ListBoxCams) && !PrendLigneCourante(*ListBoxVoies))
        Boite(zr8::ansi("Aucun élément sélectionné"), "Erreur");
}

void TFormListeCams::PrendSelection(ListeLignes& liste)
{
    NbSelection = 0;
    for (int ligne : liste.LignesSelectionnees()) {
        if (std::size_t(NbSelection) == NbEntreesSelectionCameras)
            break; // the block is full: the lines after it are not taken
        const auto enregistreur = EntierLigneListe(&liste, ligne, 2);
        const auto camera = EntierLigneListe(&liste, ligne, 3);
        // Both numbers must be readable and the camera's not negative. A skipped line does not
        // advance NbSelection, so the entries written stay contiguous from 0.
        if (!enregistreur || !camera || *camera < 0)
            continue;
        EcritSelectionCameras(std::size_t(NbSelection), *enregistreur, *camera, 0);
        ++NbSelection;
    }
}
