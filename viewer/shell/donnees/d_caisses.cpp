/*
 * Shows cash-register tickets in a window holding two stacked sets of controls, live and playback,
 * of which MontreJeu shows one at a time. A message leads to AfficheTicketCaisse, which reads the
 * hand-off file, lets the ticket_ model lay it out and has Affiche copy the model into the
 * widgets. The two sets have separate contents, so a live ticket can be stored while playback is
 * on screen. The free functions at the end act on many windows at once, either through the list
 * they are given or by searching the process's top-level widgets.
 */
#include "viewer/shell/donnees/d_caisses.h"

#include <QApplication>
#include <algorithm>
#include <QVBoxLayout>
#include <system_error>

#include "controls/contraste.h"
#include "platform/qt/texte_qt.h"
#include "viewer/base/apparence.h"
#include "viewer/shell/donnees/codes_leo.h"
#include "viewer/shell/donnees/fichiers_tickets.h"
#include "viewer/panes/table_voies.h"
#include "viewer/shell/donnees/police_look.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "controls/tcolor.h"

namespace {

constexpr int32_t CouleurFond = 0xDFDFDF;
constexpr int32_t CouleurTitre = 0x25C7FC;
constexpr int LargeurClient = 356, HauteurClient = 504;
constexpr int64_t GardeLectureMs = 20;
constexpr int NombreVoiesCaisses = 16;

void Colore(QWidget* controle, int32_t bgr)
{
    controle->setAutoFillBackground(true);
    QPalette palette = controle->palette();
    // Both roles are set because labels and plain widgets paint Window, while the text memos paint
    // Base.
    palette.setColor(QPalette::Window, zr8::versQColor(bgr));
    palette.setColor(QPalette::Base, zr8::versQColor(bgr));
    controle->setPalette(palette);
}

void AppliqueStyle(QWidget* controle, const StyleTexte& style)
{
    QFont police = controle->font();
    police.setBold(style.Gras);
    police.setStrikeOut(style.Barre);
    controle->setFont(police);
    // The code's colour, in a shade that reads on the ticket's grey (the window's key colour lets
    // the picture show through instead where the platform masks it).
    const QColor couleur = zr8::nuanceLisible(zr8::versQColor(style.Couleur), zr8::versQColor(CouleurFond));
    QPalette palette = controle->palette();
    // Labels draw with WindowText and memos with Text; setting both lets one function serve the
    // two kinds.
    palette.setColor(QPalette::WindowText, couleur);
    palette.setColor(QPalette::Text, couleur);
    controle->setPalette(palette);
}

void TaillePolice(QWidget* controle, int pixels)
{
    QFont police = controle->font();
    police.setPixelSize(pixels);
    controle->setFont(police);
}

QLabel* Titre(QWidget* parent, const char* nom)
{
    auto* panel = new QLabel(parent);
    panel->setObjectName(nom);
    panel->setFixedHeight(17);
    panel->setAlignment(Qt::AlignCenter);
    Colore(panel, CouleurTitre);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, zr8::nuanceLisible(palette.color(QPalette::WindowText), zr8::versQColor(CouleurTitre)));
    panel->setPalette(palette);
    TaillePolice(panel, 16);
    return panel;
}

QPlainTextEdit* Memo(QWidget* parent, const char* nom)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(nom);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Colore(memo, CouleurFond);
    TaillePolice(memo, 16);
    return memo;
}

// A ticket body: a scroll box without horizontal bar holding 38 hidden labels at x 13, 19 px
// apart from y 6, the last 18 three pixels lower; the first 18 in a 16-pixel font.
QScrollArea* Corps(QWidget* parent, const char* nom, const char* prefixe,
                   std::array<QLabel*, NombreLignesTicket>& lignes)
{
    auto* corps = new QScrollArea(parent);
    corps->setObjectName(nom);
    corps->setFrameShape(QFrame::NoFrame);
    corps->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent: setWidget below hands its ownership to the scroll area.
    auto* contenu = new QWidget;
    for (int i = 0; i < NombreLignesTicket; ++i) {
        auto* ligne = new QLabel(contenu);
        ligne->setObjectName(QString("%1%2").arg(prefixe).arg(i + 1));
        TaillePolice(ligne, i < 18 ? 16 : 13);
        // For example i = 19 lies at 6 + 361 = 367 and i = 20 at 6 + 380 + 3 = 389, a gap of 22 in
        // place of 19.
        ligne->move(13, 6 + 19 * i + (i >= 20 ? 3 : 0));
        ligne->hide();
        lignes[i] = ligne;
    }
    // The labels are placed by hand, without a layout, so the scroll range has to be stated. The
    // height is 6 + 19 * 38 + 3 + 6 = 737: the last label starts at 712, and its 19 pixels and the
    // margin of 6 end there.
    contenu->setMinimumSize(LargeurClient - 20, 6 + 19 * NombreLignesTicket + 3 + 6);
    corps->setWidget(contenu);
    Colore(corps, CouleurFond);
    Colore(contenu, CouleurFond);
    return corps;
}

} // namespace

