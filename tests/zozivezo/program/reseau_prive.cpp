/*
 * Forks and runs the current test program again for a single gtest case, inside a new network
 * namespace. Routes, arguments and environment are built in the parent, so the child only has to
 * set up the namespace and exec. A setup step that fails ends the child with its own exit code,
 * which the parent turns into a skip; otherwise the code comes from the inner gtest run, and the
 * result file must confirm it.
 */
#include "reseau_prive.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/process.h"
#include "support/temp_folder.h"

namespace parcours_reglages {

namespace {

// Why the run inside could not start, by the exit code of the child before it runs the test.
enum CodeEnfant : int { EchecNamespace = 90, EchecPlage, EchecBoucle, EchecCompte, EchecProgramme, EchecRoute };

// Returns an empty string for codes outside the enum, such as gtest's 0 or 1, which the caller
// takes as the run having started. Codes count up from 90, so 92 is EchecBoucle.
std::string raisonEnfant(int code)
{
    switch (code) {
    case EchecNamespace: return "no private network namespace can be made here (unshare)";
    case EchecPlage: return "net.ipv4.ping_group_range cannot be set in the private namespace";
    case EchecBoucle: return "the private namespace's loopback cannot be brought up";
    case EchecCompte: return "the run cannot switch to the ordinary account";
    case EchecProgramme: return "the run inside cannot start the test program (the build folder is not open to it)";
    case EchecRoute: return "a route to the private namespace's loopback cannot be added";
    default: return {};
    }
}

// The loopback of the (new) namespace up, as `ip link set lo up` does.
bool boucleActive(int s)
{
    ifreq ifr{};
    std::strncpy(ifr.ifr_name, "lo", IFNAMSIZ - 1);
    // SIOCSIFFLAGS replaces the whole flag set, so the current flags are read first and IFF_UP is
    // added to them.
    if (::ioctl(s, SIOCGIFFLAGS, &ifr) != 0)
        return false;
    ifr.ifr_flags = short(ifr.ifr_flags | IFF_UP);
    return ::ioctl(s, SIOCSIFFLAGS, &ifr) == 0;
}

// The routes are made before the fork: the child only hands them to the kernel.
struct Route {
    in_addr reseau{};
    in_addr masque{};
};

bool routeVersBoucle(int s, const Route& route)
{
    rtentry rt{};
    auto* dest = reinterpret_cast<sockaddr_in*>(&rt.rt_dst);
    auto* masque = reinterpret_cast<sockaddr_in*>(&rt.rt_genmask);
    dest->sin_family = masque->sin_family = AF_INET;
    dest->sin_addr = route.reseau;
    masque->sin_addr = route.masque;
    rt.rt_flags = RTF_UP;
    char lo[] = "lo";
    rt.rt_dev = lo;
    return ::ioctl(s, SIOCADDRT, &rt) == 0;
}

struct Preparation {
    const ReseauPrive& r;
    const std::vector<Route>& routes;
    const char* programme;
    char* const* argv;
    char* const* envp;
};

// The child, between fork and exec: only calls that are safe there.
[[noreturn]] void enfant(const Preparation& p)
{
    // Must come first: the sysctl, loopback and route changes below would otherwise apply to the
    // namespace of the parent.
    if (::unshare(CLONE_NEWNET) != 0)
        ::_exit(EchecNamespace);
    if (p.r.pingFerme) {
        const int plage = ::open("/proc/sys/net/ipv4/ping_group_range", O_WRONLY | O_CLOEXEC);
        if (plage < 0 || ::write(plage, "1 0\n", 4) != 4)
            ::_exit(EchecPlage);
        ::close(plage);
    }
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0 || !boucleActive(s))
        ::_exit(EchecBoucle);
    // The loopback has to be up by now, since the kernel refuses a route through an interface that
    // is down.
    for (const Route& route : p.routes)
        if (!routeVersBoucle(s, route))
            ::_exit(EchecRoute);
    ::close(s);
    // Groups go before the user, because after setuid the process has lost the right to change
    // them. With uid 0 the gid is ignored too.
    if (p.r.uid != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(p.r.gid) != 0 || ::setuid(p.r.uid) != 0))
        ::_exit(EchecCompte);
    ::execve(p.programme, p.argv, p.envp);
    ::_exit(EchecProgramme);
}

} // namespace

void ParcoursDansReseauPrive(const ReseauPrive& r)
{
    std::vector<Route> routes;
    for (const auto& [adresse, longueur] : r.versBoucle) {
        Route route;
        ::inet_pton(AF_INET, adresse.c_str(), &route.reseau);
        // For length 8 the shift is 24, giving 0xFF000000, that is 255.0.0.0. Length 0 is handled
        // apart because shifting a 32-bit value by 32 is undefined; lengths must lie in 0 to 32.
        route.masque.s_addr = htonl(longueur == 0 ? 0 : ~uint32_t(0) << (32 - longueur));
        routes.push_back(route);
    }
    const std::string programme = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> arguments{programme, "--gtest_filter=" + r.cas};
    std::vector<std::string> ajouts = r.environnement;
    ajouts.push_back(r.variable + "=" + r.resultat);
    std::vector<std::string> env = zr8::environmentWith(ajouts);
    std::vector<char*> argv = zr8::argvPointers(arguments), envp = zr8::argvPointers(env);
    const Preparation p{r, routes, programme.c_str(), argv.data(), envp.data()};

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
        enfant(p);
    int statut = 0;
    ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
    ASSERT_TRUE(WIFEXITED(statut)) << "the run inside ended by signal " << WTERMSIG(statut);
    if (const std::string raison = raisonEnfant(WEXITSTATUS(statut)); !raison.empty())
        GTEST_SKIP() << raison;
    EXPECT_EQ(WEXITSTATUS(statut), 0) << "the run inside failed (its output is above)";
    // Exit code 0 is not enough, as gtest by default also returns it when the filter matches no
    // case.
    EXPECT_EQ(zr8::test::readFile(r.resultat), "ok") << "the run inside did not end its journey";
}

} // namespace parcours_reglages
