/*
 * Holds what the concrete frame laws share: the path with its trimmed copy, the default derivative
 * methods that throw, a mean frame sampled through the virtual D0, and two helpers on continuity
 * and path kind. SetCurve must come first, since the interval methods go through the path handles.
 */
#include <GeomFill_TrihedronLaw.hxx>

#include <Standard_NotImplemented.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>

IMPLEMENT_STANDARD_RTTI(GeomFill_TrihedronLaw, MMgt_TShared)

void GeomFill_TrihedronLaw::SetCurve(const Handle(Adaptor3d_HCurve)& C)
{
  myCurve   = C;
  // Drops any earlier restriction, which belonged to the former path.
  myTrimmed = myCurve;
}

Standard_Boolean GeomFill_TrihedronLaw::D1(const Standard_Real, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&)
{
  throw Standard_NotImplemented(" GeomFill_TrihedronLaw::D2");
}

Standard_Boolean GeomFill_TrihedronLaw::D2(const Standard_Real, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&,
                                           gp_Vec&, gp_Vec&, gp_Vec&)
{
  throw Standard_NotImplemented(" GeomFill_TrihedronLaw::D2");
}

void GeomFill_TrihedronLaw::SetInterval(const Standard_Real First, const Standard_Real Last)
{
  // Trimming from myCurve rather than myTrimmed lets a later interval be wider than, or lie
  // outside, the one before.
  myTrimmed = myCurve->Trim(First, Last, 0.0);
}

void GeomFill_TrihedronLaw::GetInterval(Standard_Real& First, Standard_Real& Last) const
{
  First = myTrimmed->FirstParameter();
  Last  = myTrimmed->LastParameter();
}

void GeomFill_TrihedronLaw::meanFrame(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal)
{
  Standard_Real aFirst, aLast;
  GetInterval(aFirst, aLast);
  const Standard_Real aStep = (aLast - aFirst) / 20.0;
  gp_Vec              aSumT(0.0, 0.0, 0.0), aSumN(0.0, 0.0, 0.0);
  gp_Vec              aT, aN, aB;
  for (Standard_Integer i = 0; i <= 20; ++i)
  {
    // Rounding could carry the 21st parameter, aFirst + 20 * aStep, just past the end of the path;
    // std::min keeps it inside.
    D0(std::min(aFirst + i * aStep, aLast), aT, aN, aB);
    aSumT += aT;
    aSumN += aN;
  }
  ATangent  = (aSumT / 21.0).Normalized();
  // The averaged normal need not be perpendicular to the mean tangent. The cross product drops its
  // part along the tangent, and the normal is then rebuilt from two perpendicular unit vectors, so
  // it needs no normalisation.
  ABiNormal = ATangent.Crossed(aSumN / 21.0).Normalized();
  ANormal   = ABiNormal.Crossed(ATangent);
}

GeomAbs_Shape GeomFill_TrihedronLaw::raisedContinuity(const GeomAbs_Shape S)
{
  switch (S)
  {
    case GeomAbs_C0:
      return GeomAbs_C2;
    case GeomAbs_C1:
      return GeomAbs_C3;
    case GeomAbs_C2:
    case GeomAbs_C3:
    case GeomAbs_CN:
      return GeomAbs_CN;
    default:
      throw Standard_OutOfRange();
  }
}

Standard_Boolean GeomFill_TrihedronLaw::lineOrConicAxis(const Adaptor3d_HCurve& thePath, gp_Dir& theAxis)
{
  // The kind is tested first because each accessor suits only its own kind of curve; theAxis is
  // left untouched when the answer is false.
  switch (thePath.GetType())
  {
    case GeomAbs_Line:
      theAxis = thePath.Line().Direction();
      return Standard_True;
    case GeomAbs_Circle:
      theAxis = thePath.Circle().Axis().Direction();
      return Standard_True;
    case GeomAbs_Ellipse:
      theAxis = thePath.Ellipse().Axis().Direction();
      return Standard_True;
    case GeomAbs_Hyperbola:
      theAxis = thePath.Hyperbola().Axis().Direction();
      return Standard_True;
    case GeomAbs_Parabola:
      theAxis = thePath.Parabola().Axis().Direction();
      return Standard_True;
    default:
      return Standard_False;
  }
}
