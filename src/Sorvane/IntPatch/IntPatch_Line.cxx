/*
 * Generates the run-time type support of IntPatch_Line as a descendant of MMgt_TShared.
 */
#include <IntPatch_Line.hxx>

IMPLEMENT_STANDARD_RTTI(IntPatch_Line, MMgt_TShared)
