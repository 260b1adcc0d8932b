#pragma once
// TH_Huatu: the multicast probe of one brand. It sends two probes to a multicast group, waits
// for the answers on its listening port and appends one discovery line per answer to
// "huatu.txt" under lock A. A new thread runs per search; it is not stopped by the dialog but
// ends on its own stop byte or the program's.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/thread.h"
#include "zozivezo/window/decouverte/sondes_huatu.h"

struct ParametresHuatu {
    std::string groupe = "238.8.8.8";
    uint16_t portSonde = 60010;
    uint16_t portEcoute = 60011;
    std::string interfaceMulticast; // "" the default interface
    int attenteMs = 1000;
    std::filesystem::path fichier; // huatu.txt
};

// Sends one datagram to a dotted IPv4 address from a fresh socket allowing broadcast, waits
// 50 ms and closes it; an address not made of four numbers or a socket refused sends nothing.
bool EnvoieDatagramme(const std::string& ip, uint16_t port, const uint8_t* donnees, std::size_t taille,
                      const std::string& interfaceMulticast = {});

class TH_Huatu final : public zr8::WorkerThread {
public:
    explicit TH_Huatu(ParametresHuatu parametres) : parametres_(std::move(parametres)) { SetName("TH_Huatu"); }
    ~TH_Huatu() override;

protected:
    void Execute() override;

private:
    bool Arret() const;
    void Ajoute(const std::string& ligne);

    ParametresHuatu parametres_;
};

// The probe threads of the program: each search starts one here; ended ones are freed at the
// next start. The program's end stops and joins those still running.
class ThreadsHuatu {
public:
    void Lance(const ParametresHuatu& parametres);
    std::vector<zr8::WorkerThread*> Threads();

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<TH_Huatu>> threads_;
};
ThreadsHuatu& LesThreadsHuatu();
