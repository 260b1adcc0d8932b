// The port field: what a text holds as a port, and the field that keeps whatever is typed while
// its arrows stay inside the bounds.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/saisie_port.h"
#include "support/gui_app.h"
#include "support/saisies_ports.h"

namespace {

using zr8::LitPort;

TEST(LitPort, TakesDecimalDigitsInsideTheBoundsOnly)
{
    for (const zr8::test::CasPort& cas : zr8::test::CasPorts())
        EXPECT_EQ(LitPort(cas.saisi).has_value(), cas.accepte) << cas.saisi.toStdString();
    // Spaces around the number and leading zeros are accepted; signs, inner spaces and digits
    // other than 0 to 9 are not. Twenty nines overflow even 64 bits, and 4294967376 is 2^32 + 80,
    // which would pass for port 80 if the value were cut to 32 bits.
    const std::pair<QString, std::optional<int32_t>> autres[] = {
        {" 8080 ", 8080},       {"08080", 8080},     {"", std::nullopt},        {"   ", std::nullopt},
        {"+80", std::nullopt},  {"-1", std::nullopt}, {"8 0", std::nullopt},    {"٣٣", std::nullopt},
        {"99999999999999999999", std::nullopt}, {"4294967376", std::nullopt}, // 80 modulo 2^32
    };
    for (const auto& [texte, attendu] : autres)
        EXPECT_EQ(LitPort(texte), attendu) << texte.toStdString();
    // 0 is a port only when the caller lowers the bound; the default bounds refuse it.
    EXPECT_EQ(LitPort("0", 0, 65535), 0);
    EXPECT_EQ(LitPort("0"), std::nullopt);
}

TEST(SaisiePort, KeepsTheTypedTextWholeAndItsArrowsStayInTheBounds)
{
    zr8::test::guiApp();
    SaisiePort port;
    EXPECT_EQ(port.text(), "1");
    // The same cases as for LitPort, so the field and the function must agree: a refused text
    // stays on show while valeur() is empty.
    for (const zr8::test::CasPort& cas : zr8::test::CasPorts()) {
        zr8::test::TapePort(port.edit(), cas.saisi);
        port.clearFocus(); // leaving the field corrects nothing
        EXPECT_EQ(port.text(), cas.saisi);
        EXPECT_EQ(port.valeur().has_value(), cas.accepte) << cas.saisi.toStdString();
    }
    port.setValeur(65535);
    QTest::keyClick(&port, Qt::Key_Up);
    EXPECT_EQ(port.text(), "65535");
    QTest::keyClick(&port, Qt::Key_Down);
    EXPECT_EQ(port.text(), "65534");
    // 99999 is past the upper bound, so Down lands on 65535 rather than stepping to 99998.
    zr8::test::TapePort(port.edit(), "99999");
    QTest::keyClick(&port, Qt::Key_Down);
    EXPECT_EQ(port.text(), "65535") << "from a wrong text the arrows go to the nearer bound";
    // Six digits, one more than the longest port, must fit.
    EXPECT_GE(port.sizeHint().width(), port.fontMetrics().horizontalAdvance("655350"));
}

} // namespace
