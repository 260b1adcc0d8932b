// The built mailer CMail against aiosmtpd on loopback: the message the server receives, the
// password taken from the standard input, and the exit codes of a refused login, of a port
// nobody listens on and of a bad command line.
#include <gtest/gtest.h>

#include "platform/process.h"
#include "tests/support/loopback_port.h"
#include "tests/support/smtp/serveur_smtp.h"

namespace {

const std::filesystem::path Mailer = std::filesystem::path(ZR8_TEST_BIN_DIR) / "CMail";

std::optional<int> envoie(const std::vector<std::string>& arguments, const std::string& entree)
{
    zr8::ChildProgram mailer(Mailer, arguments, {}, {}, entree);
    return mailer.wait();
}

std::vector<std::string> arguments(const std::string& hote)
{
    return {"-host:" + hote, "-from:zr8", "-to:bob@example.com", "-subject:TEST Site \"1\"; $(id)",
            "-body:Essai quelvoZR8"};
}

TEST(CMailSmtp, TheServerReceivesTheMessageAfterTheLogin)
{
    zr8::test::ServeurSmtp serveur("alice", "s3 cr:et@");
    ASSERT_NE(serveur.port(), 0);
    const std::string hote = "alice:@127.0.0.1:" + std::to_string(serveur.port());
    EXPECT_EQ(envoie(arguments(hote), "s3 cr:et@\n"), 0);
    const std::vector<std::string> recus = serveur.messages();
    ASSERT_EQ(recus.size(), 1u);
    const std::string& m = recus[0];
    EXPECT_EQ(m.substr(0, m.find("\n\n")), "MAIL FROM:<zr8>\nRCPT TO:<bob@example.com>");
    EXPECT_NE(m.find("\r\nSubject: TEST Site \"1\"; $(id)\r\n"), std::string::npos);
    EXPECT_NE(m.find("\r\n\r\nEssai quelvoZR8\r\n"), std::string::npos);
}

TEST(CMailSmtp, FailuresEndWithTheirOwnCodes)
{
    zr8::test::ServeurSmtp serveur("alice", "s3cret");
    ASSERT_NE(serveur.port(), 0);
    const std::string port = std::to_string(serveur.port());
    EXPECT_EQ(envoie(arguments("alice:@127.0.0.1:" + port), "wrong"), 4) << "login refused";
    EXPECT_EQ(envoie(arguments("127.0.0.1:" + port), ""), 5) << "no login where one is required";
    EXPECT_EQ(envoie(arguments("127.0.0.1:" + std::to_string(zr8::test::freeLoopbackPort())), ""), 3)
        << "nobody listens";
    EXPECT_EQ(envoie({"-host:127.0.0.1:" + port, "-from:zr8", "-to:"}, ""), 2) << "no recipient";
    EXPECT_TRUE(serveur.messages().empty());
}

} // namespace
