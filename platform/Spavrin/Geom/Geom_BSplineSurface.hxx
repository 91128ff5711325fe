// A tensor-product B-spline surface of space, rational or not, periodic or
// not in each direction.
//
// Data: poles and weights are nets indexed (1..NbUPoles, 1..NbVPoles); the
// knots, multiplicities, degrees (1 .. MaxDegree() = 25) and periodic
// layouts of each direction are those of Geom_BSplineCurve (see its header).
// The surface is rational in U when the weights vary along U in some column,
// in V likewise; weights that are all equal are not kept.
//
// Construction raises Standard_ConstructionError for a degree out of range,
// knots that do not increase, knots and multiplicities of different lengths,
// a net size other than BSplCLib::NbPoles in either direction, or weights of
// another size or not above the smallest normal double.
//
// Continuity() is the smaller of the continuities of the two directions,
// each found from its highest interior multiplicity as for a curve.
// A direction is closed when periodic, or when its two boundary iso curves
// have the same poles (within Precision::Confusion()).
//
// Editing works in place, one direction at a time, with the rules of
// Geom_BSplineCurve: IncreaseDegree, Insert?Knot(s), Remove?Knot (false
// and unchanged on refusal), Increase?Multiplicity, Set?NotPeriodic, the
// knot setters, Segment (both directions made clamped and non-periodic,
// parameters kept) and the reversals (UReversedParameter(U) =
// UFirst + ULast - U).  CheckAndSegment cuts like Segment but leaves alone
// a periodic direction asked for a whole period (or more), and brings the
// bounds of a non-periodic direction into its range first.  ExchangeUV
// exchanges the two directions.
#ifndef Geom_BSplineSurface_HeaderFile
#define Geom_BSplineSurface_HeaderFile

#include <BSplCLib_SpanBasis.hxx>
#include <BSplSLib_PatchKernel.hxx>
#include <Geom_BoundedSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColgp_HArray2OfPnt.hxx>

#include <atomic>

DEFINE_STANDARD_HANDLE(Geom_BSplineSurface, Geom_BoundedSurface)

