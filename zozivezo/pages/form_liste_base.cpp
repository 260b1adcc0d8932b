/*
 * Builds and runs the popup common to the list pickers. A derived constructor adds its lists with
 * AjoutePanneauListe, then calls HabilleFormulaire to dress what exists by then. On show, FormShow
 * prepares the derived class; afterwards clicks, keys and loss of activation arrive through
 * handlers and one event filter. A choice goes through PrendSelection before Termine, so the
 * result is written by the time the modal run returns. Termine leads to done(), which lets only
 * the first end through.
 */
#include "zozivezo/pages/form_liste_base.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "controls/bureau.h"
#include "controls/qjv_bouton.h"
#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/liste_lignes.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/panneau.h"
#include "libs/store/langue.h"
#include "libs/store/skin.h"

namespace {

constexpr int HauteurTitre = 24;
constexpr int HauteurAide = 20;
constexpr int HauteurBoutons = 40;

TPanel* panneau(QWidget* parent, const char* nom)
{
    auto* p = new TPanel(parent);
    p->setObjectName(nom);
    return p;
}

// The room between a caption and the edge of its panel.
constexpr int MargeTexte = 6;

QVBoxLayout* colonne(QWidget* w)
{
    auto* c = new QVBoxLayout(w);
    // Keeps the layout from imposing a minimum size on its widget, whose size is set from outside.
    c->setSizeConstraint(QLayout::SetNoConstraint);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(0);
    return c;
}

TQJBouton* bouton(QWidget* parent, const char* nom, const char* legende)
{
    auto* b = new TQJBouton(parent);
    b->setObjectName(nom);
    b->SetCaption(legende);
    b->resize(75, 25);
    // Centres the button vertically: (40 - 25) / 2 puts it at 7. Its horizontal place comes later,
    // from PanelBoutonsResize.
    b->move(0, (HauteurBoutons - b->height()) / 2);
    return b;
}

bool estTouche(QEvent* e, std::initializer_list<int> touches)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int touche = static_cast<QKeyEvent*>(e)->key();
    return std::find(touches.begin(), touches.end(), touche) != touches.end();
}

} // namespace

FormListeBase::FormListeBase(ClasseFiche classe, QWidget* proprietaire, bool deplacable)
    : QDialog(proprietaire, Qt::Dialog), classe_(classe), deplacable_(deplacable)
{
    MarqueFicheOuverte(classe_, this);
    setWindowTitle(QString());
    PanelFenetreSaisie = panneau(this, "PanelFenetreSaisie");
    PanelTitre = panneau(PanelFenetreSaisie, "PanelTitre");
    LabelForm = new QLabel(QStringLiteral("Sélection"), PanelTitre);
    LabelForm->setObjectName("LabelForm");
    // The caption, and at its right what a list adds (the file list's refresh button).
    auto* titre = new QHBoxLayout(PanelTitre);
    titre->setContentsMargins(MargeTexte, MargeTexte / 2, MargeTexte / 2, MargeTexte / 2);
    titre->addWidget(LabelForm, 1);
    PanelListes = panneau(PanelFenetreSaisie, "PanelListes");
    auto* listes = new QHBoxLayout(PanelListes);
    listes->setContentsMargins(0, 0, 0, 0);
    listes->setSpacing(0);
    PanelAide = panneau(PanelFenetreSaisie, "PanelAide");
    PanelAide->setFixedHeight(HauteurAide);
    LabelAide = new QLabel(PanelAide);
    LabelAide->setObjectName("LabelAide");
    LabelAide->hide();
    PanelAide->hide(); // its label never shows: no empty strip above the buttons
    PanelBoutons = panneau(PanelFenetreSaisie, "PanelBoutons");
    PanelBoutons->setFixedHeight(HauteurBoutons);
    ButtonOk = bouton(PanelBoutons, "ButtonOk", "Ok");
    ButtonCancel = bouton(PanelBoutons, "ButtonCancel", "Annuler");
    // The virtual call is resolved at the click, when the derived object is complete, so its own
    // ButtonOkClick runs.
    ButtonOk->OnClick = [this](QObject*) { ButtonOkClick(); };
    ButtonCancel->OnClick = [this](QObject*) { ButtonCancelClick(); };
    QVBoxLayout* saisie = colonne(PanelFenetreSaisie);
    saisie->addWidget(PanelTitre);
    saisie->addWidget(PanelListes, 1);
    saisie->addWidget(PanelAide);
    saisie->addWidget(PanelBoutons);
    // The button panel has no layout; the filter sees its resizes and moves the two buttons.
    PanelBoutons->installEventFilter(this);
}

