// Static routines on tensor-product B-spline surfaces.
//
// Poles and weights are nets indexed (U index, V index): rows follow U,
// columns follow V, with any lower bounds.  Knots, multiplicities, flat
// knots, span indices (0 locates the span) and the periodic layout are those
// of BSplCLib, in each direction.  Weights are passed by pointer (null:
// non-rational); the surface is evaluated as rational when weights are given
// and one of the rational flags is set.  Evaluation allocates nothing.
//
// The editing routines work in one direction (theUDirection true: the U
// knots, rows of the net) by treating every row (or column) as one pole of a
// B-spline of high dimension; rational nets are edited in homogeneous
// coordinates (w.P, w).
#ifndef BSplSLib_HeaderFile
#define BSplSLib_HeaderFile

#include <BSplSLib_EvaluatorFunction.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class BSplSLib
{
public:
  DEFINE_STANDARD_ALLOC

  // ----------------------------------------------------------- evaluation

  Standard_EXPORT static void D0(const Standard_Real U, const Standard_Real V, const Standard_Integer theUIndex,
                                 const Standard_Integer theVIndex, const TColgp_Array2OfPnt& thePoles,
                                 const TColStd_Array2OfReal* theWeights, const TColStd_Array1OfReal& theUKnots,
                                 const TColStd_Array1OfReal& theVKnots, const TColStd_Array1OfInteger* theUMults,
                                 const TColStd_Array1OfInteger* theVMults, const Standard_Integer theUDegree,
                                 const Standard_Integer theVDegree, const Standard_Boolean theURational,
                                 const Standard_Boolean theVRational, const Standard_Boolean theUPeriodic,
                                 const Standard_Boolean theVPeriodic, gp_Pnt& theP);
  Standard_EXPORT static void D1(const Standard_Real U, const Standard_Real V, const Standard_Integer theUIndex,
                                 const Standard_Integer theVIndex, const TColgp_Array2OfPnt& thePoles,
                                 const TColStd_Array2OfReal* theWeights, const TColStd_Array1OfReal& theUKnots,
                                 const TColStd_Array1OfReal& theVKnots, const TColStd_Array1OfInteger* theUMults,
                                 const TColStd_Array1OfInteger* theVMults, const Standard_Integer theUDegree,
                                 const Standard_Integer theVDegree, const Standard_Boolean theURational,
                                 const Standard_Boolean theVRational, const Standard_Boolean theUPeriodic,
                                 const Standard_Boolean theVPeriodic, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv);
  // Second derivatives in the order u, v, mixed.
  Standard_EXPORT static void D2(const Standard_Real U, const Standard_Real V, const Standard_Integer theUIndex,
                                 const Standard_Integer theVIndex, const TColgp_Array2OfPnt& thePoles,
                                 const TColStd_Array2OfReal* theWeights, const TColStd_Array1OfReal& theUKnots,
                                 const TColStd_Array1OfReal& theVKnots, const TColStd_Array1OfInteger* theUMults,
                                 const TColStd_Array1OfInteger* theVMults, const Standard_Integer theUDegree,
                                 const Standard_Integer theVDegree, const Standard_Boolean theURational,
                                 const Standard_Boolean theVRational, const Standard_Boolean theUPeriodic,
                                 const Standard_Boolean theVPeriodic, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv,
                                 gp_Vec& theVuu, gp_Vec& theVvv, gp_Vec& theVuv);
  // D0 .. D2 on flat knots (no multiplicities), the spans searched as the
  // forms above search them for the indices 0 (the same answer, bit for
  // bit), and told: theSpans the zero-based flat indices of the spans of U
  // and V (-1 for a direction whose knots could not be read in place).
  Standard_EXPORT static void SpanD0(const Standard_Real U, const Standard_Real V, const TColgp_Array2OfPnt& thePoles,
                                     const TColStd_Array2OfReal* theWeights, const TColStd_Array1OfReal& theUFlatKnots,
                                     const TColStd_Array1OfReal& theVFlatKnots, const Standard_Integer theUDegree,
                                     const Standard_Integer theVDegree, const Standard_Boolean theURational,
                                     const Standard_Boolean theVRational, const Standard_Boolean theUPeriodic,
                                     const Standard_Boolean theVPeriodic, gp_Pnt& theP, Standard_Integer theSpans[2]);
  Standard_EXPORT static void SpanD1(const Standard_Real U, const Standard_Real V, const TColgp_Array2OfPnt& thePoles,
                                     const TColStd_Array2OfReal* theWeights, const TColStd_Array1OfReal& theUFlatKnots,
                                     const TColStd_Array1OfReal& theVFlatKnots, const Standard_Integer theUDegree,
                                     const Standard_Integer theVDegree, const Standard_Boolean theURational,
                                     const Standard_Boolean theVRational, const Standard_Boolean theUPeriodic,
                                     const Standard_Boolean theVPeriodic, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv,
                                     Standard_Integer theSpans[2]);
  Standard_EXPORT static void SpanD2(const Standard_Real U, const Standard_Real V, const TColgp_Array2OfPnt& thePoles,
                                     const TColStd_Array2OfReal* theWeights, const TColStd_Array1OfReal& theUFlatKnots,
                                     const TColStd_Array1OfReal& theVFlatKnots, const Standard_Integer theUDegree,
                                     const Standard_Integer theVDegree, const Standard_Boolean theURational,
                                     const Standard_Boolean theVRational, const Standard_Boolean theUPeriodic,
                                     const Standard_Boolean theVPeriodic, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv,
                                     gp_Vec& theVuu, gp_Vec& theVvv, gp_Vec& theVuv, Standard_Integer theSpans[2]);
  // D0 .. D2 on flat knots on the patch of the spans theUSpan, theVSpan
  // (zero-based flat indices, as SpanD0 .. tell them), at U and V as they
  // are (a caller that found the spans brought them into the periods): the
  // answer of SpanD0 .. when they find those spans, bit for bit, without a
  // search.  theWeights null: not rational.  Spans whose local knots or
  // poles lie outside the arrays raise Standard_OutOfRange.
  Standard_EXPORT static void PatchD0(const Standard_Real U, const Standard_Real V, const Standard_Integer theUSpan,
                                      const Standard_Integer theVSpan, const TColgp_Array2OfPnt& thePoles,
                                      const TColStd_Array2OfReal* theWeights,
                                      const TColStd_Array1OfReal& theUFlatKnots,
                                      const TColStd_Array1OfReal& theVFlatKnots, const Standard_Integer theUDegree,
                                      const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic,
                                      const Standard_Boolean theVPeriodic, gp_Pnt& theP);
  Standard_EXPORT static void PatchD1(const Standard_Real U, const Standard_Real V, const Standard_Integer theUSpan,
                                      const Standard_Integer theVSpan, const TColgp_Array2OfPnt& thePoles,
                                      const TColStd_Array2OfReal* theWeights,
                                      const TColStd_Array1OfReal& theUFlatKnots,
                                      const TColStd_Array1OfReal& theVFlatKnots, const Standard_Integer theUDegree,
                                      const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic,
                                      const Standard_Boolean theVPeriodic, gp_Pnt& theP, gp_Vec& theVu,
                                      gp_Vec& theVv);
  Standard_EXPORT static void PatchD2(const Standard_Real U, const Standard_Real V, const Standard_Integer theUSpan,
                                      const Standard_Integer theVSpan, const TColgp_Array2OfPnt& thePoles,
                                      const TColStd_Array2OfReal* theWeights,
                                      const TColStd_Array1OfReal& theUFlatKnots,
                                      const TColStd_Array1OfReal& theVFlatKnots, const Standard_Integer theUDegree,
                                      const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic,
                                      const Standard_Boolean theVPeriodic, gp_Pnt& theP, gp_Vec& theVu,
                                      gp_Vec& theVv, gp_Vec& theVuu, gp_Vec& theVvv, gp_Vec& theVuv);
  Standard_EXPORT static void D3(const Standard_Real U, const Standard_Real V, const Standard_Integer theUIndex,
                                 const Standard_Integer theVIndex, const TColgp_Array2OfPnt& thePoles,
                                 const TColStd_Array2OfReal* theWeights, const TColStd_Array1OfReal& theUKnots,
                                 const TColStd_Array1OfReal& theVKnots, const TColStd_Array1OfInteger* theUMults,
                                 const TColStd_Array1OfInteger* theVMults, const Standard_Integer theUDegree,
                                 const Standard_Integer theVDegree, const Standard_Boolean theURational,
                                 const Standard_Boolean theVRational, const Standard_Boolean theUPeriodic,
                                 const Standard_Boolean theVPeriodic, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv,
                                 gp_Vec& theVuu, gp_Vec& theVvv, gp_Vec& theVuv, gp_Vec& theVuuu, gp_Vec& theVvvv,
                                 gp_Vec& theVuuv, gp_Vec& theVuvv);
  // The derivative of order theNu in U and theNv in V.
  Standard_EXPORT static void DN(const Standard_Real U, const Standard_Real V, const Standard_Integer theNu,
                                 const Standard_Integer theNv, const Standard_Integer theUIndex,
                                 const Standard_Integer theVIndex, const TColgp_Array2OfPnt& thePoles,
                                 const TColStd_Array2OfReal* theWeights, const TColStd_Array1OfReal& theUKnots,
                                 const TColStd_Array1OfReal& theVKnots, const TColStd_Array1OfInteger* theUMults,
                                 const TColStd_Array1OfInteger* theVMults, const Standard_Integer theUDegree,
                                 const Standard_Integer theVDegree, const Standard_Boolean theURational,
                                 const Standard_Boolean theVRational, const Standard_Boolean theUPeriodic,
                                 const Standard_Boolean theVPeriodic, gp_Vec& theVn);

  // Homogeneous form: numerator theN (sum of w.P) and denominator theD (sum
  // of w), with their first derivatives; P itself and 1 when not rational.
  Standard_EXPORT static void HomogeneousD0(const Standard_Real U, const Standard_Real V,
                                            const Standard_Integer theUIndex, const Standard_Integer theVIndex,
                                            const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights,
                                            const TColStd_Array1OfReal& theUKnots,
                                            const TColStd_Array1OfReal& theVKnots,
                                            const TColStd_Array1OfInteger* theUMults,
                                            const TColStd_Array1OfInteger* theVMults,
                                            const Standard_Integer theUDegree, const Standard_Integer theVDegree,
                                            const Standard_Boolean theURational, const Standard_Boolean theVRational,
                                            const Standard_Boolean theUPeriodic, const Standard_Boolean theVPeriodic,
                                            gp_Pnt& theN, Standard_Real& theD);
  Standard_EXPORT static void HomogeneousD1(const Standard_Real U, const Standard_Real V,
                                            const Standard_Integer theUIndex, const Standard_Integer theVIndex,
                                            const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights,
                                            const TColStd_Array1OfReal& theUKnots,
                                            const TColStd_Array1OfReal& theVKnots,
                                            const TColStd_Array1OfInteger* theUMults,
                                            const TColStd_Array1OfInteger* theVMults,
                                            const Standard_Integer theUDegree, const Standard_Integer theVDegree,
                                            const Standard_Boolean theURational, const Standard_Boolean theVRational,
                                            const Standard_Boolean theUPeriodic, const Standard_Boolean theVPeriodic,
                                            gp_Pnt& theN, gp_Vec& theNu, gp_Vec& theNv, Standard_Real& theD,
                                            Standard_Real& theDu, Standard_Real& theDv);

  // The isoparametric curve at theParam: with theIsU the curve along V at
  // U = theParam (one pole per column), else the curve along U (one pole per
  // row).  theKnots, theMults, theDegree and thePeriodic are those of the
  // fixed direction.  Rational nets give rational curves: theCWeights must
  // then be given.
  Standard_EXPORT static void Iso(const Standard_Real theParam, const Standard_Boolean theIsU,
                                  const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights,
                                  const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
                                  const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                  TColgp_Array1OfPnt& theCPoles, TColStd_Array1OfReal* theCWeights);

  // Reversal in one direction: row (or column) i becomes theLast + 1 - i,
  // cyclically (see BSplCLib::Reverse).
  Standard_EXPORT static void Reverse(TColgp_Array2OfPnt& thePoles, const Standard_Integer theLast,
                                      const Standard_Boolean theUDirection);
  Standard_EXPORT static void Reverse(TColStd_Array2OfReal& theWeights, const Standard_Integer theLast,
                                      const Standard_Boolean theUDirection);

  // True when two weights of rows theI1 .. theI2 and columns theJ1 .. theJ2
  // differ by more than theEpsilon.
  Standard_EXPORT static Standard_Boolean IsRational(const TColStd_Array2OfReal& theWeights,
                                                     const Standard_Integer theI1, const Standard_Integer theI2,
                                                     const Standard_Integer theJ1, const Standard_Integer theJ2,
                                                     const Standard_Real theEpsilon = 0.0);

  // -------------------------------------------------------------- editing

  // Knot insertion in one direction, with the rules and counts of
  // BSplCLib::PrepareInsertKnots / InsertKnots.
  Standard_EXPORT static void InsertKnots(const Standard_Boolean theUDirection, const Standard_Integer theDegree,
                                          const Standard_Boolean thePeriodic, const TColgp_Array2OfPnt& thePoles,
                                          const TColStd_Array2OfReal* theWeights,
                                          const TColStd_Array1OfReal& theKnots,
                                          const TColStd_Array1OfInteger& theMults,
                                          const TColStd_Array1OfReal& theAddKnots,
                                          const TColStd_Array1OfInteger* theAddMults,
                                          TColgp_Array2OfPnt& theNewPoles, TColStd_Array2OfReal* theNewWeights,
                                          TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                                          const Standard_Real theEpsilon,
                                          const Standard_Boolean theAdd = Standard_True);

  // Lowers knot theIndex of one direction to theMult when no point of the
  // surface moves by more than theTolerance; false (new arrays untouched)
  // otherwise.  See BSplCLib::RemoveKnot.
  Standard_EXPORT static Standard_Boolean RemoveKnot(const Standard_Boolean theUDirection,
                                                     const Standard_Integer theIndex, const Standard_Integer theMult,
                                                     const Standard_Integer theDegree,
                                                     const Standard_Boolean thePeriodic,
                                                     const TColgp_Array2OfPnt& thePoles,
                                                     const TColStd_Array2OfReal* theWeights,
                                                     const TColStd_Array1OfReal& theKnots,
                                                     const TColStd_Array1OfInteger& theMults,
                                                     TColgp_Array2OfPnt& theNewPoles,
                                                     TColStd_Array2OfReal* theNewWeights,
                                                     TColStd_Array1OfReal& theNewKnots,
                                                     TColStd_Array1OfInteger& theNewMults,
                                                     const Standard_Real theTolerance);

  // Degree elevation in one direction (see BSplCLib::IncreaseDegree for the
  // counts and the clamping of non-periodic knot vectors).
  Standard_EXPORT static void IncreaseDegree(const Standard_Boolean theUDirection, const Standard_Integer theDegree,
                                             const Standard_Integer theNewDegree, const Standard_Boolean thePeriodic,
                                             const TColgp_Array2OfPnt& thePoles,
                                             const TColStd_Array2OfReal* theWeights,
                                             const TColStd_Array1OfReal& theKnots,
                                             const TColStd_Array1OfInteger& theMults,
                                             TColgp_Array2OfPnt& theNewPoles, TColStd_Array2OfReal* theNewWeights,
                                             TColStd_Array1OfReal& theNewKnots,
                                             TColStd_Array1OfInteger& theNewMults);

  // One direction of a periodic surface made clamped over its period (see
  // BSplCLib::PrepareUnperiodize for the counts).
  Standard_EXPORT static void Unperiodize(const Standard_Boolean theUDirection, const Standard_Integer theDegree,
                                          const TColStd_Array1OfInteger& theMults,
                                          const TColStd_Array1OfReal& theKnots, const TColgp_Array2OfPnt& thePoles,
                                          const TColStd_Array2OfReal* theWeights,
                                          TColStd_Array1OfInteger& theNewMults, TColStd_Array1OfReal& theNewKnots,
                                          TColgp_Array2OfPnt& theNewPoles, TColStd_Array2OfReal* theNewWeights);

  // Parameter tolerances in U and V for a 3D tolerance: parameter changes
  // below them move the point by at most theTolerance3D.
  Standard_EXPORT static void Resolution(const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights,
                                         const TColStd_Array1OfReal& theUKnots,
                                         const TColStd_Array1OfReal& theVKnots,
                                         const TColStd_Array1OfInteger* theUMults,
                                         const TColStd_Array1OfInteger* theVMults, const Standard_Integer theUDegree,
                                         const Standard_Integer theVDegree, const Standard_Boolean theURational,
                                         const Standard_Boolean theVRational, const Standard_Boolean theUPeriodic,
                                         const Standard_Boolean theVPeriodic, const Standard_Real theTolerance3D,
                                         Standard_Real& theUTolerance, Standard_Real& theVTolerance);

  // ------------------------------------------------------------------ cache

  // Polynomial cache of the patch that holds (U, V) (or of the spans given
  // by flat indices theUIndex, theVIndex): coefficient (i, j), from the lower
  // bounds of the cache arrays, of s^i t^j with s = (u - U) / theUSpanDomain
  // and t = (v - V) / theVSpanDomain; rational nets cache the numerator and
  // the denominator (theCacheWeights).  The arrays hold at least
  // (UDegree + 1) x (VDegree + 1) values.
  Standard_EXPORT static void BuildCache(const Standard_Real U, const Standard_Real V,
                                         const Standard_Real theUSpanDomain, const Standard_Real theVSpanDomain,
                                         const Standard_Boolean theUPeriodic, const Standard_Boolean theVPeriodic,
                                         const Standard_Integer theUDegree, const Standard_Integer theVDegree,
                                         const Standard_Integer theUIndex, const Standard_Integer theVIndex,
                                         const TColStd_Array1OfReal& theUFlatKnots,
                                         const TColStd_Array1OfReal& theVFlatKnots, const TColgp_Array2OfPnt& thePoles,
                                         const TColStd_Array2OfReal* theWeights, TColgp_Array2OfPnt& theCachePoles,
                                         TColStd_Array2OfReal* theCacheWeights);
  Standard_EXPORT static void CacheD0(const Standard_Real U, const Standard_Real V, const Standard_Integer theUDegree,
                                      const Standard_Integer theVDegree, const Standard_Real theUCacheParameter,
                                      const Standard_Real theVCacheParameter, const Standard_Real theUSpanLength,
                                      const Standard_Real theVSpanLength, const TColgp_Array2OfPnt& thePoles,
                                      const TColStd_Array2OfReal* theWeights, gp_Pnt& theP);
  Standard_EXPORT static void CacheD1(const Standard_Real U, const Standard_Real V, const Standard_Integer theUDegree,
                                      const Standard_Integer theVDegree, const Standard_Real theUCacheParameter,
                                      const Standard_Real theVCacheParameter, const Standard_Real theUSpanLength,
                                      const Standard_Real theVSpanLength, const TColgp_Array2OfPnt& thePoles,
                                      const TColStd_Array2OfReal* theWeights, gp_Pnt& theP, gp_Vec& theVu,
                                      gp_Vec& theVv);
  Standard_EXPORT static void CacheD2(const Standard_Real U, const Standard_Real V, const Standard_Integer theUDegree,
                                      const Standard_Integer theVDegree, const Standard_Real theUCacheParameter,
                                      const Standard_Real theVCacheParameter, const Standard_Real theUSpanLength,
                                      const Standard_Real theVSpanLength, const TColgp_Array2OfPnt& thePoles,
                                      const TColStd_Array2OfReal* theWeights, gp_Pnt& theP, gp_Vec& theVu,
                                      gp_Vec& theVv, gp_Vec& theVuu, gp_Vec& theVvv, gp_Vec& theVuv);

  // ------------------------------------------ interpolation, composition

  // Poles of the surface on the two flat knot vectors that takes the value
  // thePoles(i, j) at (theUParameters(i), theVParameters(j)); thePoles holds
  // the values on entry and the poles on return.  theInversionProblem is 0 on
  // success, non-zero for a singular system (thePoles are then unchanged).
  Standard_EXPORT static void Interpolate(const Standard_Integer theUDegree, const Standard_Integer theVDegree,
                                          const TColStd_Array1OfReal& theUFlatKnots,
                                          const TColStd_Array1OfReal& theVFlatKnots,
                                          const TColStd_Array1OfReal& theUParameters,
                                          const TColStd_Array1OfReal& theVParameters, TColgp_Array2OfPnt& thePoles,
                                          Standard_Integer& theInversionProblem);

  // The product of the surface (numerator w.P and denominator w) by the
  // function a(u, v) of theFunction, on the new flat knots and degrees:
  // theNewNumerator receives the homogeneous poles a.w.P, theNewDenominator
  // a.w.  Exact when the new spaces hold the product.  theFunction is asked
  // for values only.  theStatus: 0, the evaluator's error code, or the
  // interpolation's inversion problem.
  Standard_EXPORT static void FunctionMultiply(const BSplSLib_EvaluatorFunction& theFunction,
                                               const Standard_Integer theUDegree, const Standard_Integer theVDegree,
                                               const TColStd_Array1OfReal& theUKnots,
                                               const TColStd_Array1OfReal& theVKnots,
                                               const TColStd_Array1OfInteger* theUMults,
                                               const TColStd_Array1OfInteger* theVMults,
                                               const TColgp_Array2OfPnt& thePoles,
                                               const TColStd_Array2OfReal* theWeights,
                                               const TColStd_Array1OfReal& theUFlatKnots,
                                               const TColStd_Array1OfReal& theVFlatKnots,
                                               const Standard_Integer theNewUDegree,
                                               const Standard_Integer theNewVDegree,
                                               TColgp_Array2OfPnt& theNewNumerator,
                                               TColStd_Array2OfReal& theNewDenominator, Standard_Integer& theStatus);
};

#endif
