// A Bezier curve of space, rational or not, on the parameter range [0, 1]:
// Degree() = NbPoles() - 1, from 1 to MaxDegree() (25).  Poles and weights
// are indexed from 1; a curve whose weights are all equal is stored as
// non-rational.
//
// Construction raises Standard_ConstructionError for fewer than 2 or more
// than 26 poles, weights of another count or not above the smallest normal
// double.  The curve is infinitely continuous, not periodic, and closed when
// its end poles lie within Precision::Confusion().
//
// Editing, in place: Increase(d) raises the degree keeping the shape (d
// below the degree or above 25 raises Standard_ConstructionError);
// Segment(U1, U2) makes the curve the part between U1 and U2 run over
// [0, 1] (U1 > U2 reverses it; values outside [0, 1] extend it); Reverse
// reverses the poles (ReversedParameter(U) = 1 - U).
#ifndef Geom_BezierCurve_HeaderFile
#define Geom_BezierCurve_HeaderFile

#include <Geom_BoundedCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_HArray1OfPnt.hxx>

DEFINE_STANDARD_HANDLE(Geom_BezierCurve, Geom_BoundedCurve)

class Geom_BezierCurve : public Geom_BoundedCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit Geom_BezierCurve(const TColgp_Array1OfPnt& thePoles);
  Standard_EXPORT Geom_BezierCurve(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal& theWeights);

  static constexpr Standard_Integer MaxDegree() { return 25; }

  Standard_EXPORT void Increase(const Standard_Integer theDegree);
  Standard_EXPORT void Segment(const Standard_Real U1, const Standard_Real U2);

  // Standard_OutOfRange for an index outside 1..NbPoles; a weight not above
  // the smallest normal double raises Standard_ConstructionError.
  Standard_EXPORT void SetPole(const Standard_Integer theIndex, const gp_Pnt& theP);
  Standard_EXPORT void SetPole(const Standard_Integer theIndex, const gp_Pnt& theP, const Standard_Real theW);
  Standard_EXPORT void SetWeight(const Standard_Integer theIndex, const Standard_Real theW);

  Standard_Integer Degree() const { return myPoles->Length() - 1; }
  Standard_Integer NbPoles() const { return myPoles->Length(); }
  Standard_Boolean IsRational() const { return !myWeights.IsNull(); }

  Standard_EXPORT const gp_Pnt& Pole(const Standard_Integer theIndex) const;
  Standard_EXPORT void          Poles(TColgp_Array1OfPnt& theP) const;
  const TColgp_Array1OfPnt&     Poles() const { return myPoles->Array1(); }
  // 1.0 for a non-rational curve.
  Standard_EXPORT Standard_Real Weight(const Standard_Integer theIndex) const;
  Standard_EXPORT void          Weights(TColStd_Array1OfReal& theW) const;
  // The weights, or null for a non-rational curve.
  const TColStd_Array1OfReal* Weights() const { return myWeights.IsNull() ? nullptr : &myWeights->Array1(); }

  // A parameter step that moves the point by at most theTolerance3D.
  Standard_EXPORT void Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance) const;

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
  void init(const Handle(TColgp_HArray1OfPnt)& thePoles, const Handle(TColStd_HArray1OfReal)& theWeights);

  Handle(TColgp_HArray1OfPnt)   myPoles;
  Handle(TColStd_HArray1OfReal) myWeights;
  // Degree + 1 zeros then Degree + 1 ones: the B-spline form on [0, 1].
  Handle(TColStd_HArray1OfReal) myFlatKnots;
};

#endif
