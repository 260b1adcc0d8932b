// The settings guide says what the damaged-backup question shows: each line of the question, as
// the program writes it, appears in the guide's restore passage up to its figures.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>

#include "platform/cp1252.h"
#include "zozivezo/pages/backup/question_corrections.h"

namespace {

// The guide's text with its line ends and runs of blanks as single blanks.
std::string Guide()
{
    std::ifstream f(std::string(ZR8_SOURCE_DIR) + "/docs/settings/README.md", std::ios::binary);
    const std::string texte{std::istreambuf_iterator<char>(f), {}};
    return std::regex_replace(texte, std::regex("\\s+"), " ");
}

TEST(QuestionCorrectionsGuide, TheGuideQuotesTheQuestionsLines)
{
    ValeursChargement reparations;
    for (int32_t id = 9; id <= 16; ++id)
        reparations.CamerasAbsentes.insert(id);
    reparations.CorrectionsIntegrite[0] = 8;
    const std::string question = zr8::cp1252ToUtf8(QuestionRestauration(reparations, {}));
    ASSERT_NE(question.find("Caméras citées mais absentes : 8 (numéros 9, 10, "), std::string::npos) << question;
    const std::string guide = Guide();
    // The cameras are listed by number, their names gone with their records.
    EXPECT_NE(guide.find("\"Caméras citées mais absentes : 8 (numéros 9, 10, …)\""), std::string::npos);
    EXPECT_EQ(guide.find("question names the missing cameras"), std::string::npos);
    const std::size_t debut = question.find("\r\nRéférences retirées : ");
    ASSERT_NE(debut, std::string::npos) << question;
    EXPECT_NE(guide.find("\"Références retirées : …\""), std::string::npos);
}

} // namespace
