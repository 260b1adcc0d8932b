/*
 * Connects the main window's sound controls to the pane sound functions. The real-time box sets
 * the SonTempsReel flag, the button switches all sound, and the timer gives the sound to the
 * enlarged pane after its delay.
 */
#include "viewer/shell/son_lecteur.h"

#include <QCheckBox>
#include <QLayout>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "viewer/live/son/son_voies.h"
#include "viewer/live/son/th_son.h"
#include "viewer/panes/titres_voies.h"
#include "viewer/base/etat_lecteur.h"

SonLecteur::SonLecteur(QCheckBox* caseTempsReel, QWidget* panneau, QObject* parent)
    : QObject(parent), caseTempsReel_(caseTempsReel)
{
    auto* bouton = new QPushButton("Son", panneau);
    bouton->setObjectName("BoutonToutSon");
    bouton->setCheckable(true);
    if (panneau && panneau->layout())
        panneau->layout()->addWidget(bouton);
    BoutonToutSon = bouton;
    TimerSon = new QTimer(this);
    TimerSon->setObjectName("TimerSon");
    TimerSon->setInterval(IntervalleTimerSon);
    connect(TimerSon, &QTimer::timeout, this, [this] { TimerSonTimer(); });
    connect(bouton, &QPushButton::clicked, this, [this] { BoutonToutSonClick(); });
    if (caseTempsReel_)
        connect(caseTempsReel_, &QCheckBox::clicked, this, [this] { CaseSonTempsReelClick(); });
}

void SonLecteur::DemarreTimerSon()
{
    // A second call within the delay restarts the countdown, so quick pane switches end in one
    // sound change.
    if (Lecteur().Enregistreur.AudioDoubleClic())
        TimerSon->start();
}

void SonLecteur::CaseSonTempsReelClick()
{
    SonTempsReel = caseTempsReel_ && caseTempsReel_->isChecked() ? 1 : 0;
}

// The leading :: picks the free function; without it the method's own name would hide that
// function.
void SonLecteur::BoutonToutSonClick() { ::BoutonToutSonClick(BoutonToutSon->isChecked(), SurfaceTitresInstallee()); }

void SonLecteur::TimerSonTimer()
{
    // QTimer repeats by default; stopping it here makes each start fire once.
    TimerSon->stop();
    SonVoieAgrandie(SurfaceTitresInstallee());
}
