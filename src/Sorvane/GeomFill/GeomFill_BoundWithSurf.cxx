/*
 * Evaluates a side lying on a surface, together with the surface normal along it. Each evaluation
 * first sends U through the optional law myPar to the curve's own parameter, and derivatives are
 * multiplied by the law's slope. Reparametrize replaces that law, which changes the range given by
 * Bounds but not the curve.
 */
#include <GeomFill_BoundWithSurf.hxx>

#include <Standard_Failure.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(GeomFill_BoundWithSurf, GeomFill_Boundary)

gp_Pnt GeomFill_BoundWithSurf::Value(const Standard_Real U) const
{
  return myConS.Value(mapParameter(myPar, U));
}

void GeomFill_BoundWithSurf::D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const
{
  Standard_Real X, DX;
  mapParameter(myPar, U, X, DX);
  myConS.D1(X, P, V);
  V.Multiply(DX);
}

gp_Vec GeomFill_BoundWithSurf::Norm(const Standard_Real U) const
{
  if (!HasNormals())
    throw Standard_Failure("BoundWithSurf Norm : pas de contrainte");
  const gp_Pnt2d aUV = myConS.GetCurve()->Value(mapParameter(myPar, U));
  gp_Pnt         aP;
  gp_Vec         aSu, aSv;
  myConS.GetSurface()->D1(aUV.X(), aUV.Y(), aP, aSu, aSv);
  return aSu.Crossed(aSv).Normalized();
}

void GeomFill_BoundWithSurf::D1Norm(const Standard_Real U, gp_Vec& N, gp_Vec& DN) const
{
  if (!HasNormals())
    throw Standard_Failure("BoundWithSurf Norm : pas de contrainte");
  Standard_Real X, DX;
  mapParameter(myPar, U, X, DX);
  gp_Pnt2d aUV;
  gp_Vec2d aD2d;
  myConS.GetCurve()->D1(X, aUV, aD2d);
  // After this, aD2d is the derivative of the surface parameters with respect to U rather than X.
  aD2d.Multiply(DX);
  gp_Pnt aP;
  gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
  myConS.GetSurface()->D2(aUV.X(), aUV.Y(), aP, aSu, aSv, aSuu, aSvv, aSuv);
  N = aSu.Crossed(aSv).Normalized();
  const Standard_Real E = aSu.Dot(aSu), F = aSu.Dot(aSv), G = aSv.Dot(aSv);
  const Standard_Real L = N.Dot(aSuu), M = N.Dot(aSuv), Q = N.Dot(aSvv);
  const Standard_Real aDen = E * G - F * F;
  // The formulas below divide by aDen, which vanishes where aSu and aSv are parallel.
  if (std::fabs(aDen) < 1e-16)
  {
    // The step actually taken: far from 0 the nominal one rounds away.
    Standard_Real aH = (U + 1e-12) - U;
    // At U = 1e5 neighbouring doubles are about 1.5e-11 apart, so adding 1e-12 gives U back and
    // the next double is taken instead.
    if (aH <= 0.0)
      aH = std::nextafter(U, HUGE_VAL) - U;
    DN = (Norm(U + aH) - N) / aH;
    return;
  }
  // These are the Weingarten equations: a and b give dN/du in the basis aSu, aSv, and c and d give
  // dN/dv. On a sphere of radius 2 with outward normal, a = d = 1/2 and b = c = 0.
  const Standard_Real a = (-L * G + M * F) / aDen, b = (L * F - M * E) / aDen;
  const Standard_Real c = (-M * G + Q * F) / aDen, d = (M * F - Q * E) / aDen;
  DN = aD2d.X() * (a * aSu + b * aSv) + aD2d.Y() * (c * aSu + d * aSv);
}

void GeomFill_BoundWithSurf::Reparametrize(const Standard_Real First, const Standard_Real Last,
                                           const Standard_Boolean FixStart, const Standard_Boolean FixEnd,
                                           const Standard_Real StartSlope, const Standard_Real EndSlope,
                                           const Standard_Boolean Reverse)
{
  // The law is built from the curve itself, not from the previous law, so repeated calls do not
  // compound.
  myPar = arcLengthLaw(myConS, First, Last, FixStart, FixEnd, StartSlope, EndSlope, Reverse);
}

void GeomFill_BoundWithSurf::Bounds(Standard_Real& First, Standard_Real& Last) const
{
  lawBounds(myPar, myConS.FirstParameter(), myConS.LastParameter(), First, Last);
}
