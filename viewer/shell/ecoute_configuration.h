#pragma once
// The listener of the settings program's "Reload" datagram on a remote client. Only this
// machine's settings program sends it, so the socket listens on the loopback address alone.
// The order starts TimerReload, whose push sends the parameter files to the recorder
// (poussee_configuration.h); a push that ended closes the viewer so that it restarts.
#include <QTimer>
#include <QUdpSocket>
#include <cstdint>
#include <functional>

#include "viewer/shell/etats/poussee_configuration.h"

class EcouteConfiguration : public QObject {
public:
    explicit EcouteConfiguration(QObject* parent = nullptr);
    // Binds 127.0.0.1:port; false when the port is taken or out of range.
    bool Ecoute(int32_t port);
    QUdpSocket& Socket() { return socket_; }

    // Reads one datagram of at most 300 bytes; "RELOAD" in any case starts TimerReload,
    // outside multi-site mode. One push at a time: an order that comes while a push or its box
    // is under way is taken into that push.
    void UDPConfigDataAvailable();
    // The push to the recorder of the main window (AdresseServeur, PortServeur, DossierDonnees
    // taken now, the waits, clock and cursor from Reglages: Qt's hourglass unless set). An order
    // taken in meanwhile pushes again the files changed since they were sent. Then Fermeture,
    // once, when the push ended. A push that failed leaves the viewer open; an order taken during
    // it (while its error box was open) starts TimerReload again, for a whole new push.
    void TimerReloadTimer();

    QTimer* TimerReload; // one shot, 10 ms
    PousseeConfiguration Reglages;
    // Sets the close without question and closes the main window.
    std::function<void()> Fermeture;

private:
    PousseeConfiguration ReglagesPoussee() const;

    QUdpSocket socket_;
    // From the start of a push to its end; for good once it ended, since the viewer closes.
    bool pousseeEnCours_ = false;
    bool ordreRecuPendantPoussee_ = false;
};
