/*
 * Finds the program behind a loopback port, or the programs a parent started, by reading /proc as
 * text. For a port, the kernel's socket table gives an inode, then the processes are walked until
 * one has a descriptor linked to it. Both searches share that walk, which stops when the action
 * given to it returns true.
 */
#include "support/sentinelle/expediteur.h"

#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace zr8::test {

namespace {

// The inode of the socket whose local address is 127.0.0.1:port or *:port (an unbound sender's)
// in /proc/net/udp or tcp.
std::string inodeDuSocket(uint16_t port, bool udp)
{
    std::ifstream table(udp ? "/proc/net/udp" : "/proc/net/tcp");
    char local[32], toutes[32];
    std::snprintf(local, sizeof local, "0100007F:%04X", port);
    std::snprintf(toutes, sizeof toutes, "00000000:%04X", port);
    std::string ligne;
    std::getline(table, ligne);
    while (std::getline(table, ligne)) {
        std::istringstream champs(ligne);
        std::string numero, adresse, distante, etat, files, minuterie, reemissions, uid, delai, inode;
        champs >> numero >> adresse >> distante >> etat >> files >> minuterie >> reemissions >> uid >> delai >> inode;
        // A TCP connection in TIME_WAIT is listed with inode 0 and belongs to no process, so the
        // search goes on to later lines.
        if ((adresse == local || adresse == toutes) && inode != "0")
            return inode;
    }
    return {};
}

std::string ligneDeCommande(const std::string& pid)
{
    std::ifstream fichier("/proc/" + pid + "/cmdline", std::ios::binary);
    std::string texte((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    for (char& c : texte)
        if (c == '\0' || c == '\n')
            c = ' ';
    return "pid " + pid + ": " + texte;
}

bool tientLeSocket(const std::string& pid, const std::string& cible)
{
    const std::string dossier = "/proc/" + pid + "/fd";
    DIR* fds = opendir(dossier.c_str());
    if (!fds)
        return false;
    bool trouve = false;
    char lien[64];
    while (dirent* e = readdir(fds)) {
        // readlink adds no terminating zero, so the text is built from the returned length;
        // entries that are not links, such as "." and "..", give -1 and are passed over.
        const ssize_t n = readlink((dossier + "/" + e->d_name).c_str(), lien, sizeof lien - 1);
        if (n > 0 && std::string(lien, size_t(n)) == cible) {
            trouve = true;
            break;
        }
    }
    closedir(fds);
    return trouve;
}

// The parent process id in /proc/<pid>/stat (after the command name, which may hold spaces).
pid_t parentDe(const std::string& pid)
{
    std::ifstream fichier("/proc/" + pid + "/stat");
    std::string stat((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    // The name may itself hold a parenthesis: in "42 (a) b) S 7" only the last one leads to state
    // S and parent 7.
    const auto fin = stat.rfind(')');
    if (fin == std::string::npos)
        return -1;
    std::istringstream champs(stat.substr(fin + 1));
    std::string etat;
    pid_t parent = -1;
    champs >> etat >> parent;
    return parent;
}

template <class Action> void pourChaqueProcessus(Action action)
{
    DIR* processus = opendir("/proc");
    while (dirent* e = processus ? readdir(processus) : nullptr)
        if (e->d_name[0] >= '1' && e->d_name[0] <= '9' && action(std::string(e->d_name)))
            break;
    if (processus)
        closedir(processus);
}

} // namespace

std::string ProgrammesEnfants(pid_t parent)
{
    std::string liste;
    pourChaqueProcessus([&](const std::string& pid) {
        if (parentDe(pid) == parent)
            liste += (liste.empty() ? "" : "; ") + ligneDeCommande(pid);
        return false;
    });
    return liste;
}

std::string ProgrammeDuSocket(uint16_t port, bool udp)
{
    const std::string inode = inodeDuSocket(port, udp);
    if (inode.empty())
        return {};
    const std::string cible = "socket:[" + inode + "]";
    std::string trouve;
    pourChaqueProcessus([&](const std::string& pid) {
        if (tientLeSocket(pid, cible))
            trouve = ligneDeCommande(pid);
        // The text begins with "pid " even when the command line is empty, so the first holder
        // found ends the walk.
        return !trouve.empty();
    });
    return trouve;
}

} // namespace zr8::test
