/*
 * Fits one B-spline surface to a surface by sampling points and derivatives through an evaluator
 * callback. Both constructors lead to Approximate, which gathers the parameter bounds, the
 * tolerances and the cut candidates, then runs the two-variable approximation. That run calls the
 * evaluator back for values along lines where one parameter is fixed. Approximate then stores the
 * status, and the surface and error if there are any, for the accessors and Dump to read; nothing
 * is computed after construction.
 */
#include <GeomConvert_ApproxSurface.hxx>

#include <AdvApp2Var_ApproxAFunc2Var.hxx>
#include <AdvApp2Var_EvaluatorFunc2Var.hxx>
#include <AdvApprox_PrefAndRec.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Precision.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>

namespace
{
// The surface seen as a function of two parameters.  Each call works on the
// surface trimmed to the domain the approximation is on.
class GeomConvert_ApproxSurface_Eval : public AdvApp2Var_EvaluatorFunc2Var
{
public:
  explicit GeomConvert_ApproxSurface_Eval(const Handle(Adaptor3d_HSurface)& theAdaptor) : mySurf(theAdaptor) {}

  void Evaluate(Standard_Integer* Dimension, Standard_Real* UStartEnd, Standard_Real* VStartEnd,
                Standard_Integer* FavorIso, Standard_Real* ConstParam, Standard_Integer* NbParams,
                Standard_Real* Parameters, Standard_Integer* UOrder, Standard_Integer* VOrder, Standard_Real* Result,
                Standard_Integer* ErrorCode) const override;

private:
  // Mutable because Evaluate is const in the base class yet replaces this handle at each call. A
  // call trims what the previous call left here, and the caller's own handle is not changed.
  mutable Handle(Adaptor3d_HSurface) mySurf;
};

// Fills Result with the derivative of order (UOrder, VOrder) at NbParams points of one line; order
// (0, 0) gives the points themselves. On a non-zero ErrorCode nothing has been written to Result.
void GeomConvert_ApproxSurface_Eval::Evaluate(Standard_Integer* Dimension, Standard_Real* UStartEnd,
                                              Standard_Real* VStartEnd, Standard_Integer* FavorIso,
                                              Standard_Real* ConstParam, Standard_Integer* NbParams,
                                              Standard_Real* Parameters, Standard_Integer* UOrder,
                                              Standard_Integer* VOrder, Standard_Real* Result,
                                              Standard_Integer* ErrorCode) const
{
  *ErrorCode = 0;
  // The approximation is set up with a single 3D function, so three coordinates per point are the
  // only layout written below.
  if (*Dimension != 3)
  {
    *ErrorCode = 1;
    return;
  }
  // k is the total order and selects the adaptor call. For example (2, 1) gives k = 3 and is
  // served by D3, while (3, 0) is refused; (2, 2) gives k = 4 and goes to DN.
  const Standard_Integer nu = *UOrder, nv = *VOrder, k = nu + nv;
  // Orders of derivation this evaluator does not give are refused, not
  // silently left unwritten.
  if (nu < 0 || nv < 0 || k > 4 || (k == 3 && (nu == 0 || nu == 3)))
  {
    *ErrorCode = 1;
    return;
  }

  mySurf = mySurf->UTrim(UStartEnd[0], UStartEnd[1], Precision::PConfusion());
  mySurf = mySurf->VTrim(VStartEnd[0], VStartEnd[1], Precision::PConfusion());

  // FavorIso tells which parameter stays constant. With FavorIso 1, ConstParam 0.5 and Parameters
  // {0, 1}, the points are (0.5, 0) and (0.5, 1); with another value they are (0, 0.5) and (1,
  // 0.5).
  const Standard_Boolean isUFixed = *FavorIso == 1;
  gp_Pnt                 aP;
  gp_Vec                 aD1U, aD1V, aD2U, aD2V, aD2UV, aD3U, aD3V, aD3UUV, aD3UVV;
  for (Standard_Integer j = 0; j < *NbParams; ++j)
  {
    const Standard_Real u = isUFixed ? *ConstParam : Parameters[j];
    const Standard_Real v = isUFixed ? Parameters[j] : *ConstParam;
    gp_XYZ              aR;
    switch (k)
    {
      case 0:
        aR = mySurf->Value(u, v).XYZ();
        break;
      case 1:
        mySurf->D1(u, v, aP, aD1U, aD1V);
        aR = (nu == 1 ? aD1U : aD1V).XYZ();
        break;
      case 2:
        mySurf->D2(u, v, aP, aD1U, aD1V, aD2U, aD2V, aD2UV);
        // At total order 2, nu alone decides: 2 is the second derivative in U, 1 the mixed one,
        // and 0 the second derivative in V.
        aR = (nu == 2 ? aD2U : (nu == 1 ? aD2UV : aD2V)).XYZ();
        break;
      case 3:
        mySurf->D3(u, v, aP, aD1U, aD1V, aD2U, aD2V, aD2UV, aD3U, aD3V, aD3UUV, aD3UVV);
        // The check at the top leaves only (2, 1) and (1, 2) here, so testing nu == 2 is enough.
        aR = (nu == 2 ? aD3UUV : aD3UVV).XYZ();
        break;
      default:
        aR = mySurf->DN(u, v, nu, nv).XYZ();
        break;
    }
    // Points are packed three reals apiece: point j = 2 fills Result[6] to Result[8].
    Standard_Real* aOut = Result + 3 * j;
    aOut[0]             = aR.X();
    aOut[1]             = aR.Y();
    aOut[2]             = aR.Z();
  }
}

// The breaks of continuity theS of the adaptor in U or in V, bounds included.
TColStd_Array1OfReal breaks(const Handle(Adaptor3d_HSurface)& theSurf, const Standard_Boolean theU,
                            const GeomAbs_Shape theS)
{
  // n intervals have n + 1 ends, hence the size of the array; a surface without inner breaks gives
  // just its two bounds.
  const Standard_Integer n = theU ? theSurf->NbUIntervals(theS) : theSurf->NbVIntervals(theS);
  TColStd_Array1OfReal   aT(1, n + 1);
  if (theU)
    theSurf->UIntervals(aT, theS);
  else
    theSurf->VIntervals(aT, theS);
  return aT;
}
} // namespace

