#pragma once
// The end of the session (SIGTERM, SIGHUP) and an interrupt from the terminal (SIGINT) close
// the main window as its close button does.
class QWidget;

void FermeSurSignal(QWidget* fenetre);
