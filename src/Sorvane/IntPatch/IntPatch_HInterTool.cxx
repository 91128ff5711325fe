/*
 * Supplies sampling and projection for the intersection algorithms. NbSamplePoints reads the
 * parameter box of a surface, makes it finite and keeps it in the object; SamplePoint later places
 * its points in that stored box, so the two must be called in this order and with the same
 * surface. Both derive columns and rows from the same per-kind counts, which keeps the index range
 * and the grid in step. The remaining methods keep no state between calls.
 */
#include <IntPatch_HInterTool.hxx>

#include <Extrema_EPCOfExtPC2d.hxx>
#include <Precision.hxx>
#include <Standard_OutOfRange.hxx>

#include <utility>

namespace
{
// Brings the sides of one direction of the sample box to finite values.
void finiteRange(Standard_Real& theFirst, Standard_Real& theLast)
{
  // A reversed range is put in order first, because the tests below look for minus infinity only
  // in the lower side and plus infinity only in the upper one.
  if (theFirst > theLast)
    std::swap(theFirst, theLast);
  const Standard_Boolean anInfFirst = Precision::IsNegativeInfinite(theFirst);
  const Standard_Boolean anInfLast  = Precision::IsPositiveInfinite(theLast);
  if (anInfFirst && anInfLast)
  {
    theFirst = -100000.0;
    theLast  = 100000.0;
  }
  else if (anInfFirst)
    theFirst = theLast - 200000.0;
  else if (anInfLast)
    theLast = theFirst + 200000.0;
}

// Coefficients (a, b, c, d) of the fixed sample points U = a umin + b umax,
// V = c vmin + d vmax, by index; the last row serves any other index.
const Standard_Real THE_FIXED[5][4] = {{0.76, 0.24, 0.74, 0.26},
                                       {0.73, 0.27, 0.24, 0.76},
                                       {0.25, 0.75, 0.76, 0.24},
                                       {0.26, 0.74, 0.25, 0.75},
                                       {0.51, 0.49, 0.49, 0.51}};
// Sample count of a surface in U (theU) or V, by kind.
Standard_Integer surfaceSamples(const Handle(Adaptor3d_HSurface)& S, const Standard_Boolean theU)
{
  switch (S->GetType())
  {
  case GeomAbs_Plane:
    return 2;
  case GeomAbs_Cylinder:
  case GeomAbs_Cone:
  case GeomAbs_Sphere:
  case GeomAbs_SurfaceOfRevolution:
  case GeomAbs_SurfaceOfExtrusion:
    return theU ? 10 : 15;
  case GeomAbs_Torus:
    return theU ? 20 : 15;
  case GeomAbs_BezierSurface:
    return (theU ? S->NbUPoles() : S->NbVPoles()) + 3;
  case GeomAbs_BSplineSurface: {
    // Knots x degree, doubled for a polynomial direction; at least 4.
    Standard_Integer n = theU ? S->NbUKnots() * S->UDegree() : S->NbVKnots() * S->VDegree();
    // Three knots of degree 2 give 6 when rational and 12 when polynomial; two knots of degree 1
    // in a rational direction give 2, which the floor raises to 4.
    if (!(theU ? S->IsURational() : S->IsVRational()))
      n *= 2;
    return n < 4 ? 4 : n;
  }
  default:
    return 10;
  }
}
} // namespace

Standard_Integer IntPatch_HInterTool::NbSamplesU(const Handle(Adaptor3d_HSurface)& S, const Standard_Real,
                                                 const Standard_Real)
{
  return surfaceSamples(S, Standard_True);
}

Standard_Integer IntPatch_HInterTool::NbSamplesV(const Handle(Adaptor3d_HSurface)& S, const Standard_Real,
                                                 const Standard_Real)
{
  return surfaceSamples(S, Standard_False);
}

Standard_Integer IntPatch_HInterTool::NbSamplePoints(const Handle(Adaptor3d_HSurface)& S)
{
  myUinf = S->FirstUParameter();
  myUsup = S->LastUParameter();
  myVinf = S->FirstVParameter();
  myVsup = S->LastVParameter();
  finiteRange(myUinf, myUsup);
  finiteRange(myVinf, myVsup);
  // Integer division: a cylinder counts 10 / 2 + 1 = 6 columns and 15 / 2 + 1 = 8 rows, so 48
  // points, while a plane counts 2 x 2 = 4. The same expression stands in SamplePoint and must
  // change with this one.
  const Standard_Integer nU = NbSamplesU(S, myUinf, myUsup) / 2 + 1;
  const Standard_Integer nV = NbSamplesV(S, myVinf, myVsup) / 2 + 1;
  return nU * nV;
}