GeomConvert_ApproxSurface::GeomConvert_ApproxSurface(const Handle(Geom_Surface)& Surf, const Standard_Real Tol3d,
                                                     const GeomAbs_Shape UContinuity,
                                                     const GeomAbs_Shape VContinuity, const Standard_Integer MaxDegU,
                                                     const Standard_Integer MaxDegV,
                                                     const Standard_Integer MaxSegments,
                                                     const Standard_Integer PrecisCode)
{
  // The adaptor is given the surface's own bounds explicitly, and Approximate reads them back from
  // it as the domain.
  Standard_Real U1 = 0.0, U2 = 0.0, V1 = 0.0, V2 = 0.0;
  Surf->Bounds(U1, U2, V1, V2);
  const Handle(Adaptor3d_HSurface) anAdaptor = new GeomAdaptor_HSurface(Surf, U1, U2, V1, V2);
  Approximate(anAdaptor, Tol3d, UContinuity, VContinuity, MaxDegU, MaxDegV, MaxSegments, PrecisCode);
}

GeomConvert_ApproxSurface::GeomConvert_ApproxSurface(const Handle(Adaptor3d_HSurface)& Surf,
                                                     const Standard_Real Tol3d, const GeomAbs_Shape UContinuity,
                                                     const GeomAbs_Shape VContinuity, const Standard_Integer MaxDegU,
                                                     const Standard_Integer MaxDegV,
                                                     const Standard_Integer MaxSegments,
                                                     const Standard_Integer PrecisCode)
{
  Approximate(Surf, Tol3d, UContinuity, VContinuity, MaxDegU, MaxDegV, MaxSegments, PrecisCode);
}

void GeomConvert_ApproxSurface::Approximate(const Handle(Adaptor3d_HSurface)& theSurf, const Standard_Real theTol3d,
                                            const GeomAbs_Shape theUCont, const GeomAbs_Shape theVCont,
                                            const Standard_Integer theMaxDegU, const Standard_Integer theMaxDegV,
                                            const Standard_Integer theMaxSegments,
                                            const Standard_Integer thePrecisCode)
{
  const Standard_Real U0 = theSurf->FirstUParameter(), U1 = theSurf->LastUParameter();
  const Standard_Real V0 = theSurf->FirstVParameter(), V1 = theSurf->LastVParameter();

  // There are no 1D or 2D functions, so this array and aFr1D2D only fill argument places and their
  // zeros demand no precision.
  const Handle(TColStd_HArray1OfReal) aTol1D2D = new TColStd_HArray1OfReal(1, 1, 0.0);
  const Handle(TColStd_HArray1OfReal) aTol3D   = new TColStd_HArray1OfReal(1, 1, theTol3d);
  const Handle(TColStd_HArray2OfReal) aFr1D2D  = new TColStd_HArray2OfReal(1, 1, 1, 4, 0.0);
  // One row for the single 3D function and one column for each of the four boundaries, which are
  // held to the same tolerance as the interior.
  const Handle(TColStd_HArray2OfReal) aFr3D    = new TColStd_HArray2OfReal(1, 1, 1, 4, theTol3d);

  // A C2 break also interrupts C3, so the second list normally contains the first. The last
  // argument weighs the two kinds of cut against each other and has to be greater than 1.
  AdvApprox_PrefAndRec aUCut(breaks(theSurf, Standard_True, GeomAbs_C2), breaks(theSurf, Standard_True, GeomAbs_C3),
                             5.0);
  AdvApprox_PrefAndRec aVCut(breaks(theSurf, Standard_False, GeomAbs_C2),
                             breaks(theSurf, Standard_False, GeomAbs_C3), 5.0);

  const GeomConvert_ApproxSurface_Eval anEval(theSurf);
  // The leading 0, 0, 1 are the numbers of 1D, 2D and 3D functions. They must agree with the
  // tolerance arrays above and with the dimension 3 that the evaluator accepts.
  AdvApp2Var_ApproxAFunc2Var anApprox(0, 0, 1, aTol1D2D, aTol1D2D, aTol3D, aFr1D2D, aFr1D2D, aFr3D, U0, U1, V0, V1,
                                      GeomAbs_IsoV, theUCont, theVCont, thePrecisCode, theMaxDegU, theMaxDegV,
                                      theMaxSegments, anEval, aUCut, aVCut);
  // The two flags are separate: a surface that misses the tolerance is still stored, with IsDone
  // false. Callers that need the precision must test IsDone and not just look for a surface.
  myIsDone    = anApprox.IsDone();
  myHasResult = anApprox.HasResult();
  // Without a result the surface stays null and the error keeps its initial 0.0, which therefore
  // does not mean an exact fit.
  if (myHasResult)
  {
    // Dimension 3, index 1: the error of the one 3D function, the same one that Surface(1)
    // returns.
    myMaxError = anApprox.MaxError(3, 1);
    myBSplSurf = anApprox.Surface(1);
  }
}

// Prints the error reached but not whether it meets the tolerance.
void GeomConvert_ApproxSurface::Dump(Standard_OStream& o) const
{
  o << std::endl;
  if (myHasResult)
    o << "Result max error :" << myMaxError << std::endl;
  else
    o << "No result" << std::endl;
  o << std::endl;
}
