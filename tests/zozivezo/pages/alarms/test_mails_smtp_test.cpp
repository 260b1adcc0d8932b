// The test-mail dialog with the built mailer CMail against aiosmtpd on loopback (which refuses a
// sender without "@"): the message the server receives from the page's sender, a server reached
// on the page's forced port, and the mailer's codes for a refused login, a port nobody listens
// on and a server that never answers.
#include <gtest/gtest.h>

#include <unistd.h>

#include "fixture_test_mails.h"
#include "tests/support/loopback_port.h"
#include "tests/support/smtp/serveur_smtp.h"

namespace {

using namespace zr8;
using namespace zr8::test;

class TestMailsSmtp : public ::testing::Test, public FixtureTestMails {
protected:
    TestMailsSmtp() { dialogue.DossierMailer = std::filesystem::path(ZR8_TEST_BIN_DIR); }
    void parametres(uint16_t port, const std::string& motDePasse)
    {
        Etat().ParametresSmtpTest = {"127.0.0.1:" + std::to_string(port), "alice", "zr8", "zr8@example.com",
                                     "repli@example.com", motDePasse, 0, 0};
    }
    ServeurSmtp serveur{"alice", "s3cret"};
};

TEST_F(TestMailsSmtp, TheServerReceivesTheTestMail)
{
    ASSERT_NE(serveur.port(), 0);
    parametres(serveur.port(), "s3cret");
    EXPECT_EQ(envoie("bob@example.com"), QString::fromUtf8("Mail envoyé"));
    const std::vector<std::string> recus = serveur.messages();
    ASSERT_EQ(recus.size(), 1u);
    const std::string& m = recus[0];
    EXPECT_EQ(m.substr(0, m.find("\n\n")), "MAIL FROM:<zr8@example.com>\nRCPT TO:<bob@example.com>");
    EXPECT_NE(m.find("\n\nFrom: \"zr8\" <zr8@example.com>\r\n"), std::string::npos) << m;
    EXPECT_NE(m.find("\r\nSubject: TEST Site Nord\r\n"), std::string::npos);
    EXPECT_NE(m.find("\r\n\r\nEssai quelvoZR8\r\n"), std::string::npos);
}

TEST_F(TestMailsSmtp, ARefusedLoginAndAClosedPortShowTheMailersCodes)
{
    ASSERT_NE(serveur.port(), 0);
    parametres(serveur.port(), "faux");
    EXPECT_EQ(envoie("bob@example.com"), "Erreur : 4");
    parametres(freeLoopbackPort(), "s3cret");
    EXPECT_EQ(envoie("bob@example.com"), "Erreur : 3");
    EXPECT_TRUE(serveur.messages().empty());
}

TEST_F(TestMailsSmtp, TheForcedPortIsTheOneDialled)
{
    ASSERT_NE(serveur.port(), 0);
    parametres(serveur.port(), "s3cret");
    ParametresSmtpTestBloc& p = Etat().ParametresSmtpTest;
    p.SmtpServeur = "127.0.0.1";
    p.ForcePortSmtp = 1;
    p.PortSmtp = serveur.port();
    EXPECT_EQ(envoie("bob@example.com"), QString::fromUtf8("Mail envoyé"));
    EXPECT_EQ(serveur.messages().size(), 1u) << "the server field alone would dial port 25";
}

TEST_F(TestMailsSmtp, AServerThatNeverAnswersEndsWithTheTimeOutCode)
{
    uint16_t port = 0;
    const int muet = listenLoopback(&port); // takes the connection, never greets
    ASSERT_GE(muet, 0);
    ScopedEnv delai{"ZR8_CMAIL_DELAI_MS", "1000"};
    parametres(port, "");
    EXPECT_EQ(envoie("bob@example.com"), "Erreur : 8");
    ::close(muet);
}

} // namespace
