/*
 * Generates the code of the list class for laws.
 */
#include <Law_Laws.hxx>

IMPLEMENT_LIST(Law_Laws, Law_ListNodeOfLaws)
