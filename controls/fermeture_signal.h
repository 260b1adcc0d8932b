#pragma once
// The end of the session (SIGTERM, SIGHUP) and an interrupt from the terminal (SIGINT) run
// `fermeture` on the main thread while `contexte` lives.
#include <functional>

class QObject;
class QWidget;

void FermeSurSignal(QObject* contexte, std::function<void()> fermeture);
// The same closing the window as its close button does.
void FermeSurSignal(QWidget* fenetre);
