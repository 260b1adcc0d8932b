/*
 * Times ffmpeg by wall clock: each run looks the program up, starts it as a child and waits for
 * its end, so process start-up is part of the shortest time returned.
 */
#include "temps_ffmpeg.h"

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/process.h"

namespace zr8::bench {

bool Courte()
{
    const char* courte = std::getenv("ZR8_BENCH_SHORT");
    // Unset, "0" or "true" all mean a full run.
    return courte && std::strcmp(courte, "1") == 0;
}

int Essais() { return Courte() ? 1 : 3; }

bool Lance(const std::string& programme, const std::vector<std::string>& arguments)
{
    const auto chemin = zr8::findProgram(programme);
    if (!chemin)
        return false;
    zr8::ChildProgram p(*chemin, arguments);
    int statut = 0;
    // The status is read only once waitpid has filled it; a child ended by a signal gives false.
    return p.started() && waitpid(p.pid(), &statut, 0) == p.pid() && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

double TempsFfmpeg(const std::filesystem::path& fichier, int images)
{
    std::vector<std::string> arguments{"-v", "error", "-threads", "1", "-i", fichier.string()};
    // Placed after -i, the limit applies to the output.
    if (images > 0)
        arguments.insert(arguments.end(), {"-frames:v", std::to_string(images)});
    arguments.insert(arguments.end(), {"-pix_fmt", "bgr24", "-f", "rawvideo", "-y", "/dev/null"});
    // Starts above real durations: runs of 2.1, 1.9 and 2.0 s give 1.9.
    double meilleur = 1e9;
    for (int i = 0; i < Essais(); ++i) {
        const auto debut = std::chrono::steady_clock::now();
        Lance("ffmpeg", arguments);
        meilleur = std::min(meilleur, std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
    return meilleur;
}

} // namespace zr8::bench
