#pragma once
// Runs one case of this test program again in a private network namespace of its own: its own
// loopback, up, and nothing else, so that whatever the case sends stays in it, and an address
// outside 127.0.0.0/8 has no route unless the case's own routes lead it to the loopback. Root
// only; the namespace ends with the run. The run inside finds the variable named set to a file
// where it writes how it ended.
#include <string>
#include <sys/types.h>
#include <vector>

namespace parcours_reglages {

struct ReseauPrive {
    std::string cas;      // the case's full gtest name
    std::string variable; // set inside to the result file
    std::string resultat; // the result file
    // The kernel refuses ICMP sockets to ordinary accounts there (ping_group_range "1 0").
    bool pingFerme = false;
    // Networks (dotted address, prefix length) led to the loopback, where nothing answers them.
    std::vector<std::pair<std::string, int>> versBoucle;
    // The account the run switches to (root stays root).
    uid_t uid = 0;
    gid_t gid = 0;
    // Variables added to the environment.
    std::vector<std::string> environnement;
};

// Runs the case inside and checks that it ran to its end ("ok" in the result file); the test is
// skipped, saying why, when the run inside cannot start here.
void ParcoursDansReseauPrive(const ReseauPrive& r);

} // namespace parcours_reglages
