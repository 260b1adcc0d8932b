/*
 * Sends both probes to the group, lets the answers gather in the listening socket during the wait,
 * then reads them one by one and appends a line for each to the results file. The listening socket
 * is bound and joined before the first probe leaves, so that an early answer finds it ready. The
 * registry at the end owns the threads under its own mutex.
 */
#include "zozivezo/window/decouverte/th_huatu.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "platform/clock.h"
#include "platform/udp_socket.h"
#include "libs/store/etat_programme.h"
#include "libs/store/verrous.h"
#include "zozivezo/window/decouverte/ligne_camera.h"

namespace {

constexpr int DelaiLectureMs = 10;
constexpr std::size_t TailleLecture = 200;

bool QuatreNombres(const std::string& ip)
{
    int a, b, c, d;
    char reste;
    return std::sscanf(ip.c_str(), "%d.%d.%d.%d%c", &a, &b, &c, &d, &reste) == 4;
}

} // namespace

bool EnvoieDatagramme(const std::string& ip, uint16_t port, const uint8_t* donnees, std::size_t taille,
                      const std::string& interfaceMulticast)
{
    if (!QuatreNombres(ip))
        return false;
    zr8::UdpSocket prise;
    if (!prise.open())
        return false;
    prise.setBroadcast(true);
    if (!interfaceMulticast.empty())
        prise.setMulticastInterface(interfaceMulticast);
    const bool envoye = prise.sendTo(ip, port, donnees, taille);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return envoye;
}

TH_Huatu::~TH_Huatu()
{
    Terminate();
    // Execute reads parametres_, so the members must not go away until WaitFor reports the
    // thread's end.
    while (!WaitFor(1000)) {
    }
}

bool TH_Huatu::Arret() const
{
    return Terminated() || Etat().FlagFinApplication.load() != 0;
}

void TH_Huatu::Execute()
{
    zr8::UdpSocket ecoute;
    if (!ecoute.open())
        return;
    ecoute.setBroadcast(true);
    ecoute.setReuseAddress(true);
    ecoute.bind("0.0.0.0", parametres_.portEcoute); // a failed bind still lets the probes go
    ecoute.joinMulticast(parametres_.groupe, parametres_.interfaceMulticast);
    for (const auto& sonde : {SondeHuatu1(), SondeHuatu2()})
        EnvoieDatagramme(parametres_.groupe, parametres_.portSonde, sonde.data(), sonde.size(),
                         parametres_.interfaceMulticast);
    // The answers wait in the socket until the end of the wait, on the process clock (tests end
    // the wait once their cameras have answered).
    const int64_t fin = zr8::clock().nowMs() + parametres_.attenteMs;
    while (zr8::clock().nowMs() < fin) {
        if (Arret())
            return;
        zr8::clock().sleepMs(DelaiLectureMs);
    }
    uint8_t tampon[TailleLecture];
    std::string expediteur;
    while (!Arret()) {
        const long lu = ecoute.receive(tampon, sizeof tampon, DelaiLectureMs, &expediteur);
        // The first result below 92 ends the thread; besides the stop flags, nothing else ends
        // this loop.
        if (lu < long(TailleMinReponseHuatu))
            return;
        Ajoute(LigneReponseHuatu(tampon, std::size_t(lu), expediteur));
    }
}

void TH_Huatu::Ajoute(const std::string& ligne)
{
    const int verrou = reglages::EntreSectionCritique();
    {
        // The inner block closes the file, and so flushes the line, before the lock is given back.
        std::ofstream fichier(parametres_.fichier, std::ios::binary | std::ios::app);
        fichier << ligne;
    }
    if (verrou == 0)
        reglages::QuitteSectionCritique();
}

void ThreadsHuatu::Lance(const ParametresHuatu& parametres)
{
    std::lock_guard garde(mutex_);
    // Only finished threads are destroyed here, so a new search does not wait for one still
    // running.
    std::erase_if(threads_, [](const std::unique_ptr<TH_Huatu>& t) { return t->Finished(); });
    threads_.push_back(std::make_unique<TH_Huatu>(parametres));
    threads_.back()->Start();
}

std::vector<zr8::WorkerThread*> ThreadsHuatu::Threads()
{
    // The pointers stay owned by the registry: a later Lance frees the finished ones, so do not
    // keep them past it.
    std::lock_guard garde(mutex_);
    std::vector<zr8::WorkerThread*> liste;
    for (auto& t : threads_)
        liste.push_back(t.get());
    return liste;
}

ThreadsHuatu& LesThreadsHuatu()
{
    static ThreadsHuatu threads;
    return threads;
}
