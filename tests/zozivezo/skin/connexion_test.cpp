/*
 * Checks which users are offered for log-on to the settings and which login and password pairs are
 * accepted, using small lists of records.
 */
#include <gtest/gtest.h>

#include "utilisateurs.h"

using zr8::test::enregistrements;

TEST(ConnexionParametrage, OnlyUsersWithTheSettingsRightAreOffered)
{
    // The false flag drops bob. An empty password does not exclude carl, and both alice records
    // stay, in list order.
    const auto u = enregistrements({{"alice", "a"}, {"bob", "b", false}, {"carl", ""}, {"alice", "a2"}});
    EXPECT_EQ(LoginsParametrage(u), (std::vector<std::string>{"alice", "carl", "alice"}));
    EXPECT_TRUE(LoginsParametrage({}).empty());
}

TEST(ConnexionParametrage, LoginAndPasswordMustMatchExactlyOnAUserWithTheRight)
{
    // The last password has exactly 20 characters; the table tries it with one more, which must be
    // refused rather than cut to fit.
    const auto u = enregistrements({
        {"bob", "premier"},
        {"bob", "second"},
        {"eve", "secret", false},
        {"vide", ""},
        {"Zoé", "mot"},
        {"long", "vingtcaracteresexact"},
    });
    const struct {
        const char* login;
        const char* motDePasse;
        bool attendu;
    } cas[] = {
        {"bob", "premier", true},
        {"bob", "second", true}, // the second user of the same login
        {"bob", "troisieme", false},
        {"BOB", "premier", false},
        {"bob", "PREMIER", false},
        {"eve", "secret", false}, // no settings right
        {"vide", "", true},
        {"vide", " ", false},
        {"bob", "", false},
        {"Zoé", "mot", true},
        {"long", "vingtcaracteresexact", true},
        {"long", "vingtcaracteresexactX", false},
        {"inconnu", "", false},
        {"", "", false},
    };
    // The streamed pair identifies the failing row, since the loop shares one expectation.
    for (const auto& c : cas)
        EXPECT_EQ(ConnexionParametrage(u, c.login, c.motDePasse), c.attendu) << c.login << " / " << c.motDePasse;
}
