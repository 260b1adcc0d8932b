#pragma once
// Scripted pickers: while it lives, every picker or dialog a page runs through ExecuteModal is
// answered by the next script step instead of being shown; each step fills the result block
// the form would fill and gives the form's result code. Without a step left, the form is
// answered as cancelled (QDialog::Rejected). The classes asked are kept in order.
#include <QDialog>
#include <deque>
#include <functional>
#include <vector>

#include "zozivezo/pages/frame/execution_modale.h"

namespace zr8::test {

class SelectionsScriptees {
public:
    using Etape = std::function<int(QDialog& dialogue)>;

    SelectionsScriptees()
    {
        FixeExecuteurModal([this](ClasseFiche classe, QDialog& dialogue) {
            demandes.push_back(classe);
            if (etapes.empty())
                return int(QDialog::Rejected);
            Etape etape = std::move(etapes.front());
            etapes.pop_front();
            return etape(dialogue);
        });
    }
    ~SelectionsScriptees() { FixeExecuteurModal(nullptr); }
    SelectionsScriptees(const SelectionsScriptees&) = delete;
    SelectionsScriptees& operator=(const SelectionsScriptees&) = delete;

    std::deque<Etape> etapes;
    std::vector<ClasseFiche> demandes;
};

} // namespace zr8::test