class Geom_BSplineSurface : public Geom_BoundedSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom_BSplineSurface(const TColgp_Array2OfPnt& thePoles, const TColStd_Array1OfReal& theUKnots,
                                      const TColStd_Array1OfReal& theVKnots,
                                      const TColStd_Array1OfInteger& theUMults,
                                      const TColStd_Array1OfInteger& theVMults, const Standard_Integer theUDegree,
                                      const Standard_Integer theVDegree,
                                      const Standard_Boolean theUPeriodic = Standard_False,
                                      const Standard_Boolean theVPeriodic = Standard_False);

  Standard_EXPORT Geom_BSplineSurface(const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal& theWeights,
                                      const TColStd_Array1OfReal& theUKnots, const TColStd_Array1OfReal& theVKnots,
                                      const TColStd_Array1OfInteger& theUMults,
                                      const TColStd_Array1OfInteger& theVMults, const Standard_Integer theUDegree,
                                      const Standard_Integer theVDegree,
                                      const Standard_Boolean theUPeriodic = Standard_False,
                                      const Standard_Boolean theVPeriodic = Standard_False);

  static constexpr Standard_Integer MaxDegree() { return 25; }

  // ---- editing ----------------------------------------------------------

  Standard_EXPORT void ExchangeUV();
  Standard_EXPORT void SetUNotPeriodic();
  Standard_EXPORT void SetVNotPeriodic();
  Standard_EXPORT void IncreaseDegree(const Standard_Integer theUDegree, const Standard_Integer theVDegree);

  Standard_EXPORT void InsertUKnot(const Standard_Real U, const Standard_Integer theM,
                                   const Standard_Real    theParametricTolerance,
                                   const Standard_Boolean theAdd = Standard_True);
  Standard_EXPORT void InsertVKnot(const Standard_Real V, const Standard_Integer theM,
                                   const Standard_Real    theParametricTolerance,
                                   const Standard_Boolean theAdd = Standard_True);
  Standard_EXPORT void InsertUKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                    const Standard_Real    theParametricTolerance = 0.0,
                                    const Standard_Boolean theAdd                 = Standard_False);
  Standard_EXPORT void InsertVKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                    const Standard_Real    theParametricTolerance = 0.0,
                                    const Standard_Boolean theAdd                 = Standard_False);
  Standard_EXPORT Standard_Boolean RemoveUKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                               const Standard_Real theTolerance);
  Standard_EXPORT Standard_Boolean RemoveVKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                               const Standard_Real theTolerance);
  Standard_EXPORT void IncreaseUMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM);
  Standard_EXPORT void IncreaseUMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                             const Standard_Integer theM);
  Standard_EXPORT void IncreaseVMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM);
  Standard_EXPORT void IncreaseVMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                             const Standard_Integer theM);

  Standard_EXPORT void Segment(const Standard_Real U1, const Standard_Real U2, const Standard_Real V1,
                               const Standard_Real V2);
  Standard_EXPORT void CheckAndSegment(const Standard_Real U1, const Standard_Real U2, const Standard_Real V1,
                                       const Standard_Real V2);

  Standard_EXPORT void SetUKnot(const Standard_Integer theIndex, const Standard_Real theK);
  Standard_EXPORT void SetVKnot(const Standard_Integer theIndex, const Standard_Real theK);
  Standard_EXPORT void SetUKnots(const TColStd_Array1OfReal& theK);
  Standard_EXPORT void SetVKnots(const TColStd_Array1OfReal& theK);

  // Standard_OutOfRange for indices outside the net; a weight not above the
  // smallest normal double raises Standard_ConstructionError.
  Standard_EXPORT void SetPole(const Standard_Integer theI, const Standard_Integer theJ, const gp_Pnt& theP);
  Standard_EXPORT void SetPole(const Standard_Integer theI, const Standard_Integer theJ, const gp_Pnt& theP,
                               const Standard_Real theW);
  Standard_EXPORT void SetWeight(const Standard_Integer theI, const Standard_Integer theJ, const Standard_Real theW);

  // ---- queries ----------------------------------------------------------

  Standard_Integer UDegree() const { return myU.deg; }
  Standard_Integer VDegree() const { return myV.deg; }
  Standard_Boolean IsURational() const { return myURational; }
  Standard_Boolean IsVRational() const { return myVRational; }
  Standard_Integer NbUPoles() const { return myPoles->ColLength(); }
  Standard_Integer NbVPoles() const { return myPoles->RowLength(); }
  Standard_Integer NbUKnots() const { return myU.knots->Length(); }
  Standard_Integer NbVKnots() const { return myV.knots->Length(); }

  Standard_EXPORT const gp_Pnt& Pole(const Standard_Integer theI, const Standard_Integer theJ) const;
  Standard_EXPORT void          Poles(TColgp_Array2OfPnt& theP) const;
  const TColgp_Array2OfPnt&     Poles() const { return myPoles->Array2(); }
  // 1.0 for a non-rational surface.
  Standard_EXPORT Standard_Real Weight(const Standard_Integer theI, const Standard_Integer theJ) const;
  Standard_EXPORT void          Weights(TColStd_Array2OfReal& theW) const;
  // The weights, or null for a non-rational surface.
  const TColStd_Array2OfReal* Weights() const { return myWeights.IsNull() ? nullptr : &myWeights->Array2(); }

  Standard_EXPORT Standard_Real    UKnot(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real    VKnot(const Standard_Integer theIndex) const;
  Standard_EXPORT void             UKnots(TColStd_Array1OfReal& theK) const;
  Standard_EXPORT void             VKnots(TColStd_Array1OfReal& theK) const;
  const TColStd_Array1OfReal&      UKnots() const { return myU.knots->Array1(); }
  const TColStd_Array1OfReal&      VKnots() const { return myV.knots->Array1(); }
  Standard_EXPORT Standard_Integer UMultiplicity(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer VMultiplicity(const Standard_Integer theIndex) const;
  Standard_EXPORT void             UMultiplicities(TColStd_Array1OfInteger& theM) const;
  Standard_EXPORT void             VMultiplicities(TColStd_Array1OfInteger& theM) const;
  const TColStd_Array1OfInteger&   UMultiplicities() const { return myU.mults->Array1(); }
  const TColStd_Array1OfInteger&   VMultiplicities() const { return myV.mults->Array1(); }
  // The flat knots; theK must have their length.
  Standard_EXPORT void        UKnotSequence(TColStd_Array1OfReal& theK) const;
  Standard_EXPORT void        VKnotSequence(TColStd_Array1OfReal& theK) const;
  const TColStd_Array1OfReal& UKnotSequence() const { return myU.flat->Array1(); }
  const TColStd_Array1OfReal& VKnotSequence() const { return myV.flat->Array1(); }

  Standard_EXPORT Standard_Integer FirstUKnotIndex() const;
  Standard_EXPORT Standard_Integer LastUKnotIndex() const;
  Standard_EXPORT Standard_Integer FirstVKnotIndex() const;
  Standard_EXPORT Standard_Integer LastVKnotIndex() const;

  // As Geom_BSplineCurve::LocateU, in each direction.
  Standard_EXPORT void LocateU(const Standard_Real U, const Standard_Real theParametricTolerance,
                               Standard_Integer& theI1, Standard_Integer& theI2,
                               const Standard_Boolean theWithKnotRepetition = Standard_False) const;
  Standard_EXPORT void LocateV(const Standard_Real V, const Standard_Real theParametricTolerance,
                               Standard_Integer& theI1, Standard_Integer& theI2,
                               const Standard_Boolean theWithKnotRepetition = Standard_False) const;

  // Brings U and V into the periods of periodic directions.
  Standard_EXPORT void PeriodicNormalization(Standard_Real& U, Standard_Real& V) const;

  // Parameter steps that move the point by at most theTolerance3D; the
  // answer of the first tolerance asked is kept until the surface changes.
  Standard_EXPORT void Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance,
                                  Standard_Real& theVTolerance) const;

  // ---- Geom_Surface -----------------------------------------------------

  Standard_EXPORT void          UReverse() override;
  Standard_EXPORT Standard_Real UReversedParameter(const Standard_Real U) const override;
  Standard_EXPORT void          VReverse() override;
  Standard_EXPORT Standard_Real VReversedParameter(const Standard_Real V) const override;

  Standard_EXPORT void Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1,
                              Standard_Real& V2) const override;
  Standard_EXPORT Standard_Boolean IsUClosed() const override;
  Standard_EXPORT Standard_Boolean IsVClosed() const override;
  Standard_Boolean                 IsUPeriodic() const override { return myU.periodic; }
  Standard_Boolean                 IsVPeriodic() const override { return myV.periodic; }

  Standard_EXPORT Handle(Geom_Curve) UIso(const Standard_Real U) const override;
  Standard_EXPORT Handle(Geom_Curve) VIso(const Standard_Real V) const override;

  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  // Standard_RangeError for N < 0.
  Standard_EXPORT Standard_Boolean IsCNu(const Standard_Integer N) const override;
  Standard_EXPORT Standard_Boolean IsCNv(const Standard_Integer N) const override;

  Standard_EXPORT void D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const override;
  Standard_EXPORT void D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                          gp_Vec& theD1V) const override;
  Standard_EXPORT void D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                          gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const override;
  Standard_EXPORT void D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                          gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                          gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const override;
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                            const Standard_Integer Nv) const override;

  // The zero-based flat indices of the spans of U and V (of UKnotSequence()
  // and VKnotSequence()) that the evaluators find, U and V first brought
  // into the periods of periodic directions.
  BSPLCLIB_ALWAYS_INLINE void Spans(Standard_Real& U, Standard_Real& V, Standard_Integer& theUSpan,
                                    Standard_Integer& theVSpan) const
  {
    theUSpan = myU.Span(U);
    theVSpan = myV.Span(V);
  }

  // D0 .. D2 on the patch of the spans of zero-based flat indices theUSpan
  // and theVSpan (of UKnotSequence() and VKnotSequence()), for callers that
  // found them themselves, with the spans' own search: U and V brought into
  // the periods of periodic directions, and inside those spans (or beyond
  // the end of the range that a span ends).  The answer of D0 .. D2, bit
  // for bit; nothing is checked.
  BSPLCLIB_ALWAYS_INLINE void D0OnSpans(const Standard_Real U, const Standard_Real V,
                                        const Standard_Integer theUSpan, const Standard_Integer theVSpan,
                                        gp_Pnt& theP) const
  {
    Standard_Real aH[4];
    EvalOnSpans<0>(U, V, theUSpan, theVSpan, aH);
    theP.SetCoord(aH[0], aH[1], aH[2]);
  }
  BSPLCLIB_ALWAYS_INLINE void D1OnSpans(const Standard_Real U, const Standard_Real V,
                                        const Standard_Integer theUSpan, const Standard_Integer theVSpan,
                                        gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V) const
  {
    Standard_Real aH[4 * 4];
    EvalOnSpans<1>(U, V, theUSpan, theVSpan, aH);
    firstOrder(aH, 1, theP, theD1U, theD1V);
  }
  BSPLCLIB_ALWAYS_INLINE void D2OnSpans(const Standard_Real U, const Standard_Real V,
                                        const Standard_Integer theUSpan, const Standard_Integer theVSpan,
                                        gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U,
                                        gp_Vec& theD2V, gp_Vec& theD2UV) const
  {
    Standard_Real aH[9 * 4];
    EvalOnSpans<2>(U, V, theUSpan, theVSpan, aH);
    firstOrder(aH, 2, theP, theD1U, theD1V);
    theD2U  = triangleVec(aH, 2, 2, 0);
    theD2V  = triangleVec(aH, 2, 0, 2);
    theD2UV = triangleVec(aH, 2, 1, 1);
  }

  // The body of D0 .. D3 and D0OnSpans .. D2OnSpans, inline for the
  // evaluating objects that found the spans: the derivatives up to N (0 ..
  // 3) on the patch of the spans theUSpan, theVSpan (as for D0OnSpans) into
  // theH, the triangle a + b <= N of BSplSLib_PatchKernel (the point at
  // theH[0 .. 2], derivative (a, b) at theH[(a * (N + 1) + b) * 4 ..]).
  // The same bits as the evaluators; nothing is checked.
  template <int N>
  BSPLCLIB_ALWAYS_INLINE void EvalOnSpans(const Standard_Real U, const Standard_Real V,
                                          const Standard_Integer theUSpan, const Standard_Integer theVSpan,
                                          Standard_Real* theH) const
  {
    typedef BSplSLib_PatchKernel Kernel;
    const TColgp_Array2OfPnt&    aPoles = myPoles->Array2();
    const Kernel::Span           aU     = Kernel::OnFlat(U, theUSpan, myU.deg, myU.flat->Array1().begin());
    const Kernel::Span           aV     = Kernel::OnFlat(V, theVSpan, myV.deg, myV.flat->Array1().begin());
    const Standard_Real*         aW =
      myWeights.IsNull() ? nullptr : &myWeights->Array2().Value(myWeights->LowerRow(), myWeights->LowerCol());
    Kernel::Eval<N>(aU, aV, myU.deg, myV.deg, &aPoles.Value(aPoles.LowerRow(), aPoles.LowerCol()), aW,
                    aPoles.ColLength(), aPoles.RowLength(), N, N, theH);
  }

  Standard_EXPORT void                  Transform(const gp_Trsf& theT) override;
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom_BSplineSurface)

