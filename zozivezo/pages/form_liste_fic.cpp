#include "zozivezo/pages/form_liste_fic.h"

#include <fnmatch.h>

#include "platform/cp1252.h"
#include "zozivezo/skin/applique_skin.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/store/langue.h"
#include "zozivezo/store/textes.h"

namespace fs = std::filesystem;

namespace {

constexpr int LargeurFic = 240;
constexpr int HauteurFic = 300;
constexpr int EcartBoutons = 4;
constexpr const char* ModeleSon = "system.wav";

std::string sansBlancs(const std::string& s) { return zr8::depuisQString(zr8::versQString(s).trimmed()); }

// Windows masks ignore case.
bool correspond(const std::string& masque, const std::string& nom)
{
    return ::fnmatch(masque.c_str(), nom.c_str(), FNM_CASEFOLD) == 0;
}

} // namespace

TFormListeFic::TFormListeFic(QWidget* proprietaire) : FormListeBase(ClasseFiche::TFormListeFic, proprietaire, false)
{
    AjoutePanneauListe("PanelPlans", "LabelListe", LabelListe, "ListBoxFic", ListBoxFic, true);
    ListBoxFic->FixeSelectionMultiple(false);
    BtnAjout = new TQJBouton(PanelBoutons);
    BtnAjout->setObjectName("BtnAjout");
    BtnAjout->resize(ButtonOk->size());
    BtnAjout->hide();
    resize(LargeurFic, HauteurFic);
    HabilleFormulaire();
    CopieStyleBouton(ButtonOk, BtnAjout);
    BtnAjout->SetCaption(zr8::versQString(Libelle(19, "Ajouter")));
    LabelListe->setText(zr8::versQString(Message(12, "Fichiers")));
}

bool TFormListeFic::RemplitListe()
{
    ListBoxFic->clear();
    std::vector<std::string> noms;
    std::error_code ec;
    for (const auto& entree : fs::directory_iterator(Repertoire, ec))
        noms.push_back(entree.path().filename().string());
    std::string masque = sansBlancs(ExtraitChamp(Masques, ";", 1));
    if (masque.empty())
        masque = "*.wav";
    for (int champ = 2; !masque.empty(); ++champ) {
        for (const std::string& nom : noms)
            if (nom != ModeleSon && correspond(masque, nom))
                ListBoxFic->Ajoute(nom);
        masque = sansBlancs(ExtraitChamp(Masques, ";", champ));
    }
    return true;
}

void TFormListeFic::MontreBoutonAjout(bool montre)
{
    BtnAjout->setVisible(montre);
    placeBoutons();
}

// With "Ajouter" shown the three buttons share the bar from the left; otherwise the frame's
// centred pair stays.
void TFormListeFic::placeBoutons()
{
    if (BtnAjout->isHidden())
        return;
    int gauche = EcartBoutons;
    for (TQJBouton* b : {BtnAjout, ButtonOk, ButtonCancel}) {
        b->move(gauche, ButtonOk->y());
        gauche += b->width() + EcartBoutons;
    }
}

void TFormListeFic::PanelBoutonsResize()
{
    FormListeBase::PanelBoutonsResize();
    placeBoutons();
}

void TFormListeFic::FormShow() { PlaceSurBureau(LargeurFic); }

void TFormListeFic::ButtonOkClick()
{
    setFocus();
    if (!PrendLigneCourante(*ListBoxFic))
        Termine(false);
}

void TFormListeFic::PrendSelection(ListeLignes& liste)
{
    if (QListWidgetItem* ligne = liste.currentItem())
        ChoixFichier = sansBlancs(zr8::depuisQString(ligne->text()));
}