TDCaisses::TDCaisses(int numero, QWidget* parent)
    : FenetrePaire("DCaisses", numero, CheminPositionCaisse), ticket_(TableCodesLeo(), LookVisu().CouleurPolice)
{
    // Passing the flags again keeps this a window of its own; setParent with the parent alone
    // would turn it into an embedded child.
    if (parent)
        setParent(parent, windowFlags());
    AppliquePoliceLook(*this);
    resize(LargeurClient, HauteurClient);

    auto* cadre = new QVBoxLayout(this);
    cadre->setContentsMargins(0, 0, 0, 0);
    Fond = new QWidget(this);
    Fond->setObjectName("Fond");
    Colore(Fond, CouleurFond);
    cadre->addWidget(Fond);
    auto* pile = new QVBoxLayout(Fond);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    Panel1 = Titre(Fond, "Panel1");
    Panel2 = Titre(Fond, "Panel2");
    Memo1 = Memo(Fond, "Memo1");
    Memo4 = Memo(Fond, "Memo4");
    Memo2 = Memo(Fond, "Memo2");
    Memo5 = Memo(Fond, "Memo5");
    Corps1 = Corps(Fond, "Corps1", "Ligne", Ligne);
    Corps2 = Corps(Fond, "Corps2", "Label", Label);
    // The order is the order from top to bottom. Both sets share one column, which works because a
    // hidden widget takes no room in the layout.
    for (QWidget* controle : std::initializer_list<QWidget*>{Panel1, Panel2, Memo1, Memo4, Memo2, Memo5, Corps1, Corps2})
        pile->addWidget(controle);
    MontreJeu(true);
    DimensionneMemos();
}

void TDCaisses::DimensionneMemos()
{
    Memo1->setFixedHeight(40);
    Memo2->setFixedHeight(20);
    Memo4->setFixedHeight(40);
    Memo5->setFixedHeight(20);
}

void TDCaisses::MontreJeu(bool live)
{
    for (QWidget* controle : std::initializer_list<QWidget*>{Panel1, Memo1, Memo2, Corps1})
        controle->setVisible(live);
    for (QWidget* controle : std::initializer_list<QWidget*>{Panel2, Memo4, Memo5, Corps2})
        controle->setVisible(!live);
}

void TDCaisses::AppliqueCouleurCle()
{
    constexpr int32_t cle = 0xFF0000;
    // The bodies' inner widgets are listed apart from their scroll areas because they fill their
    // own background. Text colours are left as they are.
    for (QWidget* controle : std::initializer_list<QWidget*>{Fond, Panel1, Panel2, Memo1, Memo2, Corps1, Memo4,
                                                             Memo5, Corps2, Corps1->widget(), Corps2->widget()})
        Colore(controle, cle);
}

void TDCaisses::Affiche(bool lecture)
{
    const JeuTicket& jeu = ticket_.Jeu(lecture);
    (lecture ? Panel2 : Panel1)->setText(zr8::versQString(jeu.Titre));
    QPlainTextEdit* memos[] = {lecture ? Memo4 : Memo1, lecture ? Memo5 : Memo2};
    const MemoTicket* modeles[] = {&jeu.Memo1, &jeu.Memo2};
    for (int i = 0; i < 2; ++i) {
        memos[i]->setPlainText(zr8::versQString(modeles[i]->Texte));
        AppliqueStyle(memos[i], modeles[i]->Style);
    }
    auto& labels = lecture ? Label : Ligne;
    for (int i = 0; i < NombreLignesTicket; ++i) {
        const LigneTicket& ligne = jeu.Lignes[i];
        labels[i]->setText(zr8::versQString(ligne.Texte));
        AppliqueStyle(labels[i], ligne.Style);
        // No layout sizes these labels, so without this a longer text would be cut at the width of
        // the previous one.
        labels[i]->adjustSize();
        labels[i]->setVisible(ligne.Visible);
    }
    // The displayed text has just changed, so the mask is renewed, except while TimerInit is still
    // running.
    if (!TimerInit->isActive())
        MasqueCle();
}

void TDCaisses::EffaceTicketCaisse(bool lecture)
{
    ticket_.EffaceTicketCaisse(lecture);
    Affiche(lecture);
}

