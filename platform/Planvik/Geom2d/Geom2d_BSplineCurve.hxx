// A B-spline curve of the plane, polynomial or rational, periodic or not.
//
// Data: poles P(1..n), optional weights, distinct increasing knots
// K(1..k) with multiplicities M(1..k), the degree p (1 .. MaxDegree()).
// Every array given is copied and renumbered from 1.  The knot vector is
// BSplCLib's (see its header): a non-periodic curve has
// n = sum(M) - p - 1 poles and the range [K(FirstUKnotIndex),
// K(LastUKnotIndex)]; a periodic curve has n = M(1) + ... + M(k-1) poles,
// M(1) = M(k), and the range [K(1), K(k)] is one period.  Interior
// multiplicities are at most p (end multiplicities of a non-periodic curve
// at most p + 1), so the curve is at least C0.  Data that break these rules
// raise Standard_ConstructionError.
//
// The curve is rational when built with weights, except that the
// constructor with the rationality check makes a curve whose weights are
// all equal polynomial; SetWeight makes it polynomial when the weights all
// become equal.
//
// Knot indices refer to the distinct knots.  Editing operations keep the
// shape unless they say otherwise; RemoveKnot answers false and leaves the
// curve as it was when the curve would move more than the tolerance.
// Indices out of range raise Standard_OutOfRange.
#ifndef Geom2d_BSplineCurve_HeaderFile
#define Geom2d_BSplineCurve_HeaderFile

#include <GeomAbs_BSplKnotDistribution.hxx>
#include <Geom2d_BoundedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>

DEFINE_STANDARD_HANDLE(Geom2d_BSplineCurve, Geom2d_BoundedCurve)