// Covers a popup destroyed without having been ended through done().
FormListeBase::~FormListeBase() { MarqueFicheFermee(classe_, this); }

TPanel* FormListeBase::AjoutePanneauListe(const char* nomPanneau, const char* nomLabel, QLabel*& label,
                                          const char* nomListe, ListeLignes*& liste, bool trie)
{
    TPanel* p = panneau(PanelListes, nomPanneau);
    label = new QLabel(p);
    label->setObjectName(nomLabel);
    label->setContentsMargins(MargeTexte, 0, 0, 0);
    liste = new ListeLignes(trie, p);
    liste->setObjectName(nomListe);
    // Both objects are watched because key presses reach the list itself while mouse events reach
    // its viewport.
    liste->installEventFilter(this);
    liste->viewport()->installEventFilter(this);
    listes_.push_back(liste);
    QVBoxLayout* c = colonne(p);
    c->addSpacing(MargeTexte / 2);
    c->addWidget(label);
    c->addWidget(liste, 1);
    PanelListes->layout()->addWidget(p);
    return p;
}

void FormListeBase::HabilleFormulaire()
{
    AppliqueSkinFormulaire(this, PanelTitre, LabelForm, PanelFenetreSaisie, PanelBoutons);
    const TColor fond = PanelFenetreSaisie->Color();
    // Only the list panels added so far are found here, which is why the lists must be created
    // before this call.
    QList<TPanel*> panneaux = PanelListes->findChildren<TPanel*>(QString(), Qt::FindDirectChildrenOnly);
    panneaux.push_back(PanelListes);
    panneaux.push_back(PanelAide);
    for (TPanel* p : panneaux) {
        EffaceBordsPanneau(p);
        p->SetColor(fond);
    }
    LabelForm->setText(zr8::versQString(Message(6, zr8::ansi("Sélection"))));
    // The title band holds its caption whole, accents included, in the look's font.
    PanelTitre->setFixedHeight(std::max(HauteurTitre, PanelTitre->layout()->sizeHint().height()));
    LabelAide->setText(zr8::versQString(Message(62, zr8::ansi("Choisissez dans la liste"))));
    ButtonOk->SetCaption(zr8::versQString(Libelle(238, "Ok")));
    ButtonCancel->SetCaption(zr8::versQString(Libelle(239, "Annuler")));
}

void FormListeBase::PlaceSurBureau()
{
    zr8::PlaceSurBureau(*this, PositionGauche, PositionHaut);
}

void FormListeBase::PlaceSurBureau(int largeur)
{
    // The width comes first, since the placement depends on it to keep the right edge on the
    // desktop.
    resize(largeur, height());
    PlaceSurBureau();
}

bool FormListeBase::PrendLigneCourante(ListeLignes& liste)
{
    if (!liste.AUneLigneCourante())
        return false;
    // The selection is taken before the end, while the popup is still open.
    PrendSelection(liste);
    Termine(true);
    return true;
}

void FormListeBase::Termine(bool selectionPrise) { done(selectionPrise ? QDialog::Accepted : QDialog::Rejected); }

void FormListeBase::done(int resultat)
{
    if (termine_)
        return; // the popup's own hiding deactivates it: that is no second end
    // Set before QDialog::done, because hiding the popup can deactivate it and bring event() back
    // here through Termine. showEvent resets it, so the same popup can be run again.
    termine_ = true;
    MarqueFicheFermee(classe_, this);
    QDialog::done(resultat);
}

int FormListeBase::Boite(const std::string& texte, const std::string& titre)
{
    zr8::DemandeMessage demande;
    demande.texte = texte;
    demande.titre = titre;
    demande.style = zr8::BoiteOk;
    // Raised before the box appears: the box takes the activation, and event() would otherwise end
    // the popup under it.
    boiteOuverte_ = true;
    const int reponse = zr8::messageService().affiche(demande);
    boiteOuverte_ = false;
    return reponse;
}

int FormListeBase::ExecuteAuDessus(ClasseFiche classe, QDialog& dialogue)
{
    boiteOuverte_ = true;
    const int resultat = ExecuteModal(classe, dialogue);
    boiteOuverte_ = false;
    return resultat;
}