void TDCaisses::AfficheTicketCaisse(bool lecture, int numero)
{
    // Background windows stop here and so do not touch the hand-off file of their text window.
    if (!EstTexte())
        return;
    const auto& donnees = Visu().Dossiers.DossierDonnees;
    // The number is part of the live name alone; the playback path depends on the window, which is
    // why MAG_CAISSES passes 0.
    const auto fichier = lecture ? CheminTicketLecture(donnees, NumeroFenetre)
                                 : CheminTicketLive(donnees, NumeroFenetre, numero);
    const auto texte = LitTicketRemis(fichier);
    // Without a readable file the ticket already shown stays.
    if (!texte)
        return;
    if (Leo)
        ticket_.AfficheGenre0(lecture, NumeroFenetre, *texte);
    else
        ticket_.AfficheGenre2(lecture, *texte);
    std::error_code erreur;
    // The overload with an error code does not throw; a file that cannot be deleted does not stop
    // the ticket from being shown.
    std::filesystem::remove(fichier, erreur);
    Affiche(lecture);
}

void TDCaisses::ApplicationEvents1Message(uint32_t id, uint32_t wParam, uint32_t)
{
    const auto message = Visu().Messages.trouve(id);
    if (!message)
        return;
    switch (*message) {
    case MessageZr8::NEW_CAISSES:
        // wParam is a file number, not a register: each text window tries the file that carries
        // its own register and this number, and keeps its ticket when there is none.
        if (static_cast<int32_t>(wParam) != DernierNumeroLive) {
            AfficheTicketCaisse(false, static_cast<int32_t>(wParam));
            DernierNumeroLive = static_cast<int32_t>(wParam);
        }
        break;
    case MessageZr8::MAG_CAISSES: {
        if (static_cast<int32_t>(wParam) != NumeroFenetre)
            break;
        const int64_t maintenant = (Horloge ? *Horloge : zr8::clock()).nowMs();
        // After a ticket handled at 1000 ms, a message at 1010 is dropped and one at 1020 is
        // taken; one in the same millisecond passes too. A dropped message does not move
        // DernierTraitement, so a steady stream cannot hold tickets back for ever.
        if (maintenant == DernierTraitement || maintenant - DernierTraitement >= GardeLectureMs) {
            DernierTraitement = maintenant;
            AfficheTicketCaisse(true, 0);
        }
        break;
    }
    case MessageZr8::FIN_DE_CAISSES:
        if (isVisible())
            hide();
        break;
    default:
        break;
    }
}

void SauvePositionCaisse(TDCaisses& fenetre)
{
    fenetre.SauvePosition();
}

void SauvePositionsCaissesLiees(std::vector<std::unique_ptr<TDCaisses>>& fenetres)
{
    for (int voie = 0; voie < NombreVoiesCaisses; ++voie) {
        LiensCaisses liens;
        {
            GardeSectionUnitaire garde(voie);
            // The links are copied so that the pane's section is held just for the copy and not
            // during the saves.
            liens = TableVoies[voie].LiensCaisses;
        }
        // The count comes from a shared table; clamping it keeps the index inside the array of
        // links.
        for (int i = 0; i < std::clamp(liens.NombreCaisses, 0, MaxLiensCamera); ++i) {
            const int32_t code = liens.Caisses[i].CodeCaisse;
            // Code n is the window at index n - 1, so code 3 saves fenetres[2]. Codes outside the
            // range or beyond the windows created are passed over, and a register linked to two
            // panes is saved twice.
            if (code >= 1 && code <= EcartFenetresPaire && static_cast<int>(fenetres.size()) > code - 1)
                SauvePositionCaisse(*fenetres[code - 1]);
        }
    }
}

void AspectCaisses(std::vector<std::unique_ptr<TDCaisses>>& fenetres, bool live)
{
    for (auto& fenetre : fenetres) {
        // Cleared before it is shown, so that a ticket from an earlier playback does not reappear.
        if (!live)
            fenetre->EffaceTicketCaisse(true);
        fenetre->MontreJeu(live);
    }
}

namespace {

template <class Action> void PourChaqueFenetreCaisse(Action action)
{
    // The list includes hidden windows, so their playback sets are emptied as well, and so are
    // those of the background windows.
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (auto* caisse = dynamic_cast<TDCaisses*>(fenetre))
            action(*caisse);
}

} // namespace

void VideTicketsLecture()
{
    PourChaqueFenetreCaisse([](TDCaisses& f) { f.EffaceTicketCaisse(true); });
}

bool TicketsCaisseVisibles()
{
    bool visible = false;
    PourChaqueFenetreCaisse([&](TDCaisses& f) { visible = visible || f.isVisible(); });
    return visible;
}
