/*
 * Runs a pair of windows for one register's OMC tickets: a text window that reads the files and
 * draws the ticket, and a background window behind it that carries the section colours and the
 * opacity. Messages lead the text window to a hand-off record, which is combined with the current
 * properties into ticket_ and then drawn by Montre. Both windows load one properties file, found
 * through NumeroTexte, which also holds their place and size. Timers do the rest: loading the
 * properties, saving the place, keeping the background under the text and applying the display
 * mode.
 */
#include "viewer/shell/donnees/d_caisses_omc.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <cstdio>
#include <system_error>

#include "platform/fichier_octets.h"
#include "platform/qt/texte_qt.h"
#include "viewer/panes/table_voies.h"
#include "viewer/shell/voies/vue_voies.h"
#include "viewer/base/apparence.h"
#include "viewer/shell/donnees/d_prop_ticket_omc.h"
#include "viewer/shell/donnees/police_look.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/annexes/masque_couleur.h"
#include "viewer/base/sections_critiques.h"
#include "controls/tcolor.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t CouleurPanneaux = 0x25C7FC;
constexpr int32_t CleFond = 0xFF0000;
constexpr int LargeurClientDCaissesOmc = 330, HauteurClientDCaissesOmc = 489, HauteurCadre = 46;
constexpr int XGauche = 13, XDroite = 260, YLigne = 6, PasLigne = 19;
constexpr int MargeCorps = 28, MargeCadre = 33;
constexpr int NombreVoiesOMC = 16;

void ColoreDCaissesOmc(QWidget* controle, int32_t bgr)
{
    controle->setAutoFillBackground(true);
    QPalette palette = controle->palette();
    palette.setColor(QPalette::Window, zr8::versQColor(bgr));
    controle->setPalette(palette);
}

QTimer* MinuterieDCaissesOmc(QWidget* fenetre, int ms, bool actif)
{
    auto* timer = new QTimer(fenetre);
    timer->setInterval(ms);
    // One shot per start; the window is the parent and deletes the timer.
    timer->setSingleShot(true);
    if (actif)
        timer->start();
    return timer;
}

QLabel* Label(QWidget* parent, const char* nom, int x, int y)
{
    auto* label = new QLabel(parent);
    label->setObjectName(nom);
    label->move(x, y);
    return label;
}

// A header or footer panel and its four labels: 1G and 2G at x 13, 1D and 2D right-aligned,
// rows at y 6 and 25.
QWidget* Cadre(QWidget* parent, const char* nom, QLabel*& l1g, QLabel*& l1d, QLabel*& l2g, QLabel*& l2d)
{
    auto* cadre = new QWidget(parent);
    cadre->setObjectName(nom);
    cadre->setFixedHeight(HauteurCadre);
    ColoreDCaissesOmc(cadre, CouleurPanneaux);
    const std::string n(nom);
    l1g = Label(cadre, (n + "1G").c_str(), XGauche, 6);
    l1d = Label(cadre, (n + "1D").c_str(), XDroite, 6);
    l2g = Label(cadre, (n + "2G").c_str(), XGauche, 25);
    l2d = Label(cadre, (n + "2D").c_str(), XDroite, 25);
    return cadre;
}

void PoliceDCaissesOmc(QLabel* label, const PoliceOMC& p)
{
    QFont police = label->font();
    // An empty name leaves the family the label already has.
    if (!p.Nom.empty())
        police.setFamily(zr8::versQString(p.Nom));
    police.setPointSize(p.Taille);
    police.setBold(p.Gras);
    police.setItalic(p.Italique);
    police.setUnderline(p.Souligne);
    police.setStrikeOut(p.Barre);
    label->setFont(police);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, zr8::versQColor(p.Couleur));
    label->setPalette(palette);
}

void MontreLabel(QLabel* label, const LabelOMC& modele, bool visible)
{
    label->setText(zr8::versQString(modele.Texte));
    PoliceDCaissesOmc(label, modele.Police);
    label->adjustSize();
    label->setVisible(visible);
}

