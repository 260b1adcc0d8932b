#pragma once
// The recorder stand-in serving the demo root (16 cameras, media CAM1 to CAM16 after their ids, made by ffmpeg), made
// once per program, as a process on a loopback address: for the tests and the screenshot tools.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/process/child_process.h"

namespace recorder_test {

// The demo root with a media file for every camera; empty when it could not be made.
const std::filesystem::path& RacineDemo();

class Enregistreur {
public:
    // Starts zr8_recorder on the demo root at adresse:port (0: any port), logging to `journal`.
    Enregistreur(const std::string& adresse, uint16_t port, const std::filesystem::path& journal,
                 const std::vector<std::string>& options = {});
    // Ends the process with SIGTERM.
    ~Enregistreur();
    bool pret() const { return port_ != 0; }
    uint16_t port() const { return port_; }
    pid_t pid() const; // its live children (ffmpeg's live pictures) are found from it
    std::string journal() const;
    // Lines of the log that contain `texte`.
    int compte(std::string_view texte) const;
    // Waits until `n` lines contain `texte`.
    bool attend(std::string_view texte, int n = 1) const;
    // Kills the process at once (no orderly end).
    void tue();
    // Stops the process where it is (its connections stay open, nothing more is sent), or lets
    // it go on.
    void fige(bool fige);

private:
    std::filesystem::path journal_;
    std::unique_ptr<zr8::test::ChildProcess> processus_;
    uint16_t port_ = 0;
};

} // namespace recorder_test
