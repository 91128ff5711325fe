/*
 * Fits a B-spline surface to a plate surface by sampling it through an evaluator and passing that
 * to the two-variable approximation. Both constructors lead to approximate, which widens the
 * parameter box, sets up the tolerances, runs the fit and stores the surface with its errors. The
 * second constructor may first build a criterion from the plate's constraint points, and this has
 * to happen before the fit because the criterion steers it.
 */
#include <GeomPlate_MakeApprox.hxx>
#include <GeomPlate_MakeApprox_Eval.hxx>
#include <GeomPlate_PlateG0Criterion.hxx>
#include <GeomPlate_PlateG1Criterion.hxx>

#include <AdvApp2Var_ApproxAFunc2Var.hxx>
#include <AdvApprox_DichoCutting.hxx>
#include <Standard_NullObject.hxx>

GeomPlate_MakeApprox::GeomPlate_MakeApprox(const Handle(GeomPlate_Surface)& theSurfPlate,
                                           const AdvApp2Var_Criterion& thePlateCrit, const Standard_Real theTol3d,
                                           const Standard_Integer theNbMax, const Standard_Integer theDgMax,
                                           const GeomAbs_Shape theContinuity, const Standard_Real theEnlargeCoeff)
    : plateSurface(theSurfPlate)
{
  approximate(theTol3d, theNbMax, theDgMax, theContinuity, theEnlargeCoeff, &thePlateCrit, 0);
}

GeomPlate_MakeApprox::GeomPlate_MakeApprox(const Handle(GeomPlate_Surface)& theSurfPlate,
                                           const Standard_Real theTol3d, const Standard_Integer theNbMax,
                                           const Standard_Integer theDgMax, const Standard_Real theDmax,
                                           const Standard_Integer theCritOrder, const GeomAbs_Shape theContinuity,
                                           const Standard_Real theEnlargeCoeff)
    : plateSurface(theSurfPlate)
{
  // Needed here as well as in approximate, because the constraints are read from the plate before
  // approximate is reached.
  if (plateSurface.IsNull())
    Standard_NullObject::Raise("");
  if (theCritOrder == -1)
  {
    approximate(theTol3d, theNbMax, theDgMax, theContinuity, theEnlargeCoeff, nullptr, 1);
    return;
  }
  if (theCritOrder != 0 && theCritOrder != 1)
    return;

  // The two sequences run in parallel: target k belongs to parameter pair k. A target is the
  // plate's point for order 0, and for order 1 the cross product of its U and V derivatives, a
  // normal that is not scaled to unit length.
  TColgp_SequenceOfXY  aParams;
  TColgp_SequenceOfXYZ aTargets;
  plateSurface->Constraints(aParams);
  for (int k = 1; k <= aParams.Length(); ++k)
  {
    const gp_XY& aUV = aParams.Value(k);
    gp_Pnt       aP;
    gp_Vec       aDU, aDV;
    if (theCritOrder == 0)
    {
      plateSurface->D0(aUV.X(), aUV.Y(), aP);
      aTargets.Append(aP.XYZ());
    }
    else
    {
      plateSurface->D1(aUV.X(), aUV.Y(), aP, aDU, aDV);
      aTargets.Append(aDU.Crossed(aDV).XYZ());
    }
  }
  // With a 3D tolerance of 0.005, theDmax = 0.001 gives a threshold of 0.01, while theDmax =
  // 0.0001 gives only 0.001 and the tolerance 0.005 is used.
  const Standard_Real aSeuil = (10 * theDmax > theTol3d) ? 10 * theDmax : theTol3d;
  if (theCritOrder == 0)
  {
    // A local criterion is enough: approximate completes the fit before it returns and keeps no
    // pointer to it.
    const GeomPlate_PlateG0Criterion aCrit(aParams, aTargets, aSeuil, AdvApp2Var_CriterionAlone,
                                           AdvApp2Var_RegularGrid);
    approximate(theTol3d, theNbMax, theDgMax, theContinuity, theEnlargeCoeff, &aCrit, 0);
  }
  else
  {
    const GeomPlate_PlateG1Criterion aCrit(aParams, aTargets, aSeuil, AdvApp2Var_CriterionAlone,
                                           AdvApp2Var_RegularGrid);
    approximate(theTol3d, theNbMax, theDgMax, theContinuity, theEnlargeCoeff, &aCrit, 0);
  }
}