// The hand-off file of a ticket block: live "omc_<numero>.tmp", playback "omc_mag_<code>_<numero>.tmp".
fs::path FichierRemis(bool lecture, int numero, int code)
{
    // Large enough for both names: the longest, with two 11-character numbers, is 8 + 11 + 1 + 11
    // + 4 = 35 characters and the final zero.
    char nom[64];
    if (lecture)
        std::snprintf(nom, sizeof nom, "omc_mag_%d_%d.tmp", code, numero);
    else
        std::snprintf(nom, sizeof nom, "omc_%d.tmp", numero);
    return Visu().Dossiers.DossierDonnees / nom;
}

} // namespace

TDCaissesOMC::TDCaissesOMC(int numero, QWidget* parent)
    // The place lives in the properties file, never in a position file of the pair.
    : FenetrePaire("DCaissesOMC", numero, [](const fs::path&, int) { return fs::path(); })
{
    if (parent)
        setParent(parent, windowFlags());
    // The base class has its own handlers on these timers; they are cut off before the connections
    // below, or both sets would run at each tick.
    for (QTimer* t : {TimerAffichage, TimerSauve, TimerInit, TimerPosition})
        t->disconnect(this);
    TimerAffichage->setInterval(1500);
    // The properties are first loaded by this timer, 1.5 s after construction; until then
    // Proprietes holds its defaults.
    TimerAffichage->start();
    TimerEfface = MinuterieDCaissesOmc(this, 50, false);
    TimerRetaille = MinuterieDCaissesOmc(this, 100, false);
    TimerWM = MinuterieDCaissesOmc(this, 1000, false);
    connect(TimerAffichage, &QTimer::timeout, this, &TDCaissesOMC::TimerAffichageTimer);
    connect(TimerSauve, &QTimer::timeout, this, &TDCaissesOMC::TimerSauveTimer);
    connect(TimerInit, &QTimer::timeout, this, &TDCaissesOMC::TimerInitTimer);
    connect(TimerPosition, &QTimer::timeout, this, &TDCaissesOMC::TimerPositionTimer);
    connect(TimerEfface, &QTimer::timeout, this, &TDCaissesOMC::TimerEffaceTimer);
    connect(TimerRetaille, &QTimer::timeout, this, &TDCaissesOMC::TimerRetailleTimer);

    setAutoFillBackground(true);
    ColoreDCaissesOmc(this, 0x000000);
    AppliquePoliceLook(*this);
    resize(LargeurClientDCaissesOmc, HauteurClientDCaissesOmc);

    Entete = Cadre(this, "Entete", Entete1G, Entete1D, Entete2G, Entete2D);
    Pied = Cadre(this, "Pied", Pied1G, Pied1D, Pied2G, Pied2D);
    Corps = new QScrollArea(this);
    Corps->setObjectName("Corps");
    Corps->setFrameShape(QFrame::NoFrame);
    Corps->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content follows the width of the viewport, so a minimum height is all it needs for
    // scrolling.
    Corps->setWidgetResizable(true);
    auto* contenu = new QWidget;
    contenu->setMinimumHeight(YLigne + PasLigne * LignesTicketOMC + YLigne);
    for (int i = 0; i < LignesTicketOMC; ++i) {
        Gauche[i] = Label(contenu, QString("Gauche%1").arg(i).toUtf8().constData(), XGauche, YLigne + PasLigne * i);
        Droite[i] = Label(contenu, QString("Droite%1").arg(i).toUtf8().constData(), XDroite, YLigne + PasLigne * i);
        Gauche[i]->hide();
        Droite[i]->hide();
    }
    Corps->setWidget(contenu);
    ColoreDCaissesOmc(Corps->viewport(), CouleurPanneaux);
    ColoreDCaissesOmc(contenu, CouleurPanneaux);
    auto* pile = new QVBoxLayout(this);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    pile->addWidget(Entete);
    pile->addWidget(Corps, 1);
    pile->addWidget(Pied);
    // The panels cover the window, so right clicks made on them are caught through the event
    // filter.
    for (QWidget* w : {Entete, Pied, Corps->viewport(), contenu})
        w->installEventFilter(this);
    // Comes last because drawing goes through every label and measures Entete, Pied and Corps.
    EffaceTicketOMC();
}

int64_t TDCaissesOMC::Maintenant() const
{
    return (Horloge ? *Horloge : zr8::clock()).nowMs();
}

