#pragma once
// The end of the session (SIGTERM, SIGHUP) and an interrupt from the terminal (SIGINT) close the
// boxes (FermeBoitesSurArret), then run `fermeture` on the main thread while `contexte` lives.
#include <functional>

class QObject;
class QWidget;

void FermeSurSignal(QObject* contexte, std::function<void()> fermeture);
// A stop request: the boxes and dialogs open close as cancelled and every later box is answered
// at once (zr8::arreteBoites), so that no sequence waits on a box any more.
void FermeBoitesSurArret();
// The same closing the window as its close button does.
void FermeSurSignal(QWidget* fenetre);
