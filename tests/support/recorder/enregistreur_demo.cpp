/*
 * Runs zr8_recorder as a child process over a demo root built on first use and shared by later
 * instances in the same program. The constructor learns the port from the child's first output
 * line; afterwards compte and attend work by rereading the log file, and signals end, kill or
 * freeze the process.
 */
#include "tests/support/recorder/enregistreur_demo.h"

#include <csignal>
#include <cstdio>

#include "platform/fichier_octets.h"
#include "services/recorder/configuration_demo.h"
#include "tests/support/attente.h"
#include "tests/support/recorder/media_test.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace recorder_test {

namespace {

bool FaitRacine(const fs::path& racine)
{
    const fs::path media = racine / "media";
    if (!EcritConfigurationDemo(racine, {}) || !FaitMedia(media, "CAM1", ".264") ||
        !FaitMedia(media, "CAM2", ".mjpeg") || !FaitMedia(media, "CAM3", ".m4v"))
        return false;
    // Cameras 4 to 16 reuse the bytes of CAM1, which spares thirteen encodings; CAM1.264 must
    // therefore be made first.
    for (int n = 4; n <= 16; ++n)
        fs::copy_file(media / "CAM1.264", media / ("CAM" + std::to_string(n) + ".264"));
    return true;
}

} // namespace

const fs::path& RacineDemo()
{
    // The folder is declared before the path, so it exists when FaitRacine fills it, and it lives
    // until the program exits. A failed build is remembered as an empty path and not tried again.
    static zr8::test::TempFolder dossier;
    static const fs::path racine = FaitRacine(dossier.path()) ? dossier.path() : fs::path();
    return racine;
}

Enregistreur::Enregistreur(const std::string& adresse, uint16_t port, const fs::path& journal,
                           const std::vector<std::string>& options)
    : journal_(journal)
{
    std::vector<std::string> arguments = {"--address=" + adresse, "--port=" + std::to_string(port),
                                          "--log=" + journal.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(RacineDemo().string());
    processus_ = std::make_unique<zr8::test::ChildProcess>(std::string(ZR8_TEST_BIN_DIR) + "/zr8_recorder", arguments);
    const std::string annonce = "zr8_recorder listening on " + adresse + ":";
    const std::string ligne = processus_->readLine(10000).value_or("");
    if (ligne.starts_with(annonce))
        port_ = static_cast<uint16_t>(std::stoi(ligne.substr(annonce.size())));
}

Enregistreur::~Enregistreur()
{
    processus_->signal(SIGTERM);
    processus_->waitExit(5000);
}

pid_t Enregistreur::pid() const { return processus_->pid(); }

std::string Enregistreur::journal() const { return zr8::readFileBytes(journal_).value_or(""); }

int Enregistreur::compte(std::string_view texte) const
{
    const std::string j = journal();
    int n = 0;
    // Counts separate occurrences, so a line holding the text twice adds 2. The text must not be
    // empty, since the search advances by its length.
    for (std::size_t i = j.find(texte); i != std::string::npos; i = j.find(texte, i + texte.size()))
        ++n;
    return n;
}

bool Enregistreur::attend(std::string_view texte, int n) const
{
    return zr8::test::waitUntil([&] { return compte(texte) >= n; });
}

void Enregistreur::tue()
{
    processus_->signal(SIGKILL);
    processus_->waitExit(5000);
}

void Enregistreur::fige(bool fige)
{
    processus_->signal(fige ? SIGSTOP : SIGCONT);
}

} // namespace recorder_test
