/*
 * Keeps a text window and its background together as one unit, driven by four timers. Shortly
 * after construction one timer restores the saved place and another applies the colours and the
 * mask; while running, a periodic timer makes the background follow, and a delayed save runs after
 * a resize or mouse release. The text window leads: it writes the position file and moves its
 * partner, and Partenaire may be null until the pair is linked.
 */
#include "viewer/shell/donnees/fenetre_paire.h"

#include <QCloseEvent>

#include "viewer/shell/donnees/fichiers_tickets.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/annexes/masque_couleur.h"

namespace {

QTimer* MinuterieFenetrePaire(QWidget* fenetre, int ms, bool unique)
{
    auto* timer = new QTimer(fenetre);
    timer->setInterval(ms);
    timer->setSingleShot(unique);
    return timer;
}

} // namespace

FenetrePaire::FenetrePaire(const char* nom, int numero, FichierPosition fichierPosition, QColor cle)
    : NumeroFenetre(numero), TimerAffichage(MinuterieFenetrePaire(this, 1600, true)), TimerSauve(MinuterieFenetrePaire(this, 100, true)),
      TimerInit(MinuterieFenetrePaire(this, 1500, true)), TimerPosition(MinuterieFenetrePaire(this, 250, false)),
      fichierPosition_(std::move(fichierPosition)), cle_(cle)
{
    setObjectName(QString("%1%2").arg(nom).arg(numero));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    connect(TimerAffichage, &QTimer::timeout, this, &FenetrePaire::TimerAffichageTimer);
    connect(TimerSauve, &QTimer::timeout, this, &FenetrePaire::TimerSauveTimer);
    connect(TimerInit, &QTimer::timeout, this, &FenetrePaire::TimerInitTimer);
    connect(TimerPosition, &QTimer::timeout, this, &FenetrePaire::TimerPositionTimer);
    TimerInit->start();
    // Without a position file name the caller places the window, so neither the restoring nor the
    // following timer is started.
    if (fichierPosition_) {
        TimerAffichage->start();
        TimerPosition->start();
    }
}

std::filesystem::path FenetrePaire::Fichier() const
{
    // Calling an empty std::function throws, so callers check fichierPosition_ first.
    return fichierPosition_(Visu().Dossiers.DossierDonnees, NumeroTexte());
}

void FenetrePaire::SauvePosition()
{
    if (EstTexte() && fichierPosition_)
        EcritPlace(Fichier(), {x(), y(), height(), width()});
}

void FenetrePaire::MasqueCle()
{
    if (EstTexte())
        MasqueCouleurCle(*this, grab().toImage(), cle_);
}

void FenetrePaire::TimerAffichageTimer()
{
    TimerAffichage->stop();
    if (!fichierPosition_)
        return;
    const PositionFenetre actuelle{x(), y(), height(), width()};
    // Both halves read the file of the text window: windows 3 and 19 both use number 3 and land on
    // the same place.
    const PositionFenetre p = LitPositionFenetre(Fichier(), actuelle, PlaceSansFichier(actuelle));
    move(p.Gauche, p.Haut);
    resize(p.Largeur, p.Hauteur);
}

void FenetrePaire::TimerSauveTimer()
{
    TimerSauve->stop();
    SauvePosition();
    // The background catches up on size here, since the periodic timer copies only the position.
    if (EstTexte() && Partenaire) {
        Partenaire->resize(size());
        Partenaire->move(pos());
    }
}

void FenetrePaire::TimerInitTimer()
{
    TimerInit->stop();
    if (EstTexte()) {
        AppliqueCouleurCle();
        // The mask is made from a grab of the window, so the key colour has to be applied first.
        MasqueCle();
        if (isVisible())
            raise();
    } else {
        // Alpha blending is on at its full value until the opacity setting changes it; the key
        // colour black is the form's default and its panels hold none.
        MasqueCouleurCle(*this, grab().toImage(), Qt::black);
    }
}

void FenetrePaire::TimerPositionTimer()
{
    // Only the text window leads; the timer of a background stops itself at its first tick.
    if (!EstTexte()) {
        TimerPosition->stop();
        return;
    }
    if (!Partenaire || Partenaire->pos() == pos())
        return;
    // The flag is set on the partner around the move so that an activation during it does not
    // raise the text window from changeEvent.
    Partenaire->EnDeplacement = 1;
    Partenaire->move(pos());
    Partenaire->EnDeplacement = 0;
}

void FenetrePaire::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Redimensionne();
    // Each resize restarts the 100 ms delay, so dragging an edge saves once, after the last
    // change.
    if (fichierPosition_)
        TimerSauve->start();
}

void FenetrePaire::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (fichierPosition_)
        TimerSauve->start();
}

void FenetrePaire::closeEvent(QCloseEvent* event)
{
    // The event is refused in every case, so Qt does not close the window; hiding it below keeps
    // the object and its partner link usable.
    event->ignore();
    if (BlocageFermeture)
        return;
    SauvePosition();
    hide();
    if (EstTexte() && Partenaire)
        Partenaire->hide();
}

void FenetrePaire::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (!EstTexte() && isVisible() && !EnDeplacement && Partenaire)
        Partenaire->raise();
}
