// The analysis event texts as the settings program's analysis builds them, heard by the real
// dispatcher: motion, objects and crossings post their alarm kinds.
#include "programme_dispatch.h"
#include "zozivezo/analysis/textes_evenements.h"

namespace {

TEST_F(MonoSite, AnalysisEventTextsPostTheirAlarmKinds)
{
    const int32_t x[] = {160, 170}, y[] = {120, 130};
    ResultatsPassage passage;
    passage.Commence(240, 320);
    passage.NbPoints = 2;
    passage.PointsX = {10, 30};
    passage.PointsY = {20, 40};
    EXPECT_EQ(Route(TexteMouvement(12, 240, 320, 2, x, y)), std::vector<MessageRecu>{Al(1, 12)});
    EXPECT_EQ(Route(TexteObjets(4, 2, x, y, 320, 240)), std::vector<MessageRecu>{Al(2, 4)});
    EXPECT_EQ(Route(TextePassages("SNS", 7, passage)), std::vector<MessageRecu>{Al(3, (2 << 16) + 7)});
}

} // namespace
