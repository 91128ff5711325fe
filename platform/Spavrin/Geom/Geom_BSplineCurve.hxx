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
// curve whose weights are all equal is stored as non-rational.  Interior
// knots (every knot of a periodic curve) may reach multiplicity Degree + 1,
// where the curve may break.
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
//     to at least the given one); multiplicities are never raised above
//     Degree + 1, so an insertion at an end parameter of a clamped curve
//     changes nothing.  A knot outside the range or a negative
//     multiplicity raises Standard_ConstructionError.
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

#include <CurveCore_BSpline.hxx>
#include <Geom_BoundedCurve.hxx>
#include <TColgp_HArray1OfPnt.hxx>

struct Geom_BSplineCurveTraits
{
  using Pnt          = gp_Pnt;
  using Vec          = gp_Vec;
  using Array1OfPnt  = TColgp_Array1OfPnt;
  using HArray1OfPnt = TColgp_HArray1OfPnt;
  static constexpr const char* Name = "Geom_BSplineCurve";
  static constexpr Standard_Boolean AllowsBreaks = Standard_True;
};

extern template class CurveCore_BSpline<Geom_BSplineCurveTraits>;

DEFINE_STANDARD_HANDLE(Geom_BSplineCurve, Geom_BoundedCurve)

class Geom_BSplineCurve : public Geom_BoundedCurve, public CurveCore_BSpline<Geom_BSplineCurveTraits>
{
  using Core = CurveCore_BSpline<Geom_BSplineCurveTraits>;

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

  // The editing operations, the queries and the evaluation are those of
  // CurveCore_BSpline; the operations below are this class's own.

  // ---- editing ----------------------------------------------------------

  Standard_EXPORT Standard_Boolean RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                              const Standard_Real theTolerance);

  Standard_EXPORT void SetPeriodic();
  // Standard_NoSuchObject on a non-periodic curve, Standard_DomainError for
  // an index outside the knots.
  Standard_EXPORT void SetOrigin(const Standard_Integer theIndex);

  // ---- queries ------------------------------------------------------------

  // Weights(W&) fills W (all 1 for a non-rational curve); Weights() gives
  // the weights, or null for a non-rational curve.
  using Core::Weights;
  const TColStd_Array1OfReal* Weights() const { return WeightsArray(); }

  // Brings U into [FirstParameter, LastParameter) of a periodic curve.
  Standard_EXPORT void PeriodicNormalization(Standard_Real& U) const;

  // ---- Geom_Curve, from CurveCore_BSpline ---------------------------------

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
  Geom_BSplineCurve() = default;
};

#endif
