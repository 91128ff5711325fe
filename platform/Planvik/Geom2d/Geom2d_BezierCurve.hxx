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

#include <Geom2d_BoundedCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>

DEFINE_STANDARD_HANDLE(Geom2d_BezierCurve, Geom2d_BoundedCurve)

class Geom2d_BezierCurve : public Geom2d_BoundedCurve
{
public:
  DEFINE_STANDARD_ALLOC

  // Fewer than 2 or more than MaxDegree() + 1 poles, weights of another
  // length or not above gp::Resolution() raise Standard_ConstructionError.
  Standard_EXPORT explicit Geom2d_BezierCurve(const TColgp_Array1OfPnt2d& thePoles);
  Standard_EXPORT Geom2d_BezierCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theWeights);

  // Raises the degree without changing the curve; a degree below the
  // current one or above MaxDegree() raises Standard_ConstructionError.
  Standard_EXPORT void Increase(const Standard_Integer theDegree);
  Standard_EXPORT void Segment(const Standard_Real U1, const Standard_Real U2);

  // Index outside 1 .. NbPoles raises Standard_OutOfRange; a weight not
  // above gp::Resolution() raises Standard_ConstructionError.
  Standard_EXPORT void SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP);
  Standard_EXPORT void SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP, const Standard_Real theWeight);
  Standard_EXPORT void SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight);

  Standard_Integer NbPoles() const { return myPoles->Length(); }
  Standard_Integer Degree() const { return myPoles->Length() - 1; }
  Standard_Boolean IsRational() const { return !myWeights.IsNull(); }
  static constexpr Standard_Integer MaxDegree() { return 25; }

  Standard_EXPORT const gp_Pnt2d& Pole(const Standard_Integer theIndex) const;
  // theP must have NbPoles() items (else Standard_DimensionError).
  Standard_EXPORT void          Poles(TColgp_Array1OfPnt2d& theP) const;
  Standard_EXPORT Standard_Real Weight(const Standard_Integer theIndex) const;
  // All 1 for a polynomial curve.
  Standard_EXPORT void Weights(TColStd_Array1OfReal& theW) const;
  const TColgp_Array1OfPnt2d& Poles() const { return myPoles->Array1(); }
  // The weights, nullptr for a polynomial curve.
  const TColStd_Array1OfReal* WeightsArray() const { return myWeights.IsNull() ? nullptr : &myWeights->Array1(); }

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

  DEFINE_STANDARD_RTTI(Geom2d_BezierCurve)

private:
  Geom2d_BezierCurve(const Handle(TColgp_HArray1OfPnt2d)& thePoles, const Handle(TColStd_HArray1OfReal)& theWeights)
      : myPoles(thePoles), myWeights(theWeights)
  {
  }

  // Drops the weights when they are all equal.
  void checkRational();

  Handle(TColgp_HArray1OfPnt2d) myPoles;
  Handle(TColStd_HArray1OfReal) myWeights;
};

#endif
