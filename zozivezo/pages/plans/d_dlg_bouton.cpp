/*
 * Lets the user set up one plan button: what it does, which plan or camera it targets, which
 * preset it calls and its picture. The constructor fills the lists, then loads the exchange values
 * of Etat().ChoixBoutonPlan. The type chosen drives the object list, and a camera chosen there
 * drives the preset texts. The base class calls the overrides: Manquants and then EcritResultats
 * on Ok, Annule on cancel. The page learns the outcome from Cible, which is 0 after a cancel.
 */
#include "zozivezo/pages/plans/d_dlg_bouton.h"

#include <QGridLayout>
#include <QKeyEvent>

#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/plans/lignes_objets.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

constexpr int NbPresets = 16;

std::string nomPresetParDefaut(int i) { return "Preset " + std::to_string(i); }

} // namespace

TFormDlgBouton::TFormDlgBouton(QWidget* proprietaire) : DlgIconePlan(proprietaire, {653, 317}, 20)
{
    setObjectName("TFormDlgBouton");
    LabelTypes = new QLabel("Type d'action", this);
    LstTypes = new QComboBox(this);
    LstTypes->setObjectName("LstTypes");
    LabelObjets = new QLabel("Objet", this);
    LstObjets = new QComboBox(this);
    LstObjets->setObjectName("LstObjets");
    LabelPreset = new QLabel("Preset", this);
    LstPresets = new QComboBox(this);
    LstPresets->setObjectName("LstPresets");
    const std::pair<QWidget*, QWidget*> lignes[] = {
        {LabelTypes, LstTypes}, {LabelObjets, LstObjets}, {LabelPreset, LstPresets}};
    for (int i = 0; i < 3; ++i) {
        Champs->addWidget(lignes[i].first, i, 0);
        Champs->addWidget(lignes[i].second, i, 1, 1, 2);
    }
    AjouteChampImage(3);
    // For a type line the third argument is the action code that RemplitObjets reads back as field
    // 2. For an object line it is the id, and the fourth is the kind, read as field 3.
    plans::AjouteLigne(LstTypes, "Navigation plans", 1, 0);
    plans::AjouteLigne(LstTypes, "Appels de preset", 2, 0);
    for (int i = 1; i <= NbPresets; ++i)
        LstPresets->addItem(zr8::versQString(nomPresetParDefaut(i)));
    // Escape cancels from anywhere in the dialog.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // The activated signal comes only from the user's choices, so code that sets an index must
    // call RemplitObjets or LstObjetsChange itself, as AfficheBouton does.
    connect(LstTypes, &QComboBox::activated, this, [this] { RemplitObjets(); });
    connect(LstObjets, &QComboBox::activated, this, [this] { LstObjetsChange(); });
    FormCreate();
    AfficheBouton();
}

void TFormDlgBouton::RemplitObjets()
{
    LstObjets->clear();
    if (LstTypes->currentIndex() < 0)
        return;
    const int32_t type = plans::ChampLigne(LstTypes, 2);
    const auto& t = Tables();
    if (type == 1) {
        for (int32_t i = 0; i < t.NbPlans && i < CapacitePlans; ++i)
            plans::AjouteLigne(LstObjets, t.ParametresPlans[std::size_t(i)].Libelle(),
                               t.ParametresPlans[std::size_t(i)].Id(), 1);
    } else if (type == 2) {
        // The stored count is also bounded by the table's capacity, so a bad count cannot read
        // past the array.
        for (int32_t i = 0; i < t.NbCameras && i < CapaciteCameras; ++i) {
            const ParametresCamera& c = t.ParametresCameras[std::size_t(i)];
            if (c.Pilotable())
                plans::AjouteLigne(LstObjets, c.Libelle(), c.Id(), 2);
        }
    }
    LabelPreset->setVisible(type == 2);
    LstPresets->setVisible(type == 2);
    // A combo box selects its first line by itself when filled. Going back to -1 makes the user
    // choose, and Manquants reports the object until then.
    LstObjets->setCurrentIndex(-1);
}

void TFormDlgBouton::LstObjetsChange()
{
    if (LstObjets->currentIndex() < 0)
        return;
    idObjet_ = plans::ChampLigne(LstObjets, 2);
    genreObjet_ = uint8_t(plans::ChampLigne(LstObjets, 3));
    if (genreObjet_ != 2)
        return;
    const int32_t index = ChercheCamera(idObjet_);
    if (index < 0)
        return;
    const ParametresCamera& c = Tables().ParametresCameras[std::size_t(index)];
    for (int i = 1; i <= NbPresets; ++i) {
        const std::string nom = c.NomPreset(std::size_t(i - 1));
        LstPresets->setItemText(i - 1, zr8::versQString(nom.empty() ? nomPresetParDefaut(i) : nom));
    }
}

void TFormDlgBouton::AfficheBouton()
{
    const ChoixIconeBouton& choix = Etat().ChoixBoutonPlan;
    if (choix.Cible < 1) {
        LstTypes->setCurrentIndex(0);
        RemplitObjets();
        LstPresets->setCurrentIndex(-1);
        return;
    }
    MontreImage(choix.Image);
    LstTypes->setCurrentIndex(choix.Genre == 2 ? 1 : 0);
    // The objects must be listed for the type just set before the target's id can be looked up
    // among them.
    RemplitObjets();
    plans::ChoisitId(LstObjets, choix.Cible);
    LstObjetsChange();
    LstPresets->setCurrentIndex(choix.Preset >= 1 && choix.Preset <= NbPresets ? choix.Preset - 1 : 0);
}

std::string TFormDlgBouton::Manquants() const
{
    std::string m;
    if (LstTypes->currentIndex() < 0)
        m += "Le type d'action\r\n";
    if (LstObjets->currentIndex() < 0)
        m += "L'objet\r\n";
    return m;
}

void TFormDlgBouton::EcritResultats()
{
    ChoixIconeBouton& choix = Etat().ChoixBoutonPlan;
    choix.Cible = plans::ChampLigne(LstObjets, 2);
    choix.Genre = uint8_t(plans::ChampLigne(LstObjets, 3));
    choix.Preset = uint8_t(LstPresets->currentIndex() + 1);
    choix.Image = NomImage();
}

void TFormDlgBouton::Annule()
{
    Etat().ChoixBoutonPlan.Cible = 0;
    Etat().ChoixBoutonPlan.Genre = 0;
}

bool TFormDlgBouton::eventFilter(QObject* objet, QEvent* evenement)
{
    // Swallowing the key keeps the focused control and the base class from handling the same
    // Escape again.
    if (evenement->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Escape) {
        ButtonAnnulerClick();
        return true;
    }
    return DlgIconePlan::eventFilter(objet, evenement);
}
