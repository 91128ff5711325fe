/*
 * Finds a rough nearest point on a curve by walking evenly spaced parameters and keeping the one
 * with the least squared distance. Both Locate forms only settle the parameter bounds, then leave
 * the walk to nearestSample, which writes the parameter and point into Papp.
 */
#include <Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter.hxx>

#include <Geom2dInt_Geom2dCurveTool.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cfloat>

namespace
{
// The nearest of NbU samples a, a + du, ... (each the previous plus du).
void nearestSample(const gp_Pnt2d& P, const Adaptor2d_Curve2d& C, const Standard_Integer NbU, const Standard_Real a,
                   const Standard_Real b, Extrema_POnCurv2d& Papp)
{
  // Two samples are the least that include both ends; a count of 1 would divide by zero in the
  // step below.
  if (NbU < 2)
    Standard_OutOfRange::Raise("");
  const Standard_Real du    = (b - a) / (NbU - 1);
  Standard_Real       u     = a;
  Standard_Real       aBest = a;
  gp_Pnt2d            aBestPnt;
  Standard_Real       aBestDist = RealLast();
  gp_Pnt2d            aPnt;
  for (Standard_Integer i = 1; i <= NbU; ++i, u += du)
  {
    Geom2dInt_Geom2dCurveTool::D0(C, u, aPnt);
    const Standard_Real aDist = aPnt.SquareDistance(P);
    // The first sample is taken whatever its distance, so Papp receives a point of the curve even
    // if that distance is not below RealLast(). The strict comparison keeps the earlier of two
    // equally near samples.
    if (aDist < aBestDist || i == 1)
    {
      aBestDist = aDist;
      aBest     = u;
      aBestPnt  = aPnt;
    }
  }
  Papp.SetValues(aBest, aBestPnt);
}
} // namespace

void Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter::Locate(const gp_Pnt2d& P, const Adaptor2d_Curve2d& C,
                                                              const Standard_Integer NbU, Extrema_POnCurv2d& Papp)
{
  nearestSample(P, C, NbU, Geom2dInt_Geom2dCurveTool::FirstParameter(C), Geom2dInt_Geom2dCurveTool::LastParameter(C),
                Papp);
}

void Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter::Locate(const gp_Pnt2d& P, const Adaptor2d_Curve2d& C,
                                                              const Standard_Integer NbU, const Standard_Real Umin,
                                                              const Standard_Real Usup, Extrema_POnCurv2d& Papp)
{
  const Standard_Real f = Geom2dInt_Geom2dCurveTool::FirstParameter(C);
  const Standard_Real l = Geom2dInt_Geom2dCurveTool::LastParameter(C);
  Standard_Real       a = std::min(Umin, Usup);
  Standard_Real       b = std::max(Umin, Usup);
  // On a curve over [0, 4], Umin = 5 and Usup = 1 become a = 1 and b = 5, then b = 4; with NbU = 4
  // the samples lie at 1, 2, 3 and 4. A bound outside the range by no more than DBL_EPSILON is
  // kept as given.
  if (a < std::min(f, l) - DBL_EPSILON)
    a = std::min(f, l);
  if (b > std::max(f, l) + DBL_EPSILON)
    b = std::max(f, l);
  nearestSample(P, C, NbU, a, b, Papp);
}
