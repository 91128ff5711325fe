// A Bezier curve of the plane, polynomial or rational, on [0, 1]: degree
// NbPoles - 1 (1 .. MaxDegree()).  It is rational when its weights are not
// all equal; setting weights that make them all equal again makes it
// polynomial.  Weights must exceed gp::Resolution().
//
// Segment(U1, U2) replaces the curve in place by its part between U1 and U2
// (any two values: a reversed pair gives the reversed part, values outside
// [0, 1] extend the curve), again on [0, 1].
#ifndef Geom2d_BezierCurve_HeaderFile
#define Geom2d_BezierCurve_HeaderFile

#include <CurveCore_Bezier.hxx>
#include <Geom2d_BoundedCurve.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>

struct Geom2d_BezierCurveTraits
{
  using Pnt          = gp_Pnt2d;
  using Vec          = gp_Vec2d;
  using Coord        = gp_XY;
  using Array1OfPnt  = TColgp_Array1OfPnt2d;
  using HArray1OfPnt = TColgp_HArray1OfPnt2d;
  static const Coord& Coords(const Pnt& theP) { return theP.XY(); }
  static constexpr const char* Name = "Geom2d_BezierCurve";
};

extern template class CurveCore_Bezier<Geom2d_BezierCurveTraits>;

DEFINE_STANDARD_HANDLE(Geom2d_BezierCurve, Geom2d_BoundedCurve)

class Geom2d_BezierCurve : public Geom2d_BoundedCurve, public CurveCore_Bezier<Geom2d_BezierCurveTraits>
{
  using Core = CurveCore_Bezier<Geom2d_BezierCurveTraits>;

public:
  DEFINE_STANDARD_ALLOC

  // Editing, the queries and the evaluation are those of CurveCore_Bezier.

  // Fewer than 2 or more than MaxDegree() + 1 poles, weights of another
  // length or not above gp::Resolution() raise Standard_ConstructionError.
  Standard_EXPORT explicit Geom2d_BezierCurve(const TColgp_Array1OfPnt2d& thePoles);
  Standard_EXPORT Geom2d_BezierCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theWeights);

  // ---- Geom2d_Curve, from CurveCore_Bezier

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

  DEFINE_STANDARD_RTTI(Geom2d_BezierCurve)

private:
  Geom2d_BezierCurve() = default;
};

#endif
