/*
 * Runs a Python mail server as a child process and learns its port and messages from files in a
 * temporary folder.
 */
#include "serveur_smtp.h"

#include <filesystem>

#include "tests/support/attente.h"

namespace zr8::test {

namespace {
constexpr int DelaiDemarrageMs = 20000;
} // namespace

ServeurSmtp::ServeurSmtp(const std::string& login, const std::string& motDePasse)
{
    const std::filesystem::path fichierPort = dossier_ / "port";
    programme_ = std::make_unique<ChildProgram>(
        "/usr/bin/python3", std::vector<std::string>{std::string(ZR8_SOURCE_DIR) + "/tests/support/smtp/serveur_smtp.py",
                                                     dossier_.path().string(), login, motDePasse});
    // The wait also ends when the child exits, so a failed start need not cost the full 20
    // seconds; the file is then checked again because either event may have ended it.
    if (programme_->started() &&
        waitUntil([&] { return std::filesystem::exists(fichierPort) || !programme_->running(); }, DelaiDemarrageMs) &&
        std::filesystem::exists(fichierPort))
        port_ = uint16_t(std::stoi(readFile(fichierPort)));
}

ServeurSmtp::~ServeurSmtp()
{
    if (programme_ && programme_->started())
        programme_->terminate();
}

std::vector<std::string> ServeurSmtp::messages() const
{
    std::vector<std::string> m;
    // The first missing number ends the list: with files 1, 2 and 4, two messages are returned.
    for (int n = 1; std::filesystem::exists(dossier_ / ("message-" + std::to_string(n) + ".txt")); ++n)
        m.push_back(readFile(dossier_ / ("message-" + std::to_string(n) + ".txt")));
    return m;
}

} // namespace zr8::test
