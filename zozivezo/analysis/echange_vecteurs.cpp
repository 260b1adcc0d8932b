// The exchange with the motion-vector program: started beside the program when needed,
// reached on the loopback address, one access unit out and one reply in per picture.
#include <algorithm>
#include <string>

#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/tcp_io.h"
#include "zozivezo/analysis/reponse_vecteurs.h"
#include "zozivezo/analysis/th_ana_simplifiee.h"

namespace {

constexpr const char* NomProgrammeMV = "VOVID264.exe";
constexpr char TrameFin[] = "#####FIN#####";
constexpr int64_t DelaiEcritureMs = 1000;
// Pause between two tries of a connection the program refused.
constexpr int64_t PauseReessaiConnexionMs = 20;

void lanceProgramme(Th_ana_simplifiee& ana, int32_t port)
{
    zr8::clock().sleepMs(ana.Delais.LancementProgramme);
    TraceAnaSimplifiee(&ana, "Début Process");
    if (const auto programme = zr8::findProgram(NomProgrammeMV, zr8::programFolder())) {
        auto processus = std::make_unique<zr8::ChildProgram>(*programme, std::vector<std::string>{std::to_string(port)},
                                                             zr8::workFolder().value_or(std::filesystem::path{}));
        if (processus->started())
            ana.ProcessusMV = std::move(processus);
    }
    zr8::clock().sleepMs(ana.Delais.LancementProgramme);
}

// Connects within the connection time. A program just started may not listen yet on a busy
// machine: while it runs, a refused connection is tried again, as a blocking connection to a
// local port is on the platform the recorder was made for.
bool connecteSocket(Th_ana_simplifiee& ana, uint16_t port)
{
    const int64_t fin = zr8::clock().nowMs() + ana.Delais.Connexion;
    for (;;) {
        if (ana.SocketMV.connect("127.0.0.1", port, std::max<int64_t>(fin - zr8::clock().nowMs(), 1)))
            return true;
        const int64_t reste = fin - zr8::clock().nowMs();
        if (reste <= 0 || ana.Terminated() || !ana.ProcessusMV || !ana.ProcessusMV->running())
            return false;
        zr8::clock().sleepMs(std::min(reste, PauseReessaiConnexionMs));
    }
}

// Starts the program when none runs and connects when not connected; false on failure.
bool connecte(Th_ana_simplifiee& ana)
{
    const int32_t port = ana.PortMV;
    if (!ana.ProcessusMV)
        lanceProgramme(ana, port);
    if (ana.SocketMV.isOpen())
        return true;
    if (port <= 0 || port > 65535 || !connecteSocket(ana, uint16_t(port))) {
        TraceAnaSimplifiee(&ana, "Echec Connexion");
        TermineProcessMV(&ana);
        return false;
    }
    TraceAnaSimplifiee(&ana, "Connexion OK");
    return true;
}

// Reads until the reply's last TAB within the reply time-out. When the time runs out with more
// than 256 bytes come, what came is parsed (`coupee` set); fewer, or a closed connection, is a
// failure.
bool litReponse(Th_ana_simplifiee& ana, bool& coupee)
{
    coupee = false;
    const int64_t t0 = zr8::clock().nowMs();
    while (!ana.Terminated()) {
        const int pret = zr8::waitReadable(ana.SocketMV, int(ana.Delais.AttenteDonnees));
        if (pret < 0)
            return false;
        if (pret > 0) {
            const long n = zr8::receiveSome(ana.SocketMV, ana.TamponReponse.get() + ana.TailleReponse,
                                            std::size_t(CapaciteReponseMV - 1 - ana.TailleReponse));
            if (n <= 0) {
                TraceAnaSimplifiee(&ana, "Pas de réponse-1");
                return false;
            }
            ana.TailleReponse += int32_t(n);
            ana.TamponReponse[ana.TailleReponse] = 0;
            if (ReponseMVComplete(ana.TamponReponse.get(), std::size_t(ana.TailleReponse))
                || ana.TailleReponse >= CapaciteReponseMV - 1)
                return true;
        } else {
            zr8::clock().sleepMs(ana.Delais.SansDonnees);
        }
        if (zr8::clock().nowMs() - t0 > ana.Delais.Reponse) {
            if (ana.TailleReponse > NbChampsReponseMV - 1)
                return coupee = true;
            TraceAnaSimplifiee(&ana, "Pas de réponse-2");
            return false;
        }
    }
    return false;
}

} // namespace

int32_t EchangeVecteursMouvement(Th_ana_simplifiee* ana, const uint8_t* unite, int32_t longueur, int32_t* valeurGlobale)
{
    ana->Grilles.ValeursGrille = {};
    ana->TailleReponse = 0;
    ana->TamponReponse[0] = 0;
    *valeurGlobale = 0;
    if (!connecte(*ana))
        return -1;
    if (!zr8::sendAll(ana->SocketMV, unite, std::size_t(longueur), DelaiEcritureMs)) {
        TraceAnaSimplifiee(ana, "Echec Write");
        return -1;
    }
    bool coupee = false;
    if (!litReponse(*ana, coupee))
        return -1;
    switch (LitReponseMV(ana->TamponReponse.get(), std::size_t(ana->TailleReponse), *valeurGlobale,
                         ana->Grilles.ValeursGrille)) {
    case EtatReponseMV::SansPremierChamp:
        TraceAnaSimplifiee(ana, "Réponse pourrie 1");
        break;
    case EtatReponseMV::Incomplete:
        TraceAnaSimplifiee(ana, "Réponse pourrie 2");
        break;
    case EtatReponseMV::Complete:
        break;
    }
    // The rest of a reply cut by the time-out may still come: on this connection it would be
    // read as the start of the next reply. The next exchange connects again.
    if (coupee) {
        TraceAnaSimplifiee(ana, "Réponse coupée");
        FermeConnexionMV(ana);
    }
    return 0;
}

int32_t FermeConnexionMV(Th_ana_simplifiee* ana)
{
    zr8::clock().sleepMs(int64_t(ana->IndexCamera) * 10 + 50);
    if (!ana->SocketMV.isOpen())
        return -1;
    if (zr8::sendAll(ana->SocketMV, TrameFin, sizeof TrameFin - 1, DelaiEcritureMs)) {
        TraceAnaSimplifiee(ana, "Trame de Fin OK");
        zr8::clock().sleepMs(ana->Delais.ApresTrameFin);
    } else {
        TraceAnaSimplifiee(ana, "Echec Write Fin");
    }
    ana->SocketMV.close();
    return 0;
}

void TermineProcessMV(Th_ana_simplifiee* ana)
{
    if (!ana->ProcessusMV)
        return;
    ana->ProcessusMV->terminate();
    ana->ProcessusMV.reset();
    TraceAnaSimplifiee(ana, "TermineProcessMV OK");
}
