/*
 * Turns termination signals into ordinary event loop work. The handler writes a byte to a pipe, a
 * QSocketNotifier wakes on its read end, and the slot closes the boxes before running the caller's
 * closure.
 */
#include "controls/fermeture_signal.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "platform/message_service.h"

namespace {

int tubeSignal[2] = {-1, -1};

// Runs in signal context, where Qt calls and memory allocation are forbidden; write is allowed
// there.
void recoitSignal(int)
{
    const char octet = 1;
    [[maybe_unused]] ssize_t n = ::write(tubeSignal[1], &octet, 1);
}

} // namespace

void FermeSurSignal(QObject* contexte, std::function<void()> fermeture)
{
    // The pipe is created once and kept for later calls. Non-blocking ends let the read loop below
    // stop on an empty pipe and keep the handler from hanging on a full one.
    if (tubeSignal[0] < 0 && ::pipe2(tubeSignal, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(tubeSignal[0], QSocketNotifier::Read, contexte);
    QObject::connect(notifier, &QSocketNotifier::activated, contexte, [fermeture = std::move(fermeture)] {
        char octets[16];
        while (::read(tubeSignal[0], octets, sizeof octets) > 0) {
        }
        FermeBoitesSurArret();
        fermeture();
    });
    struct sigaction action {};
    action.sa_handler = recoitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int numero : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(numero, &action, nullptr);
}

void FermeBoitesSurArret()
{
    // Comes first, so that a box opened in reaction to a reject below is answered at once.
    zr8::arreteBoites();
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (auto* dialogue = qobject_cast<QDialog*>(fenetre); dialogue && dialogue->isVisible())
            dialogue->reject();
}

void FermeSurSignal(QWidget* fenetre)
{
    FermeSurSignal(fenetre, [fenetre] { fenetre->close(); });
}