TDCaissesOMC* TDCaissesOMC::FenetreTexte()
{
    // Gives null for a background window without a partner, so callers must test the result.
    return EstTexte() ? this : static_cast<TDCaissesOMC*>(Partenaire);
}

void TDCaissesOMC::Montre()
{
    const std::pair<std::array<QLabel*, 4>, const std::array<LabelOMC, 4>*> cadres[] = {
        {{Entete1G, Entete1D, Entete2G, Entete2D}, &ticket_.Entete},
        {{Pied1G, Pied1D, Pied2G, Pied2D}, &ticket_.Pied}};
    for (const auto& [labels, modeles] : cadres)
        for (int i = 0; i < 4; ++i)
            MontreLabel(labels[i], (*modeles)[i], true);
    for (int i = 0; i < LignesTicketOMC; ++i) {
        MontreLabel(Gauche[i], ticket_.Gauche[i], ticket_.Gauche[i].Visible);
        MontreLabel(Droite[i], ticket_.Droite[i], ticket_.Droite[i].Visible);
    }
    // Alignment needs the widths that MontreLabel has just set, and the mask is made from a
    // picture of the finished window, so neither step can move up.
    AligneColonneDroite();
    RedoMasque();
}

void TDCaissesOMC::RedoMasque()
{
    // cle_ has no value until AppliqueProprietesOMC has run on the text window; before that there
    // is no colour to mask.
    if (EstTexte() && cle_)
        MasqueCouleurCle(*this, grab().toImage(), zr8::versQColor(*cle_));
}

void TDCaissesOMC::EffaceTicketOMC()
{
    ticket_.Efface();
    Montre();
}

void TDCaissesOMC::AligneColonneDroite()
{
    const int largeurCorps = Corps->width();
    for (QLabel* l : Droite)
        l->move(largeurCorps - l->width() - MargeCorps, l->y());
    for (QLabel* l : {Entete1D, Entete2D})
        l->move(Entete->width() - l->width() - MargeCadre, l->y());
    for (QLabel* l : {Pied1D, Pied2D})
        l->move(Pied->width() - l->width() - MargeCadre, l->y());
}

void TDCaissesOMC::AfficheTicketOMC(bool lecture, int numero, int code)
{
    if (!EstTexte() || NumeroFenetre != code)
        return;
    const fs::path fichier = FichierRemis(lecture, numero, code);
    const auto octets = zr8::readFileBytes(fichier);
    // A missing or unreadable file leaves the current ticket on screen.
    if (!octets)
        return;
    const auto record = EnregistrementOMC::Lit(*octets);
    if (!record)
        return; // a file of another length stays
    std::error_code erreur;
    // Deleted after the record has been accepted, and before it is drawn; a failure to delete is
    // ignored.
    fs::remove(fichier, erreur);
    ticket_.Applique(*record, Proprietes);
    Montre();
    MontreAutomatique();
    // Aligns the right column once more 100 ms later, when a window just shown has been through
    // its layout.
    TimerRetaille->start();
}

void TDCaissesOMC::MontreAutomatique()
{
    if (Proprietes.ModeAffichage() != AffichageAutomatique)
        return;
    const int64_t maintenant = Maintenant();
    // Both windows of the pair are shown and stamped, since each one measures its own display time
    // in Visibilite.
    for (FenetrePaire* f : {static_cast<FenetrePaire*>(this), Partenaire})
        if (auto* omc = static_cast<TDCaissesOMC*>(f)) {
            omc->show();
            omc->DerniereApparition = maintenant;
        }
}

void TDCaissesOMC::ApplicationEvents1Message(uint32_t id, uint32_t wParam, uint32_t lParam)
{
    const auto message = Visu().Messages.trouve(id);
    // lParam carries the register code. The background window ignores these messages, so each file
    // has one reader in the pair.
    if (!message || !EstTexte() || static_cast<int32_t>(lParam) != NumeroFenetre)
        return;
    const auto numero = static_cast<int32_t>(wParam);
    if (*message == MessageZr8::NEW_OMC) {
        // The number just taken has been announced again: its live file is removed without being
        // read and the display stays as it is.
        if (numero == DernierNumero) {
            std::error_code erreur;
            fs::remove(FichierRemis(false, numero, NumeroFenetre), erreur);
            return;
        }
        AfficheTicketOMC(false, numero, NumeroFenetre);
        // Kept whether or not a ticket could be read.
        DernierNumero = numero;
    } else if (*message == MessageZr8::MAG_OMC && numero != DernierNumero) {
        AfficheTicketOMC(true, numero, NumeroFenetre);
        DernierNumero = numero;
    }
}

