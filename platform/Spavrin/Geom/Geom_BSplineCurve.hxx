// A B-spline curve of space, rational or not, periodic or not.
//
// Data: Degree() in 1 .. MaxDegree() (25); NbPoles() poles with their
// weights (all 1 for a non-rational curve); NbKnots() distinct, strictly
// increasing knots with their multiplicities.  Every array is indexed from 1
// and belongs to the curve.  The knot layouts are those of BSplCLib:
//   - non-periodic: the flat knots (KnotSequence) are the knots repeated by
//     their multiplicities, NbPoles + Degree + 1 values; the curve is
//     defined on [Knot(FirstUKnotIndex()), Knot(LastUKnotIndex())];
//   - periodic: the knots K(1) .. K(k) span one period K(k) - K(1), K(k)
//     being the same knot as K(1) (equal multiplicities); the curve has
//     m(1) + ... + m(k-1) poles used cyclically, and the flat knots are the
//     periodic extension of NbPoles + 2 Degree + 1 values of BSplCLib.
//
// Construction raises Standard_ConstructionError for a degree outside
// 1 .. 25, fewer than 2 poles, knots and multiplicities of different
// lengths, knots that do not increase, a pole count other than
// BSplCLib::NbPoles, weights of another count than the poles or not above
// the smallest normal double.  With the rationality check (the default), a
// curve whose weights are all equal is stored as non-rational.
//
// Continuity() follows from the highest interior multiplicity m (all knots
// of a periodic curve are interior): Degree - m = 0 or less gives C0, 1 C1,
// 2 C2, more C3; no interior knot gives CN.  IsClosed: periodic, or the end
// points within Precision::Confusion().
//
// Editing works in place and, when it raises, leaves the curve as it was:
//   - IncreaseDegree(d) keeps the shape (d below the degree or above 25
//     raises Standard_ConstructionError); a non-periodic curve comes out
//     clamped on its definition range.
//   - InsertKnot(s) keeps the shape; a knot within the tolerance of an
//     existing one merges with it, Add adds the multiplicities (else raises
//     to at least the given one); end knots are never raised above
//     Degree + 1, so an insertion at an end parameter of a clamped curve
//     changes nothing.  An insertion BSplCLib refuses (a knot outside the
//     range, a multiplicity too high) raises Standard_ConstructionError.
//   - RemoveKnot(i, M, Tol) lowers the multiplicity of knot i to M (0
//     removes it) when the curve moves by at most Tol, and answers whether it
//     did; the curve is unchanged when it answers false.  The index must be
//     strictly inside the definition range of a non-periodic curve
//     (Standard_OutOfRange otherwise).
//   - Segment(U1, U2) keeps the part between U1 < U2 with the same
//     parameters, as a clamped non-periodic curve; a periodic curve takes
//     U2 - U1 up to one period, the knots of the result starting at U1.
//     Bounds outside the range of a non-periodic curve, or not increasing,
//     raise Standard_DomainError.
//   - SetPeriodic keeps the knots of the definition range, gives both ends
//     the larger of their multiplicities and keeps the poles the periodic
//     form needs; SetNotPeriodic gives the same curve over one period,
//     clamped; SetOrigin(i) moves the start of a periodic curve to knot i.
//   - Reverse reverses knots, multiplicities and poles:
//     ReversedParameter(U) = FirstParameter + LastParameter - U.
#ifndef Geom_BSplineCurve_HeaderFile
#define Geom_BSplineCurve_HeaderFile

#include <Geom_BoundedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_HArray1OfPnt.hxx>

DEFINE_STANDARD_HANDLE(Geom_BSplineCurve, Geom_BoundedCurve)

