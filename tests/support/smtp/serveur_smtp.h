#pragma once
// An SMTP server on loopback (aiosmtpd, from our script serveur_smtp.py) that requires one login
// and keeps every message it receives; it refuses a sender address without "@", as real servers
// do. Ended with the test.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"
#include "tests/support/temp_folder.h"

namespace zr8::test {

class ServeurSmtp {
public:
    ServeurSmtp(const std::string& login, const std::string& motDePasse);
    ~ServeurSmtp();
    // The port it listens on; 0 when it did not start within the bounded wait.
    uint16_t port() const { return port_; }
    // The messages received so far, in order: "MAIL FROM:<...>", "RCPT TO:<...>" lines, a blank
    // line, then the data as received.
    std::vector<std::string> messages() const;

private:
    TempFolder dossier_;
    std::unique_ptr<ChildProgram> programme_;
    uint16_t port_ = 0;
};

} // namespace zr8::test
