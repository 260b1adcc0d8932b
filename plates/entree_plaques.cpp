/*
 * Starts the plates editor: it reads the INI of the program's folder and passes the result to the
 * main window in one session object. The window keeps a reference to that session, so the session
 * is declared first and outlives it.
 */
#include "plates/entree_plaques.h"

#include <QApplication>

#include "controls/fenetres_ecran.h"
#include "platform/cp1252.h"
#include "platform/folders.h"
#include "platform/message_service.h"
#include "platform/qt/texte_qt.h"
#include "plates/ini_reglage_plaques.h"
#include "plates/rp_principale.h"

int WinMain()
{
    zr8::PrepareEcranBureau();
    SessionPlaques session;
    session.RepProgramme = zr8::programFolder();
    const IniReglagePlaques ini = LitIniReglagePlaques(session.RepProgramme);
    if (ini.etat != IniReglagePlaques::Etat::Ok) {
        zr8::DemandeMessage d;
        d.texte = TexteErreurIni(ini.etat, session.RepProgramme);
        d.titre = "ERREUR";
        // No window exists yet that could own the box.
        d.sansProprietaire = true;
        zr8::messageService().affiche(d);
        return 1;
    }
    session.TexteDonnees = ini.texte;
    session.RepDonnees = ini.dossier;
    QApplication::setApplicationDisplayName(zr8::versQString(zr8::ansi("ZR8 Réglages Plaques")));
    TRP_Principale principale(session);
    principale.showMaximized();
    return QApplication::exec();
}
