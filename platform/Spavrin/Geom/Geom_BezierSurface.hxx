// A Bezier patch of space, rational or not, on the domain [0, 1] x [0, 1]:
// UDegree() = NbUPoles() - 1 and VDegree() = NbVPoles() - 1, each from 1 to
// MaxDegree() (25).  Poles and weights are nets indexed
// (1..NbUPoles, 1..NbVPoles); rationality in each direction is read from
// the weights as for Geom_BSplineSurface, and weights that are all equal
// are not kept.
//
// Construction raises Standard_ConstructionError for a net of fewer than 2
// or more than 26 poles in a direction, or weights of another size or not
// above the smallest normal double.  The patch is infinitely continuous and
// not periodic; a direction is closed when its first and last rows of poles
// coincide (Precision::Confusion()).
//
// Editing, in place: Increase(du, dv) raises the degrees keeping the shape
// (a lower degree or one above 25 raises Standard_ConstructionError);
// Segment(U1, U2, V1, V2) makes the patch the part between those
// parameters, run over [0, 1]^2 again (decreasing bounds reverse a
// direction, bounds outside [0, 1] extend it); the reversals turn the rows
// or columns (the parameter becomes 1 - U); ExchangeUV exchanges the
// directions.
#ifndef Geom_BezierSurface_HeaderFile
#define Geom_BezierSurface_HeaderFile

#include <Geom_BoundedSurface.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColgp_HArray2OfPnt.hxx>

DEFINE_STANDARD_HANDLE(Geom_BezierSurface, Geom_BoundedSurface)

class Geom_BezierSurface : public Geom_BoundedSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit Geom_BezierSurface(const TColgp_Array2OfPnt& thePoles);
  Standard_EXPORT Geom_BezierSurface(const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal& theWeights);

  static constexpr Standard_Integer MaxDegree() { return 25; }

  Standard_EXPORT void ExchangeUV();
  Standard_EXPORT void Increase(const Standard_Integer theUDegree, const Standard_Integer theVDegree);
  Standard_EXPORT void Segment(const Standard_Real U1, const Standard_Real U2, const Standard_Real V1,
                               const Standard_Real V2);

  // Standard_OutOfRange for indices outside the net; a weight not above the
  // smallest normal double raises Standard_ConstructionError.
  Standard_EXPORT void SetPole(const Standard_Integer theI, const Standard_Integer theJ, const gp_Pnt& theP);
  Standard_EXPORT void SetPole(const Standard_Integer theI, const Standard_Integer theJ, const gp_Pnt& theP,
                               const Standard_Real theW);
  Standard_EXPORT void SetWeight(const Standard_Integer theI, const Standard_Integer theJ, const Standard_Real theW);

  Standard_Integer NbUPoles() const { return myPoles->ColLength(); }
  Standard_Integer NbVPoles() const { return myPoles->RowLength(); }
  Standard_Integer UDegree() const { return NbUPoles() - 1; }
  Standard_Integer VDegree() const { return NbVPoles() - 1; }
  Standard_Boolean IsURational() const { return myURational; }
  Standard_Boolean IsVRational() const { return myVRational; }

  Standard_EXPORT const gp_Pnt& Pole(const Standard_Integer theI, const Standard_Integer theJ) const;
  Standard_EXPORT void          Poles(TColgp_Array2OfPnt& theP) const;
  const TColgp_Array2OfPnt&     Poles() const { return myPoles->Array2(); }
  // 1.0 for a non-rational patch.
  Standard_EXPORT Standard_Real Weight(const Standard_Integer theI, const Standard_Integer theJ) const;
  Standard_EXPORT void          Weights(TColStd_Array2OfReal& theW) const;
  // The weights, or null for a non-rational patch.
  const TColStd_Array2OfReal* Weights() const { return myWeights.IsNull() ? nullptr : &myWeights->Array2(); }

  // Parameter steps that move the point by at most theTolerance3D.
  Standard_EXPORT void Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance,
                                  Standard_Real& theVTolerance) const;

  Standard_EXPORT void          UReverse() override;
  Standard_EXPORT Standard_Real UReversedParameter(const Standard_Real U) const override;
  Standard_EXPORT void          VReverse() override;
  Standard_EXPORT Standard_Real VReversedParameter(const Standard_Real V) const override;

  Standard_EXPORT void Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1,
                              Standard_Real& V2) const override;
  Standard_EXPORT Standard_Boolean IsUClosed() const override;
  Standard_EXPORT Standard_Boolean IsVClosed() const override;
  Standard_EXPORT Standard_Boolean IsUPeriodic() const override;
  Standard_EXPORT Standard_Boolean IsVPeriodic() const override;

  Standard_EXPORT Handle(Geom_Curve) UIso(const Standard_Real U) const override;
  Standard_EXPORT Handle(Geom_Curve) VIso(const Standard_Real V) const override;

  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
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

  Standard_EXPORT void                  Transform(const gp_Trsf& theT) override;
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom_BezierSurface)

private:
  // Takes the net (the new arrays become the patch's), keeps the weights
  // only when rational, and rebuilds the flat knots.
  void setNet(const Handle(TColgp_HArray2OfPnt)& thePoles, const Handle(TColStd_HArray2OfReal)& theWeights);
  void increase(const Standard_Boolean theU, const Standard_Integer theDegree);
  void segment(const Standard_Boolean theU, const Standard_Real theP1, const Standard_Real theP2);

  Handle(TColgp_HArray2OfPnt)   myPoles;
  Handle(TColStd_HArray2OfReal) myWeights;
  Standard_Boolean              myURational = Standard_False, myVRational = Standard_False;
  // Degree + 1 zeros then Degree + 1 ones in each direction.
  Handle(TColStd_HArray1OfReal) myUFlat, myVFlat;
};

#endif
