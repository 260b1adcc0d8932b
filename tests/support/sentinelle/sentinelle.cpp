// zr8_sentinelle [--] command [arguments...]
// Runs the command (the test suite) while UDP and TCP sockets on 127.0.0.1 listen at the ports
// the programs use by default, where a user's running viewer, recorder or dispatcher would be.
// Tests use ports of their own, so nothing may arrive there: when something does, each arrival
// is listed with its sender and the sentinel fails. Its exit code is the command's when the
// command failed, else 1 when something arrived, else 0.
// A port already taken (a program of the user's, another sentinel) is not watched and listed;
// with ZR8_SENTINELLE_STRICTE=1 (CI) that fails at once, before the command runs.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/sentinelle/ecoutes.h"
#include "support/sentinelle/expediteur.h"

namespace {

volatile pid_t enfant = -1;

void transmet(int signal)
{
    if (enfant > 0)
        ::kill(enfant, signal);
}

pid_t lance(char** commande)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execvp(commande[0], commande);
        std::perror(commande[0]);
        ::_exit(127);
    }
    return pid;
}

int codeDeSortie(int statut)
{
    if (WIFEXITED(statut))
        return WEXITSTATUS(statut);
    return 128 + (WIFSIGNALED(statut) ? WTERMSIG(statut) : 0);
}

// Each arrival is written at once, among the command's own lines of that moment.
void attend(zr8::test::Ecoutes& ecoutes, std::vector<std::string>& arrivees)
{
    const std::size_t avant = arrivees.size();
    ecoutes.Attend(200, arrivees);
    for (std::size_t i = avant; i < arrivees.size(); ++i) {
        std::string ligne = arrivees[i];
        if (ligne.ends_with(zr8::test::ExpediteurParti))
            ligne += " while these ran: " + zr8::test::ProgrammesEnfants(enfant);
        std::fprintf(stderr, "sentinel: arrived on a program's port: %s\n", ligne.c_str());
    }
}

// Watches until the command ends, then a little longer for what it sent last.
int surveille(zr8::test::Ecoutes& ecoutes, std::vector<std::string>& arrivees)
{
    int statut = 0;
    while (::waitpid(enfant, &statut, WNOHANG) == 0)
        attend(ecoutes, arrivees);
    attend(ecoutes, arrivees);
    return codeDeSortie(statut);
}

} // namespace

int main(int argc, char** argv)
{
    const char* usage = "usage: zr8_sentinelle [--] command [arguments...]\n";
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::fputs(usage, stdout);
        return 0;
    }
    const int premier = argc > 1 && std::string(argv[1]) == "--" ? 2 : 1;
    if (premier >= argc) {
        std::fputs(usage, stderr);
        return 2;
    }
    zr8::test::Ecoutes ecoutes(zr8::test::PortsSurveilles());
    for (const std::string& m : ecoutes.Manquantes())
        std::fprintf(stderr, "sentinel: not watched: %s\n", m.c_str());
    const char* stricte = std::getenv("ZR8_SENTINELLE_STRICTE");
    if (!ecoutes.Manquantes().empty() && stricte && std::string(stricte) == "1")
        return 2;
    std::fprintf(stderr, "sentinel: watching %zu sockets on 127.0.0.1\n", ecoutes.NbOuvertes());
    std::signal(SIGINT, transmet);
    std::signal(SIGTERM, transmet);
    enfant = lance(argv + premier);
    if (enfant < 0)
        return 2;
    std::vector<std::string> arrivees;
    const int code = surveille(ecoutes, arrivees);
    if (!arrivees.empty())
        std::fprintf(stderr, "sentinel: FAILED: %zu arrivals on the programs' default ports\n", arrivees.size());
    return code != 0 ? code : arrivees.empty() ? 0 : 1;
}
