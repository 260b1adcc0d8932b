#pragma once
// The frame of a settings screenshot program: Qt's offscreen platform unless the environment
// chooses one, the application, and the pictures' folder as the one argument.
#include <QApplication>
#include <QDir>
#include <QSize>
#include <cstdio>

#include "controls/polices.h"

// The settings window in the pictures: the size it opens at on a 1280 x 800 screen.
inline const QSize TailleFenetreCaptures(1280, 800);

// Runs `prises` on the folder; the exit code: 0 when it succeeds, 1 when not, 2 without a folder.
inline int ProgrammeCaptures(int argc, char** argv, bool (*prises)(const QDir& dossier))
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    zr8::UnifiePolices();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    return prises(QDir(QString::fromLocal8Bit(argv[1]))) ? 0 : 1;
}
