// The built mailer CMail against aiosmtpd on loopback (refusing a sender without "@"): the
// message the server receives, the password taken from the standard input, and the exit codes of
// a refused login, of a port nobody listens on, of a server that never answers, of a sender
// without an address and of a bad command line.
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/process.h"
#include "tests/support/temp_folder.h"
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
    return {"-host:" + hote, "-from:alarmes@site.fr:Site demo", "-to:bob@example.com", "-subject:TEST Site \"1\"; $(id)",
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
    EXPECT_EQ(m.substr(0, m.find("\n\n")), "MAIL FROM:<alarmes@site.fr>\nRCPT TO:<bob@example.com>");
    EXPECT_NE(m.find("From: \"Site demo\" <alarmes@site.fr>\r\n"), std::string::npos) << m;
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
    EXPECT_EQ(envoie({"-host:127.0.0.1:" + port, "-from:zr8@site.fr", "-to:"}, ""), 2) << "no recipient";
    std::vector<std::string> sansAdresse = arguments("alice:@127.0.0.1:" + port);
    sansAdresse[1] = "-from:Site demo";
    EXPECT_EQ(envoie(sansAdresse, "s3cret"), 9) << "a name alone is no address to offer";
    EXPECT_TRUE(serveur.messages().empty());
}

TEST(CMailSmtp, AServerThatNeverAnswersEndsWithTheTimeOutCode)
{
    uint16_t port = 0;
    const int muet = zr8::test::listenLoopback(&port); // takes the connection, never greets
    ASSERT_GE(muet, 0);
    zr8::test::ScopedEnv delai{"ZR8_CMAIL_DELAI_MS", "1000"};
    EXPECT_EQ(envoie(arguments("127.0.0.1:" + std::to_string(port)), ""), 8);
    ::close(muet);
}

} // namespace
