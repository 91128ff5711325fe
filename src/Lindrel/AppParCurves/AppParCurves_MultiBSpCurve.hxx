// A B-spline multi-curve: a multi-curve whose poles are those of
// non-rational, non-periodic B-spline curves sharing one knot vector (in
// distinct-knot form: knots with their multiplicities) and one degree.
//
// The degree is (sum of the multiplicities) - NbPoles() - 1, computed when
// multiplicities are given.  Copies share the pole, knot and multiplicity
// arrays with their source.
#ifndef AppParCurves_MultiBSpCurve_HeaderFile
#define AppParCurves_MultiBSpCurve_HeaderFile

#include <AppParCurves_MultiCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>

class AppParCurves_MultiBSpCurve : public AppParCurves_MultiCurve
{
public:
  DEFINE_STANDARD_ALLOC

  // No poles, no knots.
  AppParCurves_MultiBSpCurve() noexcept : myDegree(0) {}

  // theNbPoles multi-points without points, no knots.
  Standard_EXPORT explicit AppParCurves_MultiBSpCurve(const Standard_Integer theNbPoles);

  Standard_EXPORT AppParCurves_MultiBSpCurve(const AppParCurves_Array1OfMultiPoint& theTabMU,
                                             const TColStd_Array1OfReal&            theKnots,
                                             const TColStd_Array1OfInteger&         theMults);

  // The poles of theSC (shared), copies of the knots and multiplicities.
  Standard_EXPORT AppParCurves_MultiBSpCurve(const AppParCurves_MultiCurve& theSC,
                                             const TColStd_Array1OfReal&    theKnots,
                                             const TColStd_Array1OfInteger& theMults);

  Standard_EXPORT void SetKnots(const TColStd_Array1OfReal& theKnots);
  Standard_EXPORT void SetMultiplicities(const TColStd_Array1OfInteger& theMults);

  // Standard_NoSuchObject until they are set.
  Standard_EXPORT const TColStd_Array1OfReal&    Knots() const;
  Standard_EXPORT const TColStd_Array1OfInteger& Multiplicities() const;

  Standard_EXPORT Standard_Integer Degree() const override;

  using AppParCurves_MultiCurve::Value;
  Standard_EXPORT void Value(const Standard_Integer theCuIndex, const Standard_Real theU,
                             gp_Pnt2d& theP) const override;
  Standard_EXPORT void Value(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt& theP) const override;
  Standard_EXPORT void D1(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt2d& theP,
                          gp_Vec2d& theV1) const override;
  Standard_EXPORT void D1(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt& theP,
                          gp_Vec& theV1) const override;
  Standard_EXPORT void D2(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt2d& theP,
                          gp_Vec2d& theV1, gp_Vec2d& theV2) const override;
  Standard_EXPORT void D2(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1,
                          gp_Vec& theV2) const override;

  Standard_EXPORT void Dump(Standard_OStream& theO) const override;

private:
  void computeDegree();

  Handle(TColStd_HArray1OfReal)    myKnots;
  Handle(TColStd_HArray1OfInteger) myMults;
  Standard_Integer                 myDegree;
};

#endif