class Geom_BSplineCurve : public Geom_BoundedCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom_BSplineCurve(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal& theKnots,
                                    const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                    const Standard_Boolean thePeriodic = Standard_False);

  Standard_EXPORT Geom_BSplineCurve(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal& theWeights,
                                    const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                    const Standard_Integer theDegree,
                                    const Standard_Boolean thePeriodic      = Standard_False,
                                    const Standard_Boolean theCheckRational = Standard_True);

  static constexpr Standard_Integer MaxDegree() { return 25; }

  // ---- editing ----------------------------------------------------------

  Standard_EXPORT void IncreaseDegree(const Standard_Integer theDegree);
  // Raises the multiplicity of knot theIndex (of the knots theI1 .. theI2)
  // to theM; knots already at theM or above stay.
  Standard_EXPORT void IncreaseMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM);
  Standard_EXPORT void IncreaseMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                            const Standard_Integer theM);
  // Adds theStep to the multiplicities of the knots theI1 .. theI2.
  Standard_EXPORT void IncrementMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                             const Standard_Integer theStep);
  Standard_EXPORT void InsertKnot(const Standard_Real U, const Standard_Integer theM = 1,
                                  const Standard_Real    theParametricTolerance = 0.0,
                                  const Standard_Boolean theAdd                 = Standard_True);
  Standard_EXPORT void InsertKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                   const Standard_Real    theParametricTolerance = 0.0,
                                   const Standard_Boolean theAdd                 = Standard_False);
  Standard_EXPORT Standard_Boolean RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                              const Standard_Real theTolerance);
  Standard_EXPORT void Segment(const Standard_Real U1, const Standard_Real U2);

  // Knot values: the order must be kept strictly (Standard_ConstructionError
  // otherwise); an index outside 1..NbKnots raises Standard_OutOfRange.
  Standard_EXPORT void SetKnot(const Standard_Integer theIndex, const Standard_Real theK);
  Standard_EXPORT void SetKnot(const Standard_Integer theIndex, const Standard_Real theK, const Standard_Integer theM);
  Standard_EXPORT void SetKnots(const TColStd_Array1OfReal& theK);

  Standard_EXPORT void SetPeriodic();
  Standard_EXPORT void SetNotPeriodic();
  // Standard_NoSuchObject on a non-periodic curve, Standard_DomainError for
  // an index outside the knots.
  Standard_EXPORT void SetOrigin(const Standard_Integer theIndex);

  // Standard_OutOfRange for an index outside 1..NbPoles; a weight not above
  // the smallest normal double raises Standard_ConstructionError.  Setting
  // weights that all become equal makes the curve non-rational.
  Standard_EXPORT void SetPole(const Standard_Integer theIndex, const gp_Pnt& theP);
  Standard_EXPORT void SetPole(const Standard_Integer theIndex, const gp_Pnt& theP, const Standard_Real theW);
  Standard_EXPORT void SetWeight(const Standard_Integer theIndex, const Standard_Real theW);

  // ---- queries ----------------------------------------------------------

  Standard_Integer Degree() const { return myDeg; }
  Standard_Boolean IsRational() const { return !myWeights.IsNull(); }
  Standard_Integer NbPoles() const { return myPoles->Length(); }
  Standard_Integer NbKnots() const { return myKnots->Length(); }

  Standard_EXPORT const gp_Pnt& Pole(const Standard_Integer theIndex) const;
  Standard_EXPORT void          Poles(TColgp_Array1OfPnt& theP) const;
  const TColgp_Array1OfPnt&     Poles() const { return myPoles->Array1(); }
  // 1.0 for a non-rational curve.
  Standard_EXPORT Standard_Real Weight(const Standard_Integer theIndex) const;
  Standard_EXPORT void          Weights(TColStd_Array1OfReal& theW) const;
  // The weights, or null for a non-rational curve.
  const TColStd_Array1OfReal* Weights() const { return myWeights.IsNull() ? nullptr : &myWeights->Array1(); }

  Standard_EXPORT Standard_Real    Knot(const Standard_Integer theIndex) const;
  Standard_EXPORT void             Knots(TColStd_Array1OfReal& theK) const;
  const TColStd_Array1OfReal&      Knots() const { return myKnots->Array1(); }
  Standard_EXPORT Standard_Integer Multiplicity(const Standard_Integer theIndex) const;
  Standard_EXPORT void             Multiplicities(TColStd_Array1OfInteger& theM) const;
  const TColStd_Array1OfInteger&   Multiplicities() const { return myMults->Array1(); }
  // The flat knots (see above); theK must have their length.
  Standard_EXPORT void        KnotSequence(TColStd_Array1OfReal& theK) const;
  const TColStd_Array1OfReal& KnotSequence() const { return myFlatKnots->Array1(); }

  Standard_EXPORT Standard_Integer FirstUKnotIndex() const;
  Standard_EXPORT Standard_Integer LastUKnotIndex() const;

  // The indices of the distinct (or, with theWithKnotRepetition, flat)
  // knots that enclose U: I1 = I2 when U lies on a knot within
  // |theParametricTolerance|; (0, 1) before the first knot and (L, L + 1)
  // after the last.  A periodic U is first brought into the period.
  Standard_EXPORT void LocateU(const Standard_Real U, const Standard_Real theParametricTolerance,
                               Standard_Integer& theI1, Standard_Integer& theI2,
                               const Standard_Boolean theWithKnotRepetition = Standard_False) const;

  // Brings U into [FirstParameter, LastParameter) of a periodic curve.
  Standard_EXPORT void PeriodicNormalization(Standard_Real& U) const;

  // A parameter step that moves the point by at most theTolerance3D.
  Standard_EXPORT void Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance) const;

  // ---- Geom_Curve -------------------------------------------------------

  Standard_EXPORT void          Reverse() override;
  Standard_EXPORT Standard_Real ReversedParameter(const Standard_Real U) const override;

  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;
  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  // Standard_RangeError for N < 0.
  Standard_EXPORT Standard_Boolean IsCN(const Standard_Integer N) const override;

  Standard_EXPORT void   D0(const Standard_Real U, gp_Pnt& theP) const override;
  Standard_EXPORT void   D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const override;
  Standard_EXPORT void   D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;
  Standard_EXPORT void   D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2,
                            gp_Vec& theV3) const override;
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Integer N) const override;

  Standard_EXPORT gp_Pnt StartPoint() const override;
  Standard_EXPORT gp_Pnt EndPoint() const override;

  Standard_EXPORT void                  Transform(const gp_Trsf& theT) override;
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom_BSplineCurve)

private:
  // Replaces the data (the new arrays become the curve's) and recomputes
  // what derives from it.
  void setData(const Handle(TColgp_HArray1OfPnt)& thePoles, const Handle(TColStd_HArray1OfReal)& theWeights,
               const Handle(TColStd_HArray1OfReal)& theKnots, const Handle(TColStd_HArray1OfInteger)& theMults);
  // Flat knots and continuity from the knots.
  void updateKnots();

  Standard_Boolean                 myPeriodic;
  Standard_Integer                 myDeg;
  GeomAbs_Shape                    mySmooth;
  Standard_Integer                 myMaxInteriorMult;
  Handle(TColgp_HArray1OfPnt)      myPoles;
  Handle(TColStd_HArray1OfReal)    myWeights;
  Handle(TColStd_HArray1OfReal)    myKnots;
  Handle(TColStd_HArray1OfInteger) myMults;
  Handle(TColStd_HArray1OfReal)    myFlatKnots;
};

#endif
