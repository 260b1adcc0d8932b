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
