#pragma once
// What the viewer's driven runs (screenshots, trials, the live benchmark) find and save on the
// viewer running in their process.
#include <QString>

class QPixmap;
class QWidget;

// The visible top-level window of that object name (the main window by default), or null.
QWidget* FenetreVisible(const char* nom = "LecteurPrincipale");

// Saves the picture to `sortie`; says so on the error stream when it cannot.
void SauveCapture(const QPixmap& image, const QString& sortie);
// The same with the whole primary screen.
void SauveEcran(const QString& sortie);
