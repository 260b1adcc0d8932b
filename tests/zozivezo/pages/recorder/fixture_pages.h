#pragma once
// The fixture of the recorder page tests: empty tables, scripted boxes, the host's tree refresh
// recorded, and a page of class P loaded on recorder 1.
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/souris.h"
#include "tables_enregistreur.h"
#include "zozivezo/pages/frame/actions_hote.h"

namespace zr8::test {

template <class P> class FixturePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        guiApp();
        VideTables();
        ActionsHoteFiches().RafraichitArbre = [this](const std::string& o, int id, const std::string& p) {
            rafraichis.emplace_back(o, id, p);
        };
    }
    void TearDown() override
    {
        page.reset();
        ActionsHoteFiches().RafraichitArbre = nullptr;
        VideTables();
    }
    P& charge()
    {
        page = std::make_unique<P>(nullptr);
        page->IdDonnees = 1;
        EXPECT_TRUE(page->AfficheDonnees());
        page->resize(1000, 700);
        EXPECT_TRUE(montre(*page));
        Tables().ConfigModifiee = 0;
        return *page;
    }

    ScriptedMessages boites;
    std::vector<std::tuple<std::string, int, std::string>> rafraichis;
    std::unique_ptr<P> page;
};

} // namespace zr8::test
