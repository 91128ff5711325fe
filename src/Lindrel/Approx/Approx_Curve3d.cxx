/*
 * Approximates a 3D curve as a single 3D sub-space, so one tolerance governs the point as a whole;
 * the constructor does all the work and Dump reports on the stored curve.
 */
#include <Approx_Curve3d.hxx>
#include <Approx_CurveEvaluator.hxx>

#include <ostream>

typedef Approx_CurveEvaluator<false, true, false> Approx_Curve3d_Eval;

Approx_Curve3d::Approx_Curve3d(const Handle(Adaptor3d_HCurve)& theCurve, const Standard_Real theTol3d,
                               const GeomAbs_Shape theOrder, const Standard_Integer theMaxSegments,
                               const Standard_Integer theMaxDegree)
    : myIsDone(Standard_False), myHasResult(Standard_False), myMaxError(0.0)
{
  // The null handle fills the places of the 1D and 2D tolerances, whose sub-space counts are 0
  // below.
  Handle(TColStd_HArray1OfReal)   aNull, aTol3d = new TColStd_HArray1OfReal(1, 1, theTol3d);
  const Standard_Real             aFirst = theCurve->FirstParameter(), aLast = theCurve->LastParameter();
  const AdvApprox_PrefAndRec      aCutTool = Approx_Curve3d_Eval::CutTool(theCurve);
  Approx_Curve3d_Eval             anEval(nullptr, theCurve, aFirst, aLast);
  const AdvApprox_ApproxAFunction anApprox(0, 0, 1, aNull, aNull, aTol3d, aFirst, aLast, theOrder, theMaxDegree,
                                           theMaxSegments, anEval, aCutTool);
  myIsDone    = anApprox.IsDone();
  myHasResult = anApprox.HasResult();
  if (!myHasResult)
    return;
  myCurve    = Approx_Curve3d_Eval::Curve3d(anApprox);
  // The arguments select dimension 3, sub-space 1, the only one requested.
  myMaxError = anApprox.MaxError(3, 1);
}

void Approx_Curve3d::Dump(Standard_OStream& theO) const
{
  theO << "******* Dump of ApproxCurve *******" << std::endl;
  theO << "*******Degree     " << myCurve->Degree() << std::endl;
  // Knots are counted without their multiplicities, so 5 distinct knots give 4 segments.
  theO << "*******NbSegments " << myCurve->NbKnots() - 1 << std::endl;
  theO << "*******Error      " << MaxError() << std::endl;
}
