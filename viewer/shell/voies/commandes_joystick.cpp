/*
 * Connects the "Parler" menu item and gives the joystick code a set of callbacks that act on the
 * main window. The callbacks keep a reference to the window, which must outlive them, and those
 * that use its view, title commands or mouse helper test for it at call time, so the set can be
 * made before these exist.
 */
#include "viewer/shell/voies/commandes_joystick.h"

#include <QAction>
#include <QLabel>
#include <QMetaObject>
#include <QTimer>

#include "viewer/shell/voies/commandes_titres.h"
#include "viewer/live/son/parler_voie.h"
#include "viewer/shell/voies/souris_voies.h"
#include "viewer/shell/voies/vue_voies.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/lecteur_principale.h"

void BrancheParler(TLecteurPrincipale& form)
{
    QAction* menu = form.MenuParler;
    menu->setCheckable(true);
    // Qt toggles a checkable action before it emits triggered, so !coche is the state before the
    // click: clicking an unchecked item passes false. The pane is read at the click, not at the
    // wiring.
    QObject::connect(menu, &QAction::triggered, menu,
                     [menu](bool coche) { MenuParlerClick(*menu, PositionMagneto().VoieSelectionnee, !coche); });
}

void MarqueLabelsJoystick(TLecteurPrincipale& form, int voieMarquee)
{
    // Going through all the labels also clears the former mark; a value outside 0 to 15, such as
    // -1, clears them all.
    for (int n = 0; n < 16; ++n) {
        auto* label = form.findChild<QLabel*>(QStringLiteral("P%1").arg(n + 1));
        if (!label)
            continue;
        const bool marque = n == voieMarquee;
        QFont police = label->font();
        police.setBold(marque);
        label->setFont(police);
        label->setAutoFillBackground(marque);
        // Marked: red on white. Unmarked, the label takes the title bar's own colours back, its
        // text as readable on the bar as the bar's caption.
        QPalette couleurs;
        if (marque) {
            couleurs.setColor(QPalette::WindowText, Qt::red);
            couleurs.setColor(QPalette::Window, Qt::white);
        }
        label->setPalette(couleurs);
    }
}

ActionsJoystick ActionsFenetreJoystick(TLecteurPrincipale& form)
{
    ActionsJoystick a;
    a.MarqueLabels = [&form](int voie) { MarqueLabelsJoystick(form, voie); };
    a.BasculeVueUnique = [&form](int voie) {
        if (form.Vue)
            form.Vue->BasculeVueUnique(voie);
    };
    a.CommandeEnregistrementVoie = [&form](int voie, bool start) {
        if (form.TitresCommandes)
            form.TitresCommandes->CommandeEnregistrementVoie(voie, start);
    };
    a.Zoom = [&form](int voie, uint8_t sens) {
        // The direction and the pane are set before the request flag goes up, so that whoever sees
        // the flag finds them ready.
        form.EtatSouris.ZoomJoystickSens = sens;
        FixeVoieSelectionnee(voie);
        form.EtatSouris.DemandeZoomJoystick = 1;
        // A timer starts on its own thread: the main thread's.
        QMetaObject::invokeMethod(
            &form,
            [&form] {
                if (form.Souris)
                    form.Souris->TimerZoom->start();
            },
            Qt::QueuedConnection);
    };
    return a;
}
