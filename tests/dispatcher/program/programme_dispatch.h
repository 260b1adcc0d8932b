#pragma once
// The real zr8_dis on a temporary program folder and runtime folder, fed with datagrams over
// real UDP on loopback and heard through a bus endpoint of the test, as a viewer hears it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/dispatcher/fichiers_parametres.h"
#include "tests/support/dispatcher/message_recu.h"
#include "platform/bus/bus.h"
#include "tests/support/process/child_process.h"
#include "support/temp_folder.h"

class ProgrammeDispatch : public ::testing::Test {
protected:
    ProgrammeDispatch();
    ~ProgrammeDispatch() override;

    // A single-site DONNEES on the test's port: cameras 3 "Entree" and 7 "Parking" recorded,
    // 8 "Cour" inactive; device 9 "PORTE"; plans 1 {Parking}, 2 {Cour}, 3 {Entree, PORTE-2}.
    void EcritConfigurationMonoSite();
    // Starts zr8_dis with the command words and waits until its listener and endpoint are up.
    void Lance(const std::vector<std::string>& arguments = {});
    // Sends one datagram from the address (127.0.0.x) to the port (default: the dispatcher's).
    void Envoie(const std::string& datagramme, const std::string& depuis = "127.0.0.1", uint16_t vers = 0);
    // The messages posted for the datagram: those received before the answer to a "DISPLAY;"
    // sent right after it (datagrams are routed in order).
    std::vector<MessageRecu> Route(const std::string& datagramme, const std::string& depuis = "127.0.0.1");
    // Messages received until `nombre` arrived or a few seconds passed.
    std::vector<MessageRecu> Recoit(std::size_t nombre);
    // The dispatcher's exit status once it ended within a few seconds.
    std::optional<int> AttendFin();
    // Posts QuelvoZr8WM_ARRET_URGENT on the bus as an outside program would (the test's own
    // endpoint gets its copy too), then waits for the dispatcher's end: its exit status.
    std::optional<int> ArreteEnUrgence();
    // True while the dispatcher runs.
    bool EnCours();

    std::filesystem::path Racine() const { return racine_.path(); }
    std::filesystem::path Donnees() const { return racine_.path() / "DONNEES"; }
    std::string LitDonnees(const std::string& nom) const { return zr8::test::readFile(Donnees() / nom); }

    zr8::test::TempFolder racine_;
    uint16_t port; // the dispatcher port written into the recorder records
    std::unique_ptr<zr8::bus::Bus> bus;
    IdsMessages ids;

private:
    std::vector<MessageRecu> RecoitJusquA(const MessageRecu& sentinelle);
    std::optional<MessageRecu> Suivant(int delaiMs);
    std::size_t NombreTerminaux() const;

    zr8::test::ScopedEnv racineEnv_;
    zr8::test::ScopedEnv runtimeEnv_;
    std::unique_ptr<zr8::test::ChildProcess> dispatcher_;
};

// A UDP port free at the time of the call.
uint16_t PortLibre();
// True when nothing listens on the UDP port (the test could bind it).
bool PersonneNEcoute(uint16_t port);

// The single-site configuration with zr8_dis running on it.
class MonoSite : public ProgrammeDispatch {
protected:
    void SetUp() override
    {
        EcritConfigurationMonoSite();
        Lance();
    }
};
