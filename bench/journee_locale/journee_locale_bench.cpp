// The local day listing of one camera over a day of 1,440 recorded minutes (a video file each,
// motion on one minute in three, an object, plate or face file here and there), against `find`
// listing the same tree, in turn in the same run. Prints the median time of each and the ratio;
// the cost of starting a command (`true` the same way) is printed apart, as it is part of find's.
// Usage: bench_journee_locale [rounds, default 15]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/mesure_bench.h"
#include "support/temp_folder.h"
#include "libs/recordings/reponses_locales.h"

namespace fs = std::filesystem;

namespace {

const std::string Racine = "c:\\rec\\cam1";
const std::string Date = "14-12-2026";

void Ecrit(const fs::path& fichier, const std::string& octets)
{
    std::FILE* f = std::fopen(fichier.c_str(), "wb");
    if (f) {
        std::fwrite(octets.data(), 1, octets.size(), f);
        std::fclose(f);
    }
}

// A whole day: 24 hour folders of 60 minutes.
void EcritJournee(const fs::path& disques)
{
    for (int h = 0; h < 24; ++h) {
        char heure[3];
        std::snprintf(heure, sizeof heure, "%02d", h);
        const fs::path dossier = disques / "c/rec/cam1" / Date / heure;
        fs::create_directories(dossier);
        for (int m = 0; m < 60; ++m) {
            char base[32];
            std::snprintf(base, sizeof base, "%s-%02d-%02d", Date.c_str(), h, m);
            Ecrit(dossier / (std::string(base) + ".264"), std::string(64, 'v'));
            if (m % 3 == 0)
                Ecrit(dossier / (std::string(base) + ".mvt"), std::string("\x10\0\0\0", 4));
            const char* autres[] = {".obj", ".plq", ".rcf"};
            if (m % 10 == 1)
                Ecrit(dossier / (std::string(base) + autres[(h + m) % 3]), "12;x;NOM;\n");
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int tours = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    zr8::test::TempFolder dossier;
    const fs::path disques = dossier.path() / "drives";
    EcritJournee(disques);
    const std::string find = "find '" + (disques / "c/rec/cam1" / Date).string() + "' -type f > /dev/null";
    std::vector<double> liste, parcours, lancement;
    std::size_t octets = 0;
    for (int i = 0; i < tours; ++i) {
        double t = zr8::test::secondesMaintenant();
        octets = AlarmesJourneeLocale({disques, Racine, Date}, 2, "CAM1").size();
        liste.push_back(zr8::test::secondesMaintenant() - t);
        t = zr8::test::secondesMaintenant();
        if (std::system(find.c_str()) != 0)
            return 1;
        parcours.push_back(zr8::test::secondesMaintenant() - t);
        t = zr8::test::secondesMaintenant();
        if (std::system("true") != 0)
            return 1;
        lancement.push_back(zr8::test::secondesMaintenant() - t);
    }
    const double a = zr8::test::mediane(liste), b = zr8::test::mediane(parcours);
    std::printf("day listing (1,440 minutes, %zu bytes): %.2f ms\n", octets, a * 1000);
    std::printf("find over the same tree:             %.2f ms\n", b * 1000);
    std::printf("starting a command (true):           %.2f ms\n", zr8::test::mediane(lancement) * 1000);
    std::printf("listing / find: %.2f\n", a / b);
    return 0;
}
