#pragma once
// Runs the settings window's menu command of that object name, as choosing it would.
#include <QAction>
#include <gtest/gtest.h>

#include "zozivezo/window/form_reglage.h"

inline void declenche(TFormReglage& f, const char* item)
{
    auto* action = f.findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}
