/*
 * Adds a code to the shared point page and derives the label from it. A changed code starts
 * TimerCode, whose timeout rewrites the disabled label edit and runs the modification test. The
 * code has its own binding and also reaches the save check through CodeSaisi.
 */
#include "zozivezo/pages/points/form_acces.h"

#include <QEvent>
#include <QGridLayout>

#include "platform/cp1252.h"
#include "zozivezo/pages/recorder/spin_fleches.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

constexpr int DelaiLibelleMs = 10;

TablePoints tableAcces()
{
    TablesParametres& t = Tables();
    return TableDePoints(t.ParametresControlesAcces, t.NbAcces, ChercheAcces, TrieAcces,
                         ansi("Une caméra ne peut être affectée à plus de 10 contrôles d'accès"));
}

} // namespace

TFormAcces::TFormAcces(QWidget* proprietaire)
    : FichePointCameras(ClasseFiche::TFormAcces, proprietaire, tableAcces(), "Contrôle d'accès (clavier/lecteur badge)",
                        "Une caméra ne peut être associée à plus de 10 contrôles d'accès différents")
{
    // The cast holds because FichePointCameras::construitControles stores a QGridLayout there.
    // That grid leaves row 0 free, which the code takes.
    auto* champs = static_cast<QGridLayout*>(ChampsPage());
    LabelNumero = new QLabel("Code", EditLibelle->parentWidget());
    LabelNumero->setObjectName("LabelNumero");
    SpinNumero = new SpinFleches(EditLibelle->parentWidget());
    SpinNumero->setObjectName("SpinNumero");
    SpinNumero->setRange(0, 65535);
    // Set after the range, and before valueChanged is connected, so this first value does not
    // start the timer.
    SpinNumero->setValue(10);
    SpinNumero->installEventFilter(this);
    champs->addWidget(LabelNumero, 0, 0);
    champs->addWidget(SpinNumero, 0, 1);
    EditLibelle->setEnabled(false);
    TimerCode = new QTimer(this);
    TimerCode->setObjectName("TimerCode");
    // Starting a running timer restarts it, so changes less than 10 ms apart make the label once,
    // from the last code.
    TimerCode->setSingleShot(true);
    TimerCode->setInterval(DelaiLibelleMs);
    connect(TimerCode, &QTimer::timeout, this, &TFormAcces::TimerCodeTimer);
    connect(SpinNumero, &QSpinBox::valueChanged, this, &TFormAcces::SpinNumeroChange);
    Liaisons.ajoute({{champLie(ParametresControleAcces::ChampCode)}, adapte(SpinNumero)});
    // Comes last: it adds the label's binding and runs FormCreate, so the code's control and
    // binding must already exist.
    Termine();
}

// isEnabledTo ignores whether the page itself or its parents are disabled; only the panel and what
// lies between it and the page count.
void TFormAcces::SpinNumeroChange()
{
    // The load disables the input panel while it sets the stored code.
    if (PanelFenetreSaisie->isEnabledTo(this))
        TimerCode->start();
}

void TFormAcces::TimerCodeTimer()
{
    TimerCode->stop();
    EditLibelle->setEnabled(true);
    // Code 12 gives "porte 12"; the longest, "porte 65535", has 11 characters and fits the edit's
    // 20.
    EditLibelle->setText(QStringLiteral("porte %1").arg(SpinNumero->value()));
    EditLibelle->setEnabled(false);
    VerifieModifications();
}

bool TFormAcces::eventFilter(QObject* objet, QEvent* evenement)
{
    // A press on the spin box remakes the label even if the code stays the same. The event is
    // still passed on, so the box handles it as usual.
    if (objet == SpinNumero && evenement->type() == QEvent::MouseButtonPress)
        SpinNumeroChange();
    return FichePointCameras::eventFilter(objet, evenement);
}

void EnregistrePageAcces(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormAcces, [](QWidget* proprietaire) { return new TFormAcces(proprietaire); });
}
