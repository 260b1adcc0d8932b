#pragma once
// The QApplication of a widget test, on Qt's offscreen platform unless another is asked for.
#include <QApplication>

namespace zr8::test {

inline QApplication& guiApp()
{
    static int argc = 1;
    static char name[] = "zr8-test";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

} // namespace zr8::test
