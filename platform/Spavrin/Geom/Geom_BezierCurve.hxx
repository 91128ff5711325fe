// A Bezier curve of space, rational or not, on the parameter range [0, 1]:
// Degree() = NbPoles() - 1, from 1 to MaxDegree() (25).  Poles and weights
// are indexed from 1; a curve whose weights are all equal is stored as
// non-rational.
//
// Construction raises Standard_ConstructionError for fewer than 2 or more
// than 26 poles, weights of another count or not above the smallest normal
// double (gp::Resolution()).  The curve is infinitely continuous, not periodic, and closed when
// its end poles lie within Precision::Confusion().
//
// Editing, in place: Increase(d) raises the degree keeping the shape (d
// below the degree or above 25 raises Standard_ConstructionError);
// Segment(U1, U2) makes the curve the part between U1 and U2 run over
// [0, 1] (U1 > U2 reverses it; values outside [0, 1] extend it); Reverse
// reverses the poles (ReversedParameter(U) = 1 - U).
#ifndef Geom_BezierCurve_HeaderFile
#define Geom_BezierCurve_HeaderFile

#include <CurveCore_Bezier.hxx>
#include <Geom_BoundedCurve.hxx>
#include <TColgp_HArray1OfPnt.hxx>

struct Geom_BezierCurveTraits
{
  using Pnt          = gp_Pnt;
  using Vec          = gp_Vec;
  using Coord        = gp_XYZ;
  using Array1OfPnt  = TColgp_Array1OfPnt;
  using HArray1OfPnt = TColgp_HArray1OfPnt;
  static const Coord& Coords(const Pnt& theP) { return theP.XYZ(); }
  static constexpr const char* Name = "Geom_BezierCurve";
};

extern template class CurveCore_Bezier<Geom_BezierCurveTraits>;

DEFINE_STANDARD_HANDLE(Geom_BezierCurve, Geom_BoundedCurve)

class Geom_BezierCurve : public Geom_BoundedCurve, public CurveCore_Bezier<Geom_BezierCurveTraits>
{
  using Core = CurveCore_Bezier<Geom_BezierCurveTraits>;

public:
  DEFINE_STANDARD_ALLOC

  // Editing, the queries and the evaluation are those of CurveCore_Bezier.

  Standard_EXPORT explicit Geom_BezierCurve(const TColgp_Array1OfPnt& thePoles);
  Standard_EXPORT Geom_BezierCurve(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal& theWeights);

  // Weights(W&) fills W (all 1 for a non-rational curve); Weights() gives
  // the weights, or null for a non-rational curve.
  using Core::Weights;
  const TColStd_Array1OfReal* Weights() const { return WeightsArray(); }

  // ---- Geom_Curve, from CurveCore_Bezier

  Standard_EXPORT void          Reverse() override;
  Standard_EXPORT Standard_Real ReversedParameter(const Standard_Real U) const override;

  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;
  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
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

  DEFINE_STANDARD_RTTI(Geom_BezierCurve)

private:
  Geom_BezierCurve() = default;
};

#endif
