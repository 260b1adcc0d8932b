#pragma once
// The QApplication of a widget test, on Qt's offscreen platform unless another is asked for.
// It is never destroyed: destroying it among the static objects at exit runs after Qt's own
// statics are gone and crashes in the pointing-device list of a test that showed windows.
// The user's settings file is one of the process's own: no test reads or writes the user's.
#include <QApplication>
#include <QTemporaryDir>

#include "controls/polices.h"

namespace zr8::test {

inline QApplication& guiApp()
{
    static int argc = 1;
    static char name[] = "zr8-test";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QTemporaryDir reglages;
    static const bool reglagesPropres = qputenv("XDG_CONFIG_HOME", reglages.path().toLocal8Bit());
    (void)reglagesPropres;
    static QApplication* app = new QApplication(argc, argv);
    static const bool polices = (zr8::UnifiePolices(), true);
    (void)polices;
    return *app;
}

} // namespace zr8::test
