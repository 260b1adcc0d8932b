#include "tools/viewer/pilote_visu.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdio>

QWidget* FenetreVisible(const char* nom)
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->objectName() == nom && fenetre->isVisible())
            return fenetre;
    return nullptr;
}

void SauveCapture(const QPixmap& image, const QString& sortie)
{
    if (!image.save(sortie))
        std::fprintf(stderr, "The picture could not be written to %s\n", qPrintable(sortie));
}

void SauveEcran(const QString& sortie) { SauveCapture(QGuiApplication::primaryScreen()->grabWindow(0), sortie); }