private:
  // The derivative (a, b) and the point with the first derivatives of the
  // triangle of order N that EvalOnSpans fills.
  static gp_Vec triangleVec(const Standard_Real* theH, const Standard_Integer N, const Standard_Integer a,
                            const Standard_Integer b) noexcept
  {
    const Standard_Real* e = theH + (a * (N + 1) + b) * 4;
    return gp_Vec(e[0], e[1], e[2]);
  }
  static void firstOrder(const Standard_Real* theH, const Standard_Integer N, gp_Pnt& theP, gp_Vec& theD1U,
                         gp_Vec& theD1V) noexcept
  {
    theP.SetCoord(theH[0], theH[1], theH[2]);
    theD1U = triangleVec(theH, N, 1, 0);
    theD1V = triangleVec(theH, N, 0, 1);
  }

  // The knot vector of one direction with what derives from it.
  struct Direction
  {
    Standard_Integer                 deg      = 1;
    Standard_Boolean                 periodic = Standard_False;
    Handle(TColStd_HArray1OfReal)    knots;
    Handle(TColStd_HArray1OfInteger) mults;
    Handle(TColStd_HArray1OfReal)    flat;
    GeomAbs_Shape                    smooth   = GeomAbs_CN;
    Standard_Integer                 maxMult  = 0;
    // The spans of the flat knots, for the span search of the evaluators.
    BSplCLib_SpanBasis::IndexedSpans spans;

    Standard_Integer FirstIndex() const;
    Standard_Integer LastIndex() const;
    Standard_Real    First() const { return flat->Value(deg + 1); }
    Standard_Real    Last() const { return flat->Value(flat->Length() - deg); }
    void             update();
    // The zero-based flat index of the span of U, U first brought into the
    // period of a periodic direction: the span BSplSLib's evaluators find.
    BSPLCLIB_ALWAYS_INLINE Standard_Integer Span(Standard_Real& U) const
    {
      const Standard_Real* t = flat->Array1().begin();
      if (periodic)
        BSplCLib_LocalBasis::ToPeriod(U, t[spans.Lo], t[spans.Hi + 1]);
      return spans.Find(t, U);
    }
  };

  // Replaces the net (the new arrays become the surface's), keeps the
  // weights only when rational, and updates both directions.
  void setNet(const Handle(TColgp_HArray2OfPnt)& thePoles, const Handle(TColStd_HArray2OfReal)& theWeights);
  Direction&       dir(const Standard_Boolean theU) { return theU ? myU : myV; }
  const Direction& dir(const Standard_Boolean theU) const { return theU ? myU : myV; }

  void             insertKnots(const Standard_Boolean theU, const TColStd_Array1OfReal& theKnots,
                               const TColStd_Array1OfInteger& theMults, const Standard_Real theTol,
                               const Standard_Boolean theAdd);
  Standard_Boolean removeKnot(const Standard_Boolean theU, const Standard_Integer theIndex,
                              const Standard_Integer theM, const Standard_Real theTol);
  void             increaseDegree(const Standard_Boolean theU, const Standard_Integer theDegree);
  void             unperiodize(const Standard_Boolean theU);
  void             segment(const Standard_Boolean theU, const Standard_Real theP1, const Standard_Real theP2);
  void             reverse(const Standard_Boolean theU);
  void             setKnots(const Standard_Boolean theU, const TColStd_Array1OfReal& theK);
  void             setKnot(const Standard_Boolean theU, const Standard_Integer theIndex, const Standard_Real theK);
  void             increaseMultiplicity(const Standard_Boolean theU, const Standard_Integer theI1,
                                        const Standard_Integer theI2, const Standard_Integer theM);
  Standard_Boolean isClosed(const Standard_Boolean theU) const;
  // Forgets the resolutions kept: the surface changes.
  void forgetResolution() noexcept { myResolution.State.store(0, std::memory_order_release); }

  // The resolutions of the first tolerance asked since the surface last
  // changed.  State is 0 (none), 1 (being written by one caller) or 2
  // (held, the numbers fixed until the surface changes), so that callers
  // reading the surface from several threads see them whole or not at all.
  struct KeptResolution
  {
    std::atomic<int> State{0};
    Standard_Real    Tolerance = 0.0, U = 0.0, V = 0.0;
  };

  Direction                     myU, myV;
  Standard_Boolean              myURational = Standard_False, myVRational = Standard_False;
  Handle(TColgp_HArray2OfPnt)   myPoles;
  Handle(TColStd_HArray2OfReal) myWeights;
  mutable KeptResolution        myResolution;
};

#endif
