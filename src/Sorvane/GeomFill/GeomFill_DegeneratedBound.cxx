/*
 * Evaluates a side that never leaves its point; the parameter is ignored and the range is merely
 * stored and handed back.
 */
#include <GeomFill_DegeneratedBound.hxx>

IMPLEMENT_STANDARD_RTTI(GeomFill_DegeneratedBound, GeomFill_Boundary)

gp_Pnt GeomFill_DegeneratedBound::Value(const Standard_Real) const
{
  return myPoint;
}

void GeomFill_DegeneratedBound::D1(const Standard_Real, gp_Pnt& P, gp_Vec& V) const
{
  P = myPoint;
  // The derivative of a constant position, so V offers no direction to normalise.
  V.SetCoord(0.0, 0.0, 0.0);
}

void GeomFill_DegeneratedBound::Reparametrize(const Standard_Real First, const Standard_Real Last,
                                              const Standard_Boolean, const Standard_Boolean,
                                              const Standard_Real, const Standard_Real, const Standard_Boolean)
{
  myFirst = First;
  myLast  = Last;
}

void GeomFill_DegeneratedBound::Bounds(Standard_Real& First, Standard_Real& Last) const
{
  First = myFirst;
  Last  = myLast;
}