bool TDCaissesOMC::TrouveVoieOMC()
{
    // Searches the displayed panes for the one linked to this pair's register; the first match
    // also gives the window its title, so a call made just to test has that effect too.
    for (int voie = 0; voie < NombreVoiesOMC; ++voie) {
        if (!VoieAffichee(voie))
            continue;
        int32_t code = 0;
        std::string libelle;
        {
            // Code and name are copied together under the pane's section, and the title is set
            // after it is released.
            GardeSectionUnitaire garde(voie);
            const FicheVoie& f = TableVoies[voie];
            code = f.CodeCaisseOmc;
            // The length is bounded by the array because a name that fills it may have no closing
            // zero.
            libelle.assign(f.LiensCaisses.Caisses[0].NomCaisse, ::strnlen(f.LiensCaisses.Caisses[0].NomCaisse,
                                                                            sizeof f.LiensCaisses.Caisses[0].NomCaisse));
        }
        // Code 0 means that the pane has no register and must not match.
        if (code != 0 && code == NumeroTexte()) {
            setWindowTitle(zr8::versQString(libelle));
            return true;
        }
    }
    return false;
}

void TDCaissesOMC::SauveProprietesOMC()
{
    const fs::path fichier = CheminProprietesOMC(Visu().Dossiers.DossierDonnees, NumeroTexte());
    // Starts from the file and not from Proprietes, so settings stored there by the dialogue or by
    // the partner survive; the geometry is all that is replaced. Defaults serve when the file
    // cannot be read.
    ProprietesTicketOMC p = LitFichierProprietesOMC(fichier).value_or(
        ProprietesTicketOMC::Defaut(x(), y(), height(), width()));
    p.FixeGeometrie(x(), y(), height(), width());
    EcritFichierProprietesOMC(fichier, p);
    Proprietes = p;
}

void TDCaissesOMC::AppliqueProprietesOMC(const ProprietesTicketOMC& proprietes)
{
    Proprietes = proprietes;
    QWidget* const panneaux[] = {Entete, Corps->viewport(), Pied};
    if (!EstTexte()) {
        // Section numbers start at 1 and the array at 0, so panneaux must stay in the order
        // header, body, footer.
        for (int s = SectionEntete; s <= SectionPied; ++s)
            ColoreDCaissesOmc(panneaux[s - 1], proprietes.Section(s).CouleurFond);
        ColoreDCaissesOmc(Corps->widget(), proprietes.Section(SectionCorps).CouleurFond);
        // The low byte of the opacity is scaled to Qt's range of 0 to 1: 255 is opaque and 128
        // gives about 0.5.
        setWindowOpacity((proprietes.Opacite() & 0xFF) / 255.0);
        MasqueCouleurCle(*this, grab().toImage(), zr8::versQColor(CleFond));
        return;
    }
    // The text window is painted all over in one key colour, worked out from the body's font
    // colour, so that RedoMasque can mask everything but the writing.
    cle_ = ::CouleurCle(proprietes.Section(SectionCorps).CouleurPolice);
    for (QWidget* w : panneaux)
        ColoreDCaissesOmc(w, *cle_);
    ColoreDCaissesOmc(Corps->widget(), *cle_);
    ColoreDCaissesOmc(this, *cle_);
    RedoMasque();
    // Puts the text back in front of its background.
    if (isVisible())
        raise();
}

void TDCaissesOMC::OuvreProprietesOMC()
{
    NumeroProprietes = NumeroTexte();
    {
        // The inner block destroys the dialogue before its result is looked at.
        TDPropTicketOMC dialogue(this);
        if (const auto& execute = SelecteursProprietesOMC().Execute)
            execute(dialogue);
    }
    // Any result other than 0 leaves the ticket, the file and both windows as they were.
    if (ResultatProprietes != 0)
        return;
    TimerEfface->start();
    // Saved before the timers below are started, since both windows then load this file again, 50
    // ms later, to take on the new look.
    SauveProprietesOMC();
    for (FenetrePaire* f : {static_cast<FenetrePaire*>(this), Partenaire})
        if (f) {
            f->TimerAffichage->setInterval(50);
            f->TimerAffichage->start();
        }
}

