/*
 * Serves a trihedron worked out once in the constructor: D1 and D2 hand down to D0, which copies
 * the stored vectors, and add null derivatives, so neither the parameter nor the curve enters a
 * result.
 */
#include <GeomFill_Fixed.hxx>

#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(GeomFill_Fixed, GeomFill_TrihedronLaw)

GeomFill_Fixed::GeomFill_Fixed(const gp_Vec& Tangent, const gp_Vec& Normal)
{
  const Standard_Real anAngle = Tangent.Angle(Normal);
  // The angle runs from 0 to pi, so both ends are tested: 0.005 and 3.14 are refused, 0.02 passes.
  // This also keeps the cross product below from being null, which could not be normalised.
  if (anAngle <= 0.01 || M_PI - anAngle <= 0.01)
    throw Standard_ConstructionError("GeomFill_Fixed : Two parallel vectors !");
  T = Tangent.Normalized();
  N = Normal.Normalized();
  B = T.Crossed(N).Normalized();
}

Handle(GeomFill_TrihedronLaw) GeomFill_Fixed::Copy() const
{
  Handle(GeomFill_Fixed) aCopy = new GeomFill_Fixed(T, N);
  aCopy->SetCurve(myCurve);
  return aCopy;
}

Standard_Boolean GeomFill_Fixed::D0(const Standard_Real, gp_Vec& Tangent, gp_Vec& Normal, gp_Vec& BiNormal)
{
  Tangent  = T;
  Normal   = N;
  BiNormal = B;
  return Standard_True;
}

Standard_Boolean GeomFill_Fixed::D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent, gp_Vec& Normal,
                                    gp_Vec& DNormal, gp_Vec& BiNormal, gp_Vec& DBiNormal)
{
  DTangent = DNormal = DBiNormal = gp_Vec(0.0, 0.0, 0.0);
  return D0(Param, Tangent, Normal, BiNormal);
}

Standard_Boolean GeomFill_Fixed::D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent, gp_Vec& D2Tangent,
                                    gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& D2Normal, gp_Vec& BiNormal,
                                    gp_Vec& DBiNormal, gp_Vec& D2BiNormal)
{
  D2Tangent = D2Normal = D2BiNormal = gp_Vec(0.0, 0.0, 0.0);
  return D1(Param, Tangent, DTangent, Normal, DNormal, BiNormal, DBiNormal);
}

void GeomFill_Fixed::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape) const
{
  // Writes just the first and last entries, so the array is meant to hold two, matching the single
  // interval.
  theT(theT.Lower()) = -Precision::Infinite();
  theT(theT.Upper()) = Precision::Infinite();
}

void GeomFill_Fixed::GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal)
{
  ATangent  = T;
  ANormal   = N;
  ABiNormal = B;
}
