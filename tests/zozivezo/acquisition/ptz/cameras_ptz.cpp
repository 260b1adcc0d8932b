/*
 * Splits a camera's recording into rounds. Each call adds a marker connection of its own, polls
 * until the marker is the last entry, and returns the entries since the previous call without it.
 */
#include "cameras_ptz.h"

#include <chrono>
#include <thread>

#include "platform/tcp_client.h"
#include "platform/tcp_io.h"

namespace zr8::test {

namespace {

constexpr std::string_view Marqueur = "--fin de tour--";

} // namespace

std::vector<std::string> CameraPtz::Recus()
{
    TcpClient marqueur;
    if (!marqueur.connect(adresse_, camera_.Port(), 2000))
        return {"(camera unreachable)"};
    sendAll(marqueur, Marqueur.data(), Marqueur.size(), 2000);
    marqueur.close();
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<std::string> recus = camera_.Recus();
    // The size test is needed because the previous round's marker stays last until something new
    // arrives: with lus_ at 3, three entries are still the old round.
    while ((recus.size() <= lus_ || recus.back() != Marqueur) && std::chrono::steady_clock::now() < fin) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        recus = camera_.Recus();
    }
    std::vector<std::string> tour(recus.begin() + std::ptrdiff_t(std::min(lus_, recus.size())), recus.end());
    lus_ = recus.size();
    if (!tour.empty() && tour.back() == Marqueur)
        tour.pop_back();
    return tour;
}

} // namespace zr8::test
