/*
 * Defines the run-time type descriptor of the point line base.
 */
#include <IntPatch_PointLine.hxx>

IMPLEMENT_STANDARD_RTTI(IntPatch_PointLine, IntPatch_Line)