void GeomPlate_MakeApprox::approximate(const Standard_Real theTol3d, const Standard_Integer theNbMax,
                                       const Standard_Integer theDgMax, const GeomAbs_Shape theContinuity,
                                       const Standard_Real theEnlargeCoeff, const AdvApp2Var_Criterion* theCrit,
                                       const Standard_Integer thePrecisCode)
{
  if (plateSurface.IsNull())
    Standard_NullObject::Raise("");

  // The box of the constraints, widened about its centre so that a box away
  // from the origin still lies inside the domain.
  Standard_Real U0, U1, V0, V1;
  plateSurface->RealBounds(U0, U1, V0, V1);
  // Centre and half-width are both taken before the bounds are overwritten. For bounds 10 to 20
  // and a factor of 1.1, the centre is 15 and the half-width 5.5, giving 9.5 to 20.5; multiplying
  // the bounds themselves would give 11 to 22 and lose the start of the box.
  const Standard_Real aUc = 0.5 * (U0 + U1), aUh = 0.5 * theEnlargeCoeff * (U1 - U0);
  const Standard_Real aVc = 0.5 * (V0 + V1), aVh = 0.5 * theEnlargeCoeff * (V1 - V0);
  U0 = aUc - aUh;
  U1 = aUc + aUh;
  V0 = aVc - aVh;
  V1 = aVc + aVh;

  // The fit has no 1D or 2D functions and one 3D function, so the zero arrays only fill the 1D and
  // 2D arguments. The frontier arrays have four columns, one for each side of a patch, and the 3D
  // one uses the same tolerance as the interior.
  Handle(TColStd_HArray1OfReal) aNoTol = new TColStd_HArray1OfReal(1, 1, 0.0);
  Handle(TColStd_HArray1OfReal) aTol3d = new TColStd_HArray1OfReal(1, 1, theTol3d);
  Handle(TColStd_HArray2OfReal) aNoTolFr = new TColStd_HArray2OfReal(1, 1, 1, 4, 0.0);
  Handle(TColStd_HArray2OfReal) aTol3dFr = new TColStd_HArray2OfReal(1, 1, 1, 4, theTol3d);

  AdvApprox_DichoCutting          aCutting;
  const GeomPlate_MakeApprox_Eval anEval(plateSurface);
  // Two branches are needed because the criterion is passed by reference, so its absence calls for
  // the other constructor. In both, index 1 picks the single 3D function and the 3 in MaxError
  // selects the 3D group.
  if (theCrit == nullptr)
  {
    AdvApp2Var_ApproxAFunc2Var anApprox(0, 0, 1, aNoTol, aNoTol, aTol3d, aNoTolFr, aNoTolFr, aTol3dFr, U0, U1, V0,
                                        V1, GeomAbs_IsoV, theContinuity, theContinuity, thePrecisCode, theDgMax,
                                        theDgMax, theNbMax, anEval, aCutting, aCutting);
    approxSurface  = anApprox.Surface(1);
    approxError    = anApprox.MaxError(3, 1);
    criterionError = 0.0;
  }
  else
  {
    AdvApp2Var_ApproxAFunc2Var anApprox(0, 0, 1, aNoTol, aNoTol, aTol3d, aNoTolFr, aNoTolFr, aTol3dFr, U0, U1, V0,
                                        V1, GeomAbs_IsoV, theContinuity, theContinuity, thePrecisCode, theDgMax,
                                        theDgMax, theNbMax, anEval, *theCrit, aCutting, aCutting);
    approxSurface  = anApprox.Surface(1);
    approxError    = anApprox.MaxError(3, 1);
    criterionError = anApprox.CritError(3, 1);
  }
}
