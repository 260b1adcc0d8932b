/*
 * Runs a file picker whose result is a bare file name. ChoisitMessageSon shows the order of calls:
 * place, folder and masks are set first, RemplitListe reads them, the modal run follows, and
 * ChoixAdmis filters the result at the end. The choice travels through ChoixFichier, which
 * PrendSelection writes from the list's current line. A reload after F5, the refresh button or the
 * audio dialog rebuilds the lines from Repertoire and Masques and leaves ChoixFichier alone.
 */
#include "zozivezo/pages/form_liste_fic.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <algorithm>
#include <array>

#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/sons/enregistreur_son.h"
#include "zozivezo/pages/sons/fichiers_masques.h"
#include "zozivezo/pages/sons/form_msg_audio.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "zozivezo/skin/applique_skin.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"

namespace {

constexpr int LargeurFic = 240;
constexpr int HauteurFic = 300;
constexpr int EcartBoutons = 4;
constexpr int CoteRefresh = 20;
constexpr int DecalageHautAjout = 50;

std::string sansBlancs(const QString& s) { return zr8::depuisQString(s.trimmed()); }

} // namespace

TFormListeFic::TFormListeFic(QWidget* proprietaire) : FormListeBase(ClasseFiche::TFormListeFic, proprietaire, false)
{
    AjoutePanneauListe("PanelPlans", "LabelListe", LabelListe, "ListBoxFic", ListBoxFic, true);
    ListBoxFic->FixeSelectionMultiple(false);
    BtnAjout = new TQJBouton(PanelBoutons);
    BtnAjout->setObjectName("BtnAjout");
    BtnAjout->resize(ButtonOk->size());
    BtnAjout->hide();
    BtnRefresh = new TQJBouton(PanelTitre);
    BtnRefresh->setObjectName("BtnRefresh");
    BtnRefresh->setToolTip(QStringLiteral("Refresh"));
    BtnRefresh->SetCaption(QString(QChar(0x21BB)));
    BtnRefresh->setFixedSize(CoteRefresh, CoteRefresh);
    PanelTitre->layout()->addWidget(BtnRefresh);
    PanelTitre->layout()->setAlignment(BtnRefresh, Qt::AlignRight);
    resize(LargeurFic, HauteurFic);
    HabilleFormulaire();
    // The added buttons copy their style from ButtonOk, so this comes after HabilleFormulaire has
    // dressed the form.
    CopieStyleBouton(ButtonOk, BtnAjout);
    CopieStyleBouton(ButtonOk, BtnRefresh);
    DetacheBoutonDuFond(BtnRefresh);
    BtnAjout->SetCaption(zr8::versQString(Libelle(19, "Ajouter")));
    LabelListe->setText(zr8::versQString(Message(12, "Fichiers")));
    BtnAjout->OnClick = [this](QObject*) { BtnAjoutClick(); };
    BtnRefresh->OnClick = [this](QObject*) { BtnRefreshClick(); };
}

bool TFormListeFic::RemplitListe()
{
    // Emptied first, so a reload replaces the lines instead of adding them a second time.
    ListBoxFic->clear();
    for (const std::string& nom : ListeFichiersMasques(Repertoire, Masques))
        ListBoxFic->Ajoute(nom);
    return true;
}

void TFormListeFic::MontreBoutonAjout(bool montre)
{
    BtnAjout->setVisible(montre);
    placeBoutons();
}

// With "Ajouter" shown the three buttons share the bar from the left, the gaps narrowing where
// the bar is too narrow for the usual ones (the last button stays whole); otherwise the frame's
// centred pair stays.
void TFormListeFic::placeBoutons()
{
    // isHidden tells whether the button itself was hidden, so the placing also works before the
    // picker is on screen, when isVisible would still be false.
    if (BtnAjout->isHidden())
        return;
    const std::array<TQJBouton*, 3> boutons{BtnAjout, ButtonOk, ButtonCancel};
    int reste = PanelBoutons->width();
    for (const TQJBouton* b : boutons)
        reste -= b->width();
    // The cast keeps the division signed when the buttons are wider than the bar. With three
    // buttons of 75, a bar of 232 leaves 7, so the gap is 7 / 4 = 1 and they start at 1, 77 and
    // 153; a bar of 300 leaves 75, and 18 is cut to 4; a bar of 200 leaves -25, and the gap stays
    // at 0.
    const int ecart = std::clamp(reste / int(boutons.size() + 1), 0, EcartBoutons);
    int gauche = ecart;
    for (TQJBouton* b : boutons) {
        b->move(gauche, ButtonOk->y());
        gauche += b->width() + ecart;
    }
}