class Geom2d_BSplineCurve : public Geom2d_BoundedCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2d_BSplineCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theKnots,
                                      const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                      const Standard_Boolean thePeriodic = Standard_False);
  // Weights must exceed gp::Resolution().  With theCheckRational, weights
  // that are all equal give a polynomial curve.
  Standard_EXPORT Geom2d_BSplineCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theWeights,
                                      const TColStd_Array1OfReal&    theKnots,
                                      const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                      const Standard_Boolean thePeriodic      = Standard_False,
                                      const Standard_Boolean theCheckRational = Standard_True);

  static constexpr Standard_Integer MaxDegree() { return 25; }

  // ---- editing

  // Raises the degree without changing the shape; a non-periodic curve
  // comes out clamped on its range.  A degree below the current one or
  // above MaxDegree() raises Standard_ConstructionError.
  Standard_EXPORT void IncreaseDegree(const Standard_Integer theDegree);
  // Raises the multiplicity of knot theIndex (of each knot theI1 .. theI2)
  // to theM; knots already at theM or above are left.
  Standard_EXPORT void IncreaseMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM);
  Standard_EXPORT void IncreaseMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                            const Standard_Integer theM);
  // Adds theStep to the multiplicities of knots theI1 .. theI2.
  Standard_EXPORT void IncrementMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                             const Standard_Integer theStep);
  // Inserts U with multiplicity theM (added to an existing knot within
  // theParametricTolerance when theAdd, else raising it to at least theM).
  // Multiplicities are capped at the degree (at degree + 1 for the end
  // knots of a non-periodic curve), so inserting at an end of a clamped
  // curve, or at the full seam of a periodic one, changes nothing.  A knot
  // outside the range of a non-periodic curve or a negative multiplicity
  // raises Standard_ConstructionError, before any change.
  Standard_EXPORT void InsertKnot(const Standard_Real U, const Standard_Integer theM = 1,
                                  const Standard_Real    theParametricTolerance = 0.0,
                                  const Standard_Boolean theAdd                 = Standard_True);
  Standard_EXPORT void InsertKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                   const Standard_Real    theParametricTolerance = 0.0,
                                   const Standard_Boolean theAdd                 = Standard_False);
  // Lowers knot theIndex to multiplicity theM (0 removes it) when the
  // curve moves by at most theTolerance; true when done (also when the
  // multiplicity is already at most theM).  End knots of a non-periodic
  // curve are refused; the seam knot of a periodic one can be lowered but
  // not removed.  A negative theM raises Standard_ConstructionError.
  Standard_EXPORT Standard_Boolean RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                              const Standard_Real theTolerance);

  // Restricts the curve in place to [U1, U2] (non-periodic, clamped, same
  // parameterisation).  On a periodic curve U2 - U1 may not exceed the
  // period.  Bounds outside the range of a non-periodic curve, or U1 >= U2,
  // raise Standard_DomainError.
  Standard_EXPORT void Segment(const Standard_Real U1, const Standard_Real U2);

  // New knot values (same count, strictly increasing, else
  // Standard_ConstructionError); the poles stay, so the shape changes.
  Standard_EXPORT void SetKnot(const Standard_Integer theIndex, const Standard_Real theK);
  Standard_EXPORT void SetKnot(const Standard_Integer theIndex, const Standard_Real theK, const Standard_Integer theM);
  Standard_EXPORT void SetKnots(const TColStd_Array1OfReal& theK);

  // Makes the curve periodic over its range, the first and last knots
  // becoming the seam of multiplicity p and the last pole (equal to the
  // first on a closed curve) dropped: the shape is kept when the curve is
  // closed.  Nothing is done for a periodic curve.
  Standard_EXPORT void SetPeriodic();
  // The same curve as a clamped non-periodic one over its period.
  Standard_EXPORT void SetNotPeriodic();

  Standard_EXPORT void SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP);
  Standard_EXPORT void SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP, const Standard_Real theWeight);
  // A weight not above gp::Resolution() raises Standard_ConstructionError.
  Standard_EXPORT void SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight);

  // ---- queries

  Standard_Boolean IsRational() const { return !myWeights.IsNull(); }
  Standard_Integer Degree() const { return myDeg; }
  Standard_Integer NbPoles() const { return myPoles->Length(); }
  Standard_Integer NbKnots() const { return myKnots->Length(); }

  Standard_EXPORT GeomAbs_BSplKnotDistribution KnotDistribution() const;
  Standard_EXPORT Standard_Integer             FirstUKnotIndex() const;
  Standard_EXPORT Standard_Integer             LastUKnotIndex() const;

  Standard_EXPORT Standard_Real    Knot(const Standard_Integer theIndex) const;
  Standard_EXPORT void             Knots(TColStd_Array1OfReal& theK) const;
  // The flat knots: NbPoles + Degree + 1 values, or NbPoles + 2 Degree + 1
  // for a periodic curve.
  Standard_EXPORT void             KnotSequence(TColStd_Array1OfReal& theK) const;
  Standard_EXPORT Standard_Integer Multiplicity(const Standard_Integer theIndex) const;
  Standard_EXPORT void             Multiplicities(TColStd_Array1OfInteger& theM) const;
  Standard_EXPORT const gp_Pnt2d&  Pole(const Standard_Integer theIndex) const;
  Standard_EXPORT void             Poles(TColgp_Array1OfPnt2d& theP) const;
  Standard_EXPORT Standard_Real    Weight(const Standard_Integer theIndex) const;
  // All 1 for a polynomial curve.
  Standard_EXPORT void Weights(TColStd_Array1OfReal& theW) const;

  const TColgp_Array1OfPnt2d&    Poles() const { return myPoles->Array1(); }
  const TColStd_Array1OfReal&    Knots() const { return myKnots->Array1(); }
  const TColStd_Array1OfInteger& Multiplicities() const { return myMults->Array1(); }
  const TColStd_Array1OfReal&    KnotSequence() const { return myFlatKnots->Array1(); }
  // The weights, nullptr for a polynomial curve.
  const TColStd_Array1OfReal* WeightsArray() const { return myWeights.IsNull() ? nullptr : &myWeights->Array1(); }

  // The distinct knots around U: I1 = I2 = i when U is within
  // theParametricTolerance of knot i; otherwise K(I1) < U < K(I2), with
  // I1 = 0 below the first knot and I2 = NbKnots + 1 above the last.  A
  // periodic U is first brought into the period.  With theWithKnotRepetition
  // the indices refer to the flat knots.
  Standard_EXPORT void LocateU(const Standard_Real U, const Standard_Real theParametricTolerance,
                               Standard_Integer& theI1, Standard_Integer& theI2,
                               const Standard_Boolean theWithKnotRepetition = Standard_False) const;

  // A parameter step that moves the point by at most theToler2d.
  Standard_EXPORT void Resolution(const Standard_Real theToler2d, Standard_Real& theUTolerance) const;

  Standard_EXPORT void          Reverse() override;
  Standard_EXPORT Standard_Real ReversedParameter(const Standard_Real U) const override;

  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;
  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  Standard_EXPORT Standard_Boolean IsCN(const Standard_Integer N) const override;

  Standard_EXPORT void     D0(const Standard_Real U, gp_Pnt2d& theP) const override;
  Standard_EXPORT void     D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const override;
  Standard_EXPORT void     D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const override;
  Standard_EXPORT void     D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                              gp_Vec2d& theV3) const override;
  Standard_EXPORT gp_Vec2d DN(const Standard_Real U, const Standard_Integer N) const override;

  Standard_EXPORT gp_Pnt2d EndPoint() const override;
  Standard_EXPORT gp_Pnt2d StartPoint() const override;

  Standard_EXPORT void                    Transform(const gp_Trsf2d& theT) override;
  Standard_EXPORT Handle(Geom2d_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom2d_BSplineCurve)

private:
  Geom2d_BSplineCurve() : myPeriodic(Standard_False), myDeg(0), mySmooth(0) {}

  // Checks the data and takes the arrays over (renumbered copies).
  void init(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
            const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
            const Standard_Integer theDegree, const Standard_Boolean thePeriodic);
  // Installs new arrays (already numbered from 1) and updates the derived
  // data.
  void setData(const Handle(TColgp_HArray1OfPnt2d)& thePoles, const Handle(TColStd_HArray1OfReal)& theWeights,
               const Handle(TColStd_HArray1OfReal)& theKnots, const Handle(TColStd_HArray1OfInteger)& theMults,
               const Standard_Integer theDegree, const Standard_Boolean thePeriodic);
  void updateKnots();
  // Drops the weights when they are all equal.
  void checkRational();
  // Clamps a non-periodic curve whose ends are not clamped.
  void clamp();

  Handle(TColgp_HArray1OfPnt2d)    myPoles;
  Handle(TColStd_HArray1OfReal)    myWeights;
  Handle(TColStd_HArray1OfReal)    myKnots;
  Handle(TColStd_HArray1OfInteger) myMults;
  Handle(TColStd_HArray1OfReal)    myFlatKnots;
  Standard_Boolean                 myPeriodic;
  Standard_Integer                 myDeg;
  // Degree minus the largest interior multiplicity; MaxDegree() + 1 when
  // there is no interior knot.
  Standard_Integer mySmooth;
};

#endif
