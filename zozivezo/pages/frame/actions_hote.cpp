/*
 * Keeps one shared set of host actions, created on first use.
 */
#include "zozivezo/pages/frame/actions_hote.h"

ActionsHote& ActionsHoteFiches()
{
    static ActionsHote actions;
    return actions;
}
