/*
 * Instantiates the library macro that implements the handle-managed sequence of Ax2.
 */
#include <GeomFill_HSequenceOfAx2.hxx>
IMPLEMENT_HSEQUENCE(GeomFill_HSequenceOfAx2)