void TFormListeFic::PanelBoutonsResize()
{
    // The base places its own buttons first; placeBoutons then moves them again only if BtnAjout
    // is shown.
    FormListeBase::PanelBoutonsResize();
    placeBoutons();
}

void TFormListeFic::FormShow() { PlaceSurBureau(LargeurFic); }

void TFormListeFic::ChoixCourant()
{
    if (ListBoxFic->AUneLigneCourante())
        PrendSelection(*ListBoxFic);
}

std::string TFormListeFic::ChoixAdmis(std::size_t longueurMax) const
{
    return zr8::NomFichierAdmis(ChoixFichier, longueurMax) ? ChoixFichier : std::string();
}

void TFormListeFic::ButtonOkClick()
{
    setFocus();
    // When no line can be taken, the popup is ended here with a negative result.
    if (!PrendLigneCourante(*ListBoxFic))
        Termine(false);
}

void TFormListeFic::PrendSelection(ListeLignes& liste)
{
    // Without a current line ChoixFichier keeps its earlier value.
    if (QListWidgetItem* ligne = liste.currentItem())
        ChoixFichier = sansBlancs(ligne->text());
}

void TFormListeFic::BtnAjoutClick()
{
    TFormMsgAudio dialogue(this);
    dialogue.PositionHaut = y() + DecalageHautAjout;
    dialogue.PositionGauche = x() - dialogue.width() / 4;
    ExecuteAuDessus(ClasseFiche::TFormMsgAudio, dialogue);
    // Run whatever the outcome of the dialog, since its result is not looked at here.
    RemplitListe();
}

// The recorder opens the listed file: its working folder is the folder listed.
void TFormListeFic::JoueLigne(QPoint point)
{
    // itemAt gives null below the last line; the name then stays empty and nothing is started.
    const QListWidgetItem* ligne = ListBoxFic->itemAt(point);
    const std::string nom = ligne ? sansBlancs(ligne->text()) : std::string();
    if (!nom.empty())
        LanceEnregistreurSon(nom, Repertoire);
}

bool TFormListeFic::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == ListBoxFic && evenement->type() == QEvent::KeyRelease
        && static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_F5) {
        RemplitListe();
        return true;
    }
    // Qt sends a list's mouse events to its viewport and its key events to the list itself, hence
    // the two different objects tested. The position is therefore already in the coordinates
    // itemAt expects.
    if (objet == ListBoxFic->viewport() && evenement->type() == QEvent::MouseButtonRelease) {
        auto* souris = static_cast<QMouseEvent*>(evenement);
        if (souris->button() == Qt::RightButton) {
            JoueLigne(souris->position().toPoint());
            return true;
        }
    }
    return FormListeBase::eventFilter(objet, evenement);
}

std::string ChoisitMessageSon(QWidget* page, std::size_t longueurMax)
{
    TFormListeFic selecteur(page);
    const QRect fenetre = page->window()->frameGeometry();
    // For a window whose frame starts at (100, 50), the picker is placed at left 700 and top 190.
    selecteur.PositionGauche = fenetre.left() + 600;
    selecteur.PositionHaut = fenetre.top() + 140;
    selecteur.MontreBoutonAjout(true);
    selecteur.Repertoire = Etat().Dossiers.RepMessages;
    selecteur.Masques = "*.wav";
    selecteur.RemplitListe();
    ExecuteModal(ClasseFiche::TFormListeFic, selecteur);
    return selecteur.ChoixAdmis(longueurMax);
}
