/*
 * Supplies the out-of-line code of the by-value sequence of iso-curves.
 */
#include <AdvApp2Var_Strip.hxx>

IMPLEMENT_SEQUENCE(AdvApp2Var_Strip, AdvApp2Var_SequenceNodeOfStrip)
