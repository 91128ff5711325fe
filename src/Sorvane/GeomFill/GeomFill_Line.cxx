/*
 * Supplies the run-time type registration and out-of-line destructor of GeomFill_Line.
 */
#include <GeomFill_Line.hxx>

IMPLEMENT_STANDARD_RTTI(GeomFill_Line, MMgt_TShared)

GeomFill_Line::~GeomFill_Line() = default;