void IntPatch_HInterTool::SamplePoint(const Handle(Adaptor3d_HSurface)& S, const Standard_Integer Index,
                                      Standard_Real& U, Standard_Real& V) const
{
  // As many columns and rows as NbSamplePoints counts.
  const Standard_Integer nU = NbSamplesU(S, myUinf, myUsup) / 2 + 1;
  const Standard_Integer nV = NbSamplesV(S, myVinf, myVsup) / 2 + 1;
  // Before NbSamplePoints has run the box is all zeros, and either branch then answers (0, 0).
  if (nU * nV >= 6)
  {
    // Points run along U first. With nU = 6, Index 8 falls in row 1, column 1, both counted from
    // 0.
    const Standard_Integer aRow = (Index - 1) / nU;
    const Standard_Integer aCol = (Index - 1) % nU;
    // Dividing by nU + 1 keeps the grid off the sides of the box: with 6 columns the last one
    // stands near 6/7 of the width.
    Standard_Real          du   = (myUsup - myUinf) / (nU + 1);
    Standard_Real          dv   = (myVsup - myVinf) / (nV + 1);
    switch ((aCol + aRow) & 3)
    {
    case 1:
      dv *= 1.001;
      dv *= 0.999;
      break;
    case 2:
      du *= 1.001;
      dv *= 1.001;
      break;
    case 3:
      du *= 0.999;
      break;
    default:
      break;
    }
    // The step itself was scaled, so the shift of a point grows with its distance from the lower
    // corner.
    U = myUinf + du * (aCol + 1);
    V = myVinf + dv * (aRow + 1);
    return;
  }
  // The two weights of each direction add up to 1, so the point stays inside the box. On a box of
  // [0, 10] by [0, 10], Index 2 gives U = 2.7 and V = 7.6.
  const Standard_Real* aK = THE_FIXED[(Index >= 1 && Index <= 4) ? Index - 1 : 4];
  U                       = aK[0] * myUinf + aK[1] * myUsup;
  V                       = aK[2] * myVinf + aK[3] * myVsup;
}

Standard_Integer IntPatch_HInterTool::NbSamplesOnArc(const Handle(Adaptor2d_HCurve2d)& A)
{
  switch (A->GetType())
  {
  case GeomAbs_Line:
    return 2;
  case GeomAbs_BezierCurve:
    return A->NbPoles();
  case GeomAbs_BSplineCurve:
    // Unlike the count in IntPatch_HCurve2dTool, this one has no upper limit and ignores any
    // sub-range: 4 knots of degree 3 give 14.
    return A->NbKnots() * A->Degree() + 2;
  default:
    return 10;
  }
}

Standard_Boolean IntPatch_HInterTool::Project(const Handle(Adaptor2d_HCurve2d)& C, const gp_Pnt2d& P,
                                              Standard_Real& Paramproj, gp_Pnt2d& Ptproj)
{
  const Extrema_EPCOfExtPC2d anExt(P, C->Curve2d(), 20, 1.e-8, 1.e-5);
  if (!anExt.IsDone() || anExt.NbExt() == 0)
    return Standard_False;
  Standard_Integer aBest = 1;
  // Squared distances order the extrema as the distances would, without square roots; the check
  // above guarantees that extremum 1 exists.
  Standard_Real    aMin  = anExt.SquareDistance(1);
  for (Standard_Integer i = 2; i <= anExt.NbExt(); ++i)
  {
    const Standard_Real aD = anExt.SquareDistance(i);
    if (aD < aMin)
    {
      aMin  = aD;
      aBest = i;
    }
  }
  Paramproj = anExt.Point(aBest).Parameter();
  Ptproj    = anExt.Point(aBest).Value();
  return Standard_True;
}

void IntPatch_HInterTool::Value(const Handle(Adaptor2d_HCurve2d)&, const Standard_Integer, gp_Pnt&, Standard_Real&,
                                Standard_Real&)
{
  Standard_OutOfRange::Raise("");
}

void IntPatch_HInterTool::Vertex(const Handle(Adaptor2d_HCurve2d)&, const Standard_Integer,
                                 Handle(Adaptor3d_HVertex)&)
{
  Standard_OutOfRange::Raise("");
}

Standard_Boolean IntPatch_HInterTool::HasFirstPoint(const Handle(Adaptor2d_HCurve2d)&, const Standard_Integer,
                                                    Standard_Integer&)
{
  Standard_OutOfRange::Raise("");
  // Not reached, as Raise throws; it only gives the function a formal result.
  return Standard_False;
}

Standard_Boolean IntPatch_HInterTool::HasLastPoint(const Handle(Adaptor2d_HCurve2d)&, const Standard_Integer,
                                                   Standard_Integer&)
{
  Standard_OutOfRange::Raise("");
  return Standard_False;
}
