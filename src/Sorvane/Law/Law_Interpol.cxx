/*
 * Turns (parameter, value) pairs into a B-spline law. The four public setters differ only in the
 * arguments they pass to interpolate, which splits the pairs into two arrays, runs Law_Interpolate
 * and hands the resulting curve to the base class. A failure raises an exception before SetCurve
 * is reached.
 */
#include <Law_Interpol.hxx>

#include <Law_Interpolate.hxx>
#include <Precision.hxx>

IMPLEMENT_STANDARD_RTTI(Law_Interpol, Law_BSpFunc)

void Law_Interpol::interpolate(const TColgp_Array1OfPnt2d& ParAndRad, const Standard_Boolean theRelative,
                               const Standard_Real Ud, const Standard_Real Uf,
                               const Standard_Boolean theWithTangents, const Standard_Real Dd,
                               const Standard_Real Df, const Standard_Boolean Periodic)
{
  const Standard_Integer        n      = ParAndRad.Length();
  // A periodic law has one parameter more than values: 4 pairs give 4 parameters and 3 values, and
  // the Y of the last pair is not read.
  const Standard_Integer        aNbVal = Periodic ? n - 1 : n;
  const Standard_Real           Xd     = ParAndRad(ParAndRad.Lower()).X();
  const Standard_Real           Xf     = ParAndRad(ParAndRad.Upper()).X();
  Handle(TColStd_HArray1OfReal) aParams = new TColStd_HArray1OfReal(1, n);
  Handle(TColStd_HArray1OfReal) aValues = new TColStd_HArray1OfReal(1, aNbVal);
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    const gp_Pnt2d&     aP = ParAndRad(ParAndRad.Lower() + i - 1);
    const Standard_Real X  = aP.X();
    // The ends Xd and Xf go to Ud and Uf, and must differ. With X = 2, 4, 6 mapped onto [0, 1],
    // the middle one gives (1 * 2 + 0 * 2) / 4 = 0.5.
    aParams->ChangeValue(i) = theRelative ? (Uf * (X - Xd) + Ud * (Xf - X)) / (Xf - Xd) : X;
    if (i <= aNbVal)
      aValues->ChangeValue(i) = aP.Y();
  }
  Law_Interpolate anInterpol(aValues, aParams, Periodic, Precision::Confusion());
  if (theWithTangents)
    anInterpol.Load(Dd, Df);
  anInterpol.Perform();
  // Curve raises StdFail_NotDone when Perform found no solution.
  SetCurve(anInterpol.Curve());
}

void Law_Interpol::Set(const TColgp_Array1OfPnt2d& ParAndRad, const Standard_Boolean Periodic)
{
  // The zeros are placeholders: interpolate reads Ud and Uf only when relative, and Dd and Df only
  // with tangents.
  interpolate(ParAndRad, Standard_False, 0.0, 0.0, Standard_False, 0.0, 0.0, Periodic);
}

void Law_Interpol::Set(const TColgp_Array1OfPnt2d& ParAndRad, const Standard_Real Dd, const Standard_Real Df,
                       const Standard_Boolean Periodic)
{
  interpolate(ParAndRad, Standard_False, 0.0, 0.0, Standard_True, Dd, Df, Periodic);
}

void Law_Interpol::SetInRelative(const TColgp_Array1OfPnt2d& ParAndRad, const Standard_Real Ud,
                                 const Standard_Real Uf, const Standard_Boolean Periodic)
{
  interpolate(ParAndRad, Standard_True, Ud, Uf, Standard_False, 0.0, 0.0, Periodic);
}

void Law_Interpol::SetInRelative(const TColgp_Array1OfPnt2d& ParAndRad, const Standard_Real Ud,
                                 const Standard_Real Uf, const Standard_Real Dd, const Standard_Real Df,
                                 const Standard_Boolean Periodic)
{
  interpolate(ParAndRad, Standard_True, Ud, Uf, Standard_True, Dd, Df, Periodic);
}