void TDCaissesOMC::TimerAffichageTimer()
{
    TimerAffichage->stop();
    const auto p = LitFichierProprietesOMC(CheminProprietesOMC(Visu().Dossiers.DossierDonnees, NumeroTexte()));
    if (!p)
        return;
    // Both windows of the pair read the same file and so end up at the same place and size.
    move(p->Gauche(), p->Haut());
    resize(p->Largeur(), p->Hauteur());
    AppliqueProprietesOMC(*p);
}

void TDCaissesOMC::TimerInitTimer()
{
    TimerInit->stop();
    if (EstTexte() && isVisible())
        raise();
}

void TDCaissesOMC::TimerSauveTimer()
{
    TimerSauve->stop();
    SauveProprietesOMC();
    // The text window leads: it brings its background along, while a move of the background does
    // not pull the text with it.
    if (EstTexte() && Partenaire) {
        Partenaire->resize(size());
        Partenaire->move(pos());
    }
}

void TDCaissesOMC::Visibilite()
{
    switch (Proprietes.ModeAffichage()) {
    case AffichageManuel:
        // In manual mode the window is hidden once no displayed pane has its register, but it is
        // not shown again from here.
        if (isVisible() && !TrouveVoieOMC())
            hide();
        break;
    case AffichageAutomatique:
        // The setting is in minutes: 5 gives 300,000 ms since the last ticket. The 64-bit type
        // keeps the product from overflowing.
        if (isVisible() && Maintenant() - DerniereApparition > int64_t{Proprietes.TempsAffichage()} * 60'000)
            hide();
        break;
    case AffichageToujours:
        // Here the window follows the panes both ways, shown as well as hidden.
        setVisible(TrouveVoieOMC());
        break;
    default:
        break;
    }
}

void TDCaissesOMC::TimerPositionTimer()
{
    // Runs before the test below because the background window must apply its display mode too.
    Visibilite();
    if (!EstTexte() || !Partenaire || Partenaire->pos() == pos())
        return;
    // The flag is up just for the length of this move, marking it as one made by the partner.
    Partenaire->EnDeplacement = 1;
    Partenaire->move(pos());
    Partenaire->EnDeplacement = 0;
}

void TDCaissesOMC::TimerEffaceTimer()
{
    TimerEfface->stop();
    // Either window may have started the timer, but the ticket to empty belongs to the text
    // window.
    if (TDCaissesOMC* texte = FenetreTexte())
        texte->EffaceTicketOMC();
}

void TDCaissesOMC::TimerRetailleTimer()
{
    TimerRetaille->stop();
    AligneColonneDroite();
}

void TDCaissesOMC::mouseReleaseEvent(QMouseEvent* event)
{
    FenetrePaire::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        OuvreProprietesOMC();
}

bool TDCaissesOMC::eventFilter(QObject* objet, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        OuvreProprietesOMC();
        // Stops the event here; passed on, it could reach mouseReleaseEvent and open the dialogue
        // a second time.
        return true;
    }
    return FenetrePaire::eventFilter(objet, event);
}

void TDCaissesOMC::closeEvent(QCloseEvent* event)
{
    // The window is not destroyed by a close. In the automatic and permanent modes the request has
    // no effect at all, since Visibilite decides there.
    event->ignore();
    if (Proprietes.ModeAffichage() != AffichageManuel)
        return;
    // Saved while the window is still shown, so its last place is kept.
    SauveProprietesOMC();
    hide();
    if (EstTexte() && Partenaire)
        Partenaire->hide();
}

void TDCaissesOMC::changeEvent(QEvent* event)
{
    FenetrePaire::changeEvent(event);
    // Losing the focus is taken as the end of a move or resize by the user. A hidden window is
    // skipped.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        SauveProprietesOMC();
}

void VideTicketsOMC()
{
    // Hidden windows and backgrounds are found too, and each one's own ticket is emptied.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TDCaissesOMC*>(w))
            f->EffaceTicketOMC();
}
