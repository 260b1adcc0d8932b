// Contrast ratios and the readable colour of a text on its background.
#include <gtest/gtest.h>

#include "controls/contraste.h"

TEST(Contraste, RatiosOfKnownPairs)
{
    EXPECT_NEAR(zr8::contraste(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(zr8::contraste(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(zr8::contraste(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_DOUBLE_EQ(zr8::contraste(Qt::blue, Qt::yellow), zr8::contraste(Qt::yellow, Qt::blue));
}

TEST(Contraste, TheTextThenTheFallbackThenBlackOrWhite)
{
    struct Cas {
        TColor texte, fond, repli, attendue;
    };
    const Cas cas[] = {
        {clWhite, 0x482400, clBlack, clWhite},  // white on navy reads: kept
        {clBlack, 0x482400, clWhite, clWhite},  // black on navy: the fallback
        {0x00FFFF, clSilver, clBlack, clBlack}, // yellow on light grey: the fallback
        {clBlack, clBlue, clBlack, clWhite},    // neither reads on blue: white
        {0x00FF00, clRed, 0x00FF00, clBlack},   // lime on red: black
        {0x101010, 0x333333, 0x202020, clWhite}, // near-black on dark grey: white
    };
    for (const Cas& c : cas)
        EXPECT_EQ(zr8::couleurLisible(c.texte, c.fond, c.repli), c.attendue) << std::hex << c.texte << " on " << c.fond;
}

// A shade of the text's own hue, just dark or light enough to read; a readable text is kept.
TEST(Contraste, ReadableShadeKeepsTheHue)
{
    const QColor gris(0xDF, 0xDF, 0xDF);
    EXPECT_EQ(zr8::nuanceLisible(Qt::black, gris), QColor(Qt::black));
    for (const QColor texte : {QColor(Qt::yellow), QColor(Qt::red), QColor(0, 0x80, 0)}) {
        const QColor nuance = zr8::nuanceLisible(texte, gris);
        EXPECT_GE(zr8::contraste(nuance, gris), zr8::ContrasteMinimal) << texte.name().toStdString();
        EXPECT_NEAR(nuance.hsvHue(), texte.hsvHue(), 1) << texte.name().toStdString();
        EXPECT_LT(nuance.value(), texte.value()) << "darkened on a light ground";
    }
    const QColor bleu = zr8::nuanceLisible(Qt::blue, Qt::black);
    EXPECT_GE(zr8::contraste(bleu, Qt::black), zr8::ContrasteMinimal);
    EXPECT_NEAR(bleu.hsvHue(), QColor(Qt::blue).hsvHue(), 1);
}

// Over a gradient the text reads on both ends: kept where it does, its own shade where one reads
// on both, black or white where no shade of it can.
TEST(Contraste, ReadableOverBothEndsOfAGradient)
{
    struct Cas {
        QColor texte, debut, fin;
        bool memeTeinte;
    };
    const Cas cas[] = {
        {Qt::white, QColor(0x00, 0x20, 0x50), QColor(0x00, 0x40, 0x90), true}, // reads: kept
        {Qt::white, QColor(0x40, 0x80, 0xE0), QColor(0xA0, 0xC8, 0xFF), false}, // white on light blue
        {Qt::red, QColor(0xF0, 0xF0, 0xF0), QColor(0xC0, 0xC0, 0xC0), true},    // a darker red
        {Qt::gray, Qt::black, Qt::white, false},                                // no shade reads on both
    };
    for (const Cas& c : cas) {
        const QColor lisible = zr8::nuanceLisibleSurDegrade(c.texte, c.debut, c.fin);
        const std::string nom = c.texte.name().toStdString() + " over " + c.debut.name().toStdString();
        if (c.memeTeinte) {
            EXPECT_GE(zr8::contraste(lisible, c.debut), zr8::ContrasteMinimal) << nom;
            EXPECT_GE(zr8::contraste(lisible, c.fin), zr8::ContrasteMinimal) << nom;
            if (c.texte.hsvHue() >= 0) {
                EXPECT_NEAR(lisible.hsvHue(), c.texte.hsvHue(), 1) << nom;
            }
        } else {
            EXPECT_TRUE(lisible == QColor(Qt::black) || lisible == QColor(Qt::white)) << nom;
        }
    }
    EXPECT_EQ(zr8::nuanceLisibleSurDegrade(clWhite, 0x500000, 0x900000), clWhite) << "a readable colour is kept as is";
}

// An outline keeps the preferred colour where it stands out by 3:1, else takes the first shade
// towards the text that does: on the dark look a radio button's ring is a mid grey, not white.
TEST(Contraste, OutlineStandsOutByThreeToOne)
{
    const QColor fond(0x33, 0x33, 0x33), bleu(0x00, 0x78, 0xD7), marine(0x00, 0x24, 0x48);
    EXPECT_EQ(zr8::contourVisible(bleu, marine, Qt::white), bleu);
    const QColor anneau = zr8::contourVisible(fond.darker(140), fond, Qt::white);
    EXPECT_GE(zr8::contraste(anneau, fond), zr8::ContrasteContour);
    EXPECT_NE(anneau, QColor(Qt::white));
    EXPECT_EQ(zr8::contourVisible(fond, fond, QColor(0x40, 0x40, 0x40)), QColor(0x40, 0x40, 0x40)) << "none does";
}
