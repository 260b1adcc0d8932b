/*
 * Shows keypad events of one access point in a keyed window pair, with one caption and memo for
 * live and another for playback. A registered message passes the time guard, then the hand-off
 * file is read, matched against NomAcces, shown and deleted. A file for another point is left on
 * disk, so the order read, compare, delete matters. The free functions at the end switch every
 * window between live and playback or empty the playback set.
 */
#include "viewer/shell/donnees/d_claviers.h"

#include <QApplication>
#include <QEvent>
#include <QVBoxLayout>
#include <system_error>
#include <utility>

#include "platform/fichier_octets.h"
#include "platform/qt/texte_qt.h"
#include "viewer/shell/donnees/lignes_clavier.h"
#include "viewer/shell/donnees/style_donnees.h"
#include "viewer/base/etat_visualisateur.h"
#include "controls/tcolor.h"

namespace {

// Red and blue are equal here, so the value reads the same in RGB and in BGR order.
constexpr int32_t Fuchsia = 0xFF00FF;
constexpr int32_t CouleurTitreDClaviers = 2476028;
constexpr int32_t CouleurMemoDClaviers = 14671839;
constexpr int LargeurClientDClaviers = 247, HauteurClientDClaviers = 237;
constexpr int AffichageMs = 1500;

QLabel* TitreDClaviers(QWidget* parent, const char* nom)
{
    auto* panel = new QLabel(parent);
    panel->setObjectName(nom);
    panel->setFixedHeight(17);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    QFont police("Courier New");
    police.setPointSize(13);
    police.setBold(true);
    panel->setFont(police);
    ColoreControle(panel, CouleurTitreDClaviers);
    return panel;
}

} // namespace

// The clock is kept by reference, so one passed in must outlive the window.
TDClaviers::TDClaviers(int numero, zr8::Clock* horloge)
    : FenetrePaire("DClaviers", numero, CheminPositionClavier, zr8::versQColor(Fuchsia)),
      horloge_(horloge ? *horloge : zr8::clock())
{
    // The guard counts from the creation of the window, on the same clock that
    // ApplicationEvents1Message reads later.
    Garde.DernierTraitement = horloge_.nowMs();
    TimerAffichage->setInterval(AffichageMs);
    setFont(QFont("Courier New"));
    ColoreControle(this, Fuchsia);
    resize(LargeurClientDClaviers, HauteurClientDClaviers);
    auto* pile = new QVBoxLayout(this);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    Panel1 = TitreDClaviers(this, "Panel1");
    Panel2 = TitreDClaviers(this, "Panel2");
    Memo1 = MemoDonnees(this, "Memo1", CouleurMemoDClaviers);
    Memo2 = MemoDonnees(this, "Memo2", CouleurMemoDClaviers);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    for (QWidget* controle : std::initializer_list<QWidget*>{Panel1, Panel2, Memo1, Memo2})
        pile->addWidget(controle);
    MontreJeu(true);
}

void TDClaviers::MontreJeu(bool live)
{
    Panel1->setVisible(live);
    Memo1->setVisible(live);
    Panel2->setVisible(!live);
    Memo2->setVisible(!live);
}

void TDClaviers::VideLecture()
{
    Panel2->clear();
    Memo2->clear();
}

// Painting the four controls in the window's own key colour leaves only their text outside the
// key.
void TDClaviers::AppliqueCouleurCle()
{
    for (QWidget* controle : std::initializer_list<QWidget*>{Panel1, Panel2, Memo1, Memo2})
        ColoreControle(controle, Fuchsia);
}

bool TDClaviers::EcritPlace(const std::filesystem::path& fichier, const PositionFenetre& place) const
{
    return EcritPositionQuelconque(fichier, place);
}

void TDClaviers::changeEvent(QEvent* event)
{
    FenetrePaire::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Qt sends ActivationChange both on gaining and on losing the activation. The exchange keeps
    // the previous state, so only the step from active to inactive writes the place: false to true
    // saves nothing, true to false saves once.
    const bool etaitActive = std::exchange(active_, isActiveWindow());
    if (etaitActive && !active_)
        SauvePosition();
}

void TDClaviers::LitFichierClavier(bool lecture)
{
    if (!EstTexte() || !isVisible())
        return;
    const auto& donnees = Visu().Dossiers.DossierDonnees;
    const auto fichier = lecture ? CheminClavierLecture(donnees) : CheminClavierLive(donnees);
    const auto contenu = zr8::readFileBytes(fichier);
    if (!contenu)
        return;
    const EvenementClavier e = LitFichierClavierTexte(*contenu);
    if (e.Nom != NomAcces)
        return; // the file waits for the window of that point
    // Playback is stamped with the player's position, live with the wall clock, which Maintenant
    // can replace.
    const std::string titre = lecture ? TitreClavierLecture(PositionMagneto())
                                      : TitreClavierLive(Maintenant ? Maintenant() : std::time(nullptr));
    (lecture ? Panel2 : Panel1)->setText(zr8::versQString(titre));
    (lecture ? Memo2 : Memo1)->setPlainText(zr8::versQString(e.Texte1 + "\n" + e.Texte2));
    // With the error code a failed deletion does not throw; the file then stays and can be read
    // again at the next message.
    std::error_code erreur;
    std::filesystem::remove(fichier, erreur);
    if (!TimerInit->isActive())
        MasqueCle();
}

void TDClaviers::ApplicationEvents1Message(uint32_t id, uint32_t, uint32_t)
{
    // Unknown and unrelated messages leave before the guard, so they cannot use up its interval.
    const auto message = Visu().Messages.trouve(id);
    if (!message || (*message != MessageZr8::NEW_CLAVIER && *message != MessageZr8::MAG_CLAVIER))
        return;
    if (Garde.Accepte(horloge_.nowMs()))
        LitFichierClavier(*message == MessageZr8::MAG_CLAVIER);
}

void SauvePositionClavier(TDClaviers& fenetre)
{
    fenetre.SauvePosition();
}

// Going live only swaps the sets: a window hidden by playback is not shown again here, and
// LitFichierClavier ignores it while it is hidden.
void AspectClaviers(std::vector<std::unique_ptr<TDClaviers>>& fenetres, bool live)
{
    for (auto& fenetre : fenetres) {
        fenetre->MontreJeu(live);
        if (!live) {
            fenetre->VideLecture();
            fenetre->hide();
        }
    }
}

void VideClaviersLecture()
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (auto* clavier = dynamic_cast<TDClaviers*>(fenetre))
            clavier->VideLecture();
}
