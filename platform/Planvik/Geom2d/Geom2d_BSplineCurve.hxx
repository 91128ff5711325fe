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

#include <CurveCore_BSpline.hxx>
#include <GeomAbs_BSplKnotDistribution.hxx>
#include <Geom2d_BoundedCurve.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>

struct Geom2d_BSplineCurveTraits
{
  using Pnt          = gp_Pnt2d;
  using Vec          = gp_Vec2d;
  using Array1OfPnt  = TColgp_Array1OfPnt2d;
  using HArray1OfPnt = TColgp_HArray1OfPnt2d;
  static constexpr const char* Name = "Geom2d_BSplineCurve";
  // Interior multiplicities stop at the degree: the curve is at least C0.
  static constexpr Standard_Boolean AllowsBreaks = Standard_False;
};

extern template class CurveCore_BSpline<Geom2d_BSplineCurveTraits>;

DEFINE_STANDARD_HANDLE(Geom2d_BSplineCurve, Geom2d_BoundedCurve)

class Geom2d_BSplineCurve : public Geom2d_BoundedCurve, public CurveCore_BSpline<Geom2d_BSplineCurveTraits>
{
  using Core = CurveCore_BSpline<Geom2d_BSplineCurveTraits>;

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

  // The editing operations, the queries and the evaluation are those of
  // CurveCore_BSpline; the operations below are this class's own.

  // Lowers knot theIndex to multiplicity theM (0 removes it) when the
  // curve moves by at most theTolerance; true when done (also when the
  // multiplicity is already at most theM).  End knots of a non-periodic
  // curve are refused; the seam knot of a periodic one can be lowered but
  // not removed.  An index outside 1 .. NbKnots raises Standard_OutOfRange,
  // a negative theM Standard_ConstructionError.
  Standard_EXPORT Standard_Boolean RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                              const Standard_Real theTolerance);

  // Makes the curve periodic over its range, the first and last knots
  // becoming the seam of multiplicity p and the last pole (equal to the
  // first on a closed curve) dropped: the shape is kept when the curve is
  // closed.  Nothing is done for a periodic curve.
  Standard_EXPORT void SetPeriodic();

  // ---- queries

  Standard_EXPORT GeomAbs_BSplKnotDistribution KnotDistribution() const;

  // ---- Geom2d_Curve, from CurveCore_BSpline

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
  Geom2d_BSplineCurve() = default;

  // Clamps a non-periodic curve whose ends are not clamped.
  void clamp();
};

#endif
