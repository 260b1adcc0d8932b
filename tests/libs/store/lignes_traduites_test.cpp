// A messages-pane line said again in another language: which lines are recognised and how.
#include <gtest/gtest.h>

#include "libs/store/lignes_traduites.h"

namespace {

TableMessages Table(std::initializer_list<std::pair<int, const char*>> textes)
{
    TableMessages t;
    for (const auto& [numero, texte] : textes)
        t[std::size_t(numero - 1)] = texte;
    return t;
}

TEST(LignesTraduites, TheLongestMessageThatBeginsTheLineIsSaidAgain)
{
    const TableMessages fr = Table({{18, "Erreur"}, {35, "La camera ne repond pas"}, {66, "Pas d'image"},
                                    {67, "Pas"}, {120, "Ping impossible vers %s"}, {121, "Seul"}});
    const TableMessages en = Table({{18, "Error"}, {35, "The camera does not answer"}, {66, "No picture"},
                                    {67, "No"}, {120, "Cannot ping %s"}});
    const struct {
        const char *ligne, *attendue;
    } cas[] = {
        {"La camera ne repond pas : CAM1 (10.0.0.9)", "The camera does not answer : CAM1 (10.0.0.9)"},
        {"Pas d'image", "No picture"},
        {"Pas d'image : CAM1", "No picture : CAM1"},
        {"Pas : CAM1", "No : CAM1"},
        {"Erreur de lecture", "Erreur de lecture"}, // a message that only begins a word
        {"Pas d'images : CAM1", "Pas d'images : CAM1"},
        {"Ping impossible vers %s", "Ping impossible vers %s"}, // marks are not recognised
        {"Seul : CAM1", "Seul : CAM1"},                           // no text in the other language
        {"", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TraduitLigne(c.ligne, fr, en), c.attendue) << c.ligne;
}

} // namespace
