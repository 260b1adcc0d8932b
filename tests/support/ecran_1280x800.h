#pragma once
// Qt's offscreen platform with one 1280 x 800 screen, the smallest a window must fit (its own
// default screen is 800 x 800). Call before the QApplication exists; a platform asked for in
// QT_QPA_PLATFORM other than the offscreen one is kept.
#include <QByteArray>
#include <QCoreApplication>

namespace zr8::test {

inline void Ecran1280x800()
{
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    if (QCoreApplication::instance() || !(plateforme.isEmpty() || plateforme == "offscreen"))
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZR8_SOURCE_DIR "/tests/support/ecran_1280x800.json");
}

} // namespace zr8::test
