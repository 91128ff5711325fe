/*
 * Evaluates a boundary on its 3D curve through the law myPar, which is null until Reparametrize
 * sets it and which the other methods read.
 */
#include <GeomFill_SimpleBound.hxx>

IMPLEMENT_STANDARD_RTTI(GeomFill_SimpleBound, GeomFill_Boundary)

gp_Pnt GeomFill_SimpleBound::Value(const Standard_Real U) const
{
  return myC3d->Value(mapParameter(myPar, U));
}

void GeomFill_SimpleBound::D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const
{
  Standard_Real X, DX;
  mapParameter(myPar, U, X, DX);
  myC3d->D1(X, P, V);
  // Chain rule: the curve's derivative is taken by X, so it is scaled by dX/dU; a law X = 2U
  // doubles V.
  V.Multiply(DX);
}

void GeomFill_SimpleBound::Reparametrize(const Standard_Real First, const Standard_Real Last,
                                         const Standard_Boolean FixStart, const Standard_Boolean FixEnd,
                                         const Standard_Real StartSlope, const Standard_Real EndSlope,
                                         const Standard_Boolean Reverse)
{
  myPar = arcLengthLaw(myC3d->Curve(), First, Last, FixStart, FixEnd, StartSlope, EndSlope, Reverse);
}

void GeomFill_SimpleBound::Bounds(Standard_Real& First, Standard_Real& Last) const
{
  lawBounds(myPar, myC3d->FirstParameter(), myC3d->LastParameter(), First, Last);
}
