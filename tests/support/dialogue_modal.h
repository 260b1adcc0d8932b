#pragma once
// Acts on the modal dialog of type D once it is shown (the caller then runs the code that shows
// it); a dialog the action leaves open is closed, so that no test waits for ever.
#include <QApplication>
#include <QTimer>
#include <functional>

namespace zr8::test {

template <typename D>
void pendantDialogue(std::function<void(D&)> action)
{
    auto* minuterie = new QTimer;
    minuterie->setInterval(5);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action] {
        auto* dialogue = dynamic_cast<D*>(QApplication::activeModalWidget());
        if (!dialogue)
            return;
        minuterie->stop();
        minuterie->deleteLater();
        action(*dialogue);
        if (QApplication::activeModalWidget() == dialogue)
            dialogue->close();
    });
    minuterie->start();
}

} // namespace zr8::test