void FormListeBase::FormResize()
{
    // Leaves a margin of the skin's border width on each side. That margin is the surface where
    // mousePressEvent can start a drag.
    const int bord = Skin().BorderWidth;
    PanelFenetreSaisie->setGeometry(bord, bord, width() - 2 * bord, height() - 2 * bord);
}

void FormListeBase::PanelBoutonsResize()
{
    // The buttons stand 20 pixels either side of the middle. In a panel 200 wide with buttons 75
    // wide, Ok goes to 100 - 75 - 20 = 5 and Annuler to 120.
    const int moitie = PanelBoutons->width() / 2;
    ButtonOk->move(moitie - ButtonOk->width() - 20, ButtonOk->y());
    ButtonCancel->move(moitie + 20, ButtonCancel->y());
}

void FormListeBase::FormMouseDown(QPoint point)
{
    appui_ = point;
    glisse_ = true;
}

void FormListeBase::FormMouseMove(QPoint point)
{
    if (!glisse_ || !deplacable_ || !FicheAppelante)
        return;
    // The grabbed point stays under the mouse: a popup at (300, 200) pressed at (4, 3) with the
    // mouse now at (14, 8) goes to (310, 205). The positions are relative to the popup, so appui_
    // remains valid after each move.
    const QPoint candidat = pos() + point - appui_;
    const QRect bornes(FicheAppelante->mapToGlobal(QPoint(0, 0)), FicheAppelante->size());
    // A move that would leave the calling page even partly is dropped whole, not shortened to the
    // edge.
    if (bornes.contains(QRect(candidat, size())))
        move(candidat);
}

bool FormListeBase::eventFilter(QObject* objet, QEvent* evenement)
{
    // Not consumed: the resize goes on to the base filter below.
    if (objet == PanelBoutons && evenement->type() == QEvent::Resize)
        PanelBoutonsResize();
    for (ListeLignes* liste : listes_) {
        // Returning true consumes the key, so that neither the list nor the dialog handles it a
        // second time.
        if (objet == liste && estTouche(evenement, {Qt::Key_Escape})) {
            Termine(false);
            return true;
        }
        const bool prend = (objet == liste && estTouche(evenement, {Qt::Key_Return, Qt::Key_Enter}))
                           || (objet == liste->viewport() && evenement->type() == QEvent::MouseButtonDblClick);
        if (prend) {
            PrendSelection(*liste);
            Termine(true);
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

void FormListeBase::showEvent(QShowEvent* evenement)
{
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window; the popup is then neither prepared nor placed again.
    if (!evenement->spontaneous()) {
        termine_ = false;
        FormShow();
    }
    QDialog::showEvent(evenement);
}

void FormListeBase::resizeEvent(QResizeEvent* evenement)
{
    QDialog::resizeEvent(evenement);
    FormResize();
}

void FormListeBase::keyPressEvent(QKeyEvent* evenement)
{
    // Serves when the focus is outside the lists, whose own Escape is consumed by the filter.
    if (evenement->key() == Qt::Key_Escape) {
        Termine(false);
        return;
    }
    QDialog::keyPressEvent(evenement);
}

bool FormListeBase::event(QEvent* evenement)
{
    // The visibility test ignores a deactivation that arrives before the show or after the hiding.
    if (evenement->type() == QEvent::WindowDeactivate && isVisible() && !boiteOuverte_)
        Termine(false); // FormDeactivate: a click outside the popup ends it
    return QDialog::event(evenement);
}

void FormListeBase::mousePressEvent(QMouseEvent* evenement)
{
    const QPoint point = evenement->position().toPoint();
    // childAt returns null only where no child widget lies, so a press on a panel, label or button
    // starts no drag.
    if (evenement->button() == Qt::LeftButton && !childAt(point))
        FormMouseDown(point);
    QDialog::mousePressEvent(evenement);
}

void FormListeBase::mouseMoveEvent(QMouseEvent* evenement)
{
    FormMouseMove(evenement->position().toPoint());
    QDialog::mouseMoveEvent(evenement);
}

void FormListeBase::mouseReleaseEvent(QMouseEvent* evenement)
{
    FormMouseUp();
    QDialog::mouseReleaseEvent(evenement);
}
