/*
 * Supplies the steps that curve and surface fitting share: checking points, turning a continuity
 * into an order, and running one of two engines. Run works on a driver owned by the caller and
 * leaves the outcome there. Smooth builds its own AppDef_Variational, sets it up before
 * Approximate, and hands out the curve only once the failure exits are passed. No state is kept
 * between calls.
 */
#include <GeomAPI_FitTools.hxx>

#include <AppDef_Variational.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <Standard_Failure.hxx>

#include <cmath>

Standard_Integer GeomAPI_FitTools::ContinuityOrder(const GeomAbs_Shape theC)
{
  switch (theC)
  {
    case GeomAbs_C0:
      return 0;
    case GeomAbs_G1:
    case GeomAbs_C1:
      return 1;
    case GeomAbs_G2:
    case GeomAbs_C2:
      return 2;
    default:
      return 3;
  }
}

Standard_Boolean GeomAPI_FitTools::AreFinite(const TColgp_Array1OfPnt& thePoints)
{
  // Lower to Upper follows the array's own index base; a range without points gives true.
  for (Standard_Integer i = thePoints.Lower(); i <= thePoints.Upper(); ++i)
  {
    const gp_Pnt& aP = thePoints(i);
    if (!std::isfinite(aP.X()) || !std::isfinite(aP.Y()) || !std::isfinite(aP.Z()))
      return Standard_False;
  }
  return Standard_True;
}

void GeomAPI_FitTools::Run(AppDef_BSplineCompute& theDriver, const AppDef_MultiLine& theLine,
                           const Standard_Real theTol3d)
{
  // A NaN tolerance fails this comparison and so goes to Perform, not Interpol.
  if (theTol3d <= 0.0)
    theDriver.Interpol(theLine);
  else
    theDriver.Perform(theLine);
}

Standard_Boolean GeomAPI_FitTools::Smooth(const AppDef_MultiLine& theLine, const Standard_Integer theNb,
                                          const Standard_Real theWeight1, const Standard_Real theWeight2,
                                          const Standard_Real theWeight3, const Standard_Integer theMaxDegree,
                                          const GeomAbs_Shape theContinuity, const Standard_Real theTol3d,
                                          AppParCurves_MultiBSpCurve& theResult)
{
  Handle(AppParCurves_HArray1OfConstraintCouple) aCouples = new AppParCurves_HArray1OfConstraintCouple(1, theNb);
  for (Standard_Integer k = 1; k <= theNb; ++k)
    aCouples->SetValue(k, AppParCurves_ConstraintCouple(k, AppParCurves_ConstraintNone));

  // The literals are starting values for the setters below to replace; a refused theMaxDegree, for
  // instance, leaves 14 in force.
  AppDef_Variational aSmooth(theLine, 1, theNb, aCouples, 14, 100, GeomAbs_C2, Standard_False, Standard_True, 1.0, 2);
  // A refused setting keeps the engine's earlier value.
  aSmooth.SetMaxDegree(theMaxDegree);
  aSmooth.SetContinuity(theContinuity);
  aSmooth.SetMaxSegment(1000);
  aSmooth.SetTolerance(theTol3d);
  aSmooth.SetWithMinMax(Standard_False);
  // A tolerance of 0.001 gives 0 iterations, 0.002 gives 2.
  aSmooth.SetNbIterations(IsFine(theTol3d) ? 0 : 2);
  aSmooth.SetCriteriumWeight(theWeight1, theWeight2, theWeight3);

  if (!aSmooth.IsCreated() || aSmooth.IsOverConstrained())
    return Standard_False;
  try
  {
    aSmooth.Approximate();
  }
  catch (const Standard_Failure&)
  {
    return Standard_False;
  }
  if (!aSmooth.IsDone())
    return Standard_False;
  theResult = aSmooth.Value();
  return Standard_True;
}
