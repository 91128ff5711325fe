/*
 * Finds where on a 2D curve a point lies nearest by taking the closest sample as a start and
 * letting a local search refine it; the unbounded overload only supplies the curve's own end
 * parameters to the ranged one.
 */
#include <Geom2dInt_TheProjPCurOfGInter.hxx>

#include <Geom2dInt_Geom2dCurveTool.hxx>
#include <Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter.hxx>
#include <Geom2dInt_TheLocateExtPCOfTheProjPCurOfGInter.hxx>

Standard_Real Geom2dInt_TheProjPCurOfGInter::FindParameter(const Adaptor2d_Curve2d& C, const gp_Pnt2d& Pnt,
                                                           const Standard_Real Tol)
{
  return FindParameter(C, Pnt, Geom2dInt_Geom2dCurveTool::FirstParameter(C),
                       Geom2dInt_Geom2dCurveTool::LastParameter(C), Tol);
}

Standard_Real Geom2dInt_TheProjPCurOfGInter::FindParameter(const Adaptor2d_Curve2d& C, const gp_Pnt2d& Pnt,
                                                           const Standard_Real LowParameter,
                                                           const Standard_Real HighParameter, const Standard_Real)
{
  Extrema_POnCurv2d aSample;
  Geom2dInt_TheCurveLocatorOfTheProjPCurOfGInter::Locate(Pnt, C, Geom2dInt_Geom2dCurveTool::NbSamples(C),
                                                         LowParameter, HighParameter, aSample);
  const Standard_Real                           U0 = aSample.Parameter();
  const Geom2dInt_TheLocateExtPCOfTheProjPCurOfGInter aSearch(Pnt, C, U0, Geom2dInt_Geom2dCurveTool::EpsX(C));
  // The search can fail or settle on a maximum, so its parameter counts only when both tests hold.
  // Otherwise the sample's parameter is returned, and the caller is not told which of the two it
  // got.
  if (aSearch.IsDone() && aSearch.IsMin())
    return aSearch.Point().Parameter();
  return U0;
}
