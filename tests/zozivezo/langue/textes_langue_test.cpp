// The shipped language file of the settings program holds a text for every label and message:
// no number standing in for a text ("Message 7", "Texte 203", "Label 12") and no empty caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

const std::filesystem::path Fichier = std::filesystem::path(ZR8_SOURCE_DIR) / "zozivezo" / "langue" / "multilingue.xml";

// The entries of the file whose text in some language is empty or a placeholder.
std::vector<std::string> entreesSansTexte(const std::string& xml)
{
    static const std::regex entree(R"(<(libelle|message)><id>\d+</id>.*?</\1>)");
    static const std::regex texte(R"(<(fr|en|de)>([^<]*)</\1>)");
    static const std::regex substitut(R"(\s*(Message|Label|Libell\xE9|Texte|Text)\s+\d+\s*)");
    std::vector<std::string> fautives;
    for (auto e = std::sregex_iterator(xml.begin(), xml.end(), entree); e != std::sregex_iterator(); ++e) {
        const std::string ligne = e->str();
        for (auto t = std::sregex_iterator(ligne.begin(), ligne.end(), texte); t != std::sregex_iterator(); ++t)
            if ((*t)[2].str().empty() || std::regex_match((*t)[2].str(), substitut))
                fautives.push_back(ligne);
    }
    return fautives;
}

TEST(TextesLangue, TheCheckFindsPlaceholdersAndEmptyTexts)
{
    const std::string xml = "<libelle><id>1</id><fr>Cam\xE9ra</fr><en>Camera</en></libelle>"
                            "<message><id>7</id><fr>Message 7</fr><en>Delete?</en></message>"
                            "<libelle><id>203</id><fr>Texte 203</fr></libelle>"
                            "<libelle><id>4</id><fr></fr><en>Label</en></libelle>"
                            "<libelle><id>5</id><fr>Voie 3</fr><en>Label 12</en></libelle>";
    EXPECT_EQ(entreesSansTexte(xml).size(), 4u);
}

TEST(TextesLangue, TheShippedFileGivesATextToEveryEntry)
{
    const std::string xml = zr8::test::readFile(Fichier);
    ASSERT_FALSE(xml.empty()) << Fichier;
    EXPECT_EQ(entreesSansTexte(xml), std::vector<std::string>{});
}

// The access page's footnote is message 102: it names the access controls and the page's own
// limit of 10 per camera (the refusal when an 11th is linked), not another page's objects.
TEST(TextesLangue, TheAccessPageFootnoteSpeaksOfAccessControls)
{
    const std::string xml = zr8::test::readFile(Fichier);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(xml, m, std::regex(R"(<message><id>102</id><fr>([^<]*)</fr><en>([^<]*)</en>)")));
    EXPECT_EQ(m[1].str(), "Une cam\xE9ra ne peut \xEAtre associ\xE9" "e \xE0 plus de 10 contr\xF4les d'acc\xE8s diff\xE9rents");
    EXPECT_EQ(m[2].str(), "A camera cannot be linked to more than 10 different access controls");
}

} // namespace
