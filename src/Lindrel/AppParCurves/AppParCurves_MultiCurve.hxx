// A Bezier multi-curve: several 3D and 2D curves of one degree sharing the
// parameter range [0, 1], held as one array of multi-points, pole k of every
// curve being multi-point k.
//
// Curves are numbered like the points of a multi-point (3D first); the
// counts are read from multi-point 1.  A copy shares the pole array with its
// source, so SetValue or Transform on either is seen by both.  Indices
// outside their range raise Standard_OutOfRange with an empty message.
// Without poles, NbPoles() and NbCurves() are 0 and Degree() -1; every curve
// index is then out of range.
#ifndef AppParCurves_MultiCurve_HeaderFile
#define AppParCurves_MultiCurve_HeaderFile

#include <AppParCurves_HArray1OfMultiPoint.hxx>
#include <Standard_OStream.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

class AppParCurves_MultiCurve
{
public:
  DEFINE_STANDARD_ALLOC

  // No pole array.
  AppParCurves_MultiCurve() noexcept {}

  // theNbPoles multi-points without points; Standard_RangeError
  // ("TCollection_Array1::Create") below 1.
  Standard_EXPORT explicit AppParCurves_MultiCurve(const Standard_Integer theNbPoles);

  // Copies of the multi-points in order, renumbered from 1 (sharing their
  // point arrays with theTabMU's).
  Standard_EXPORT explicit AppParCurves_MultiCurve(const AppParCurves_Array1OfMultiPoint& theTabMU);

  AppParCurves_MultiCurve(const AppParCurves_MultiCurve&)            = default;
  AppParCurves_MultiCurve& operator=(const AppParCurves_MultiCurve&) = default;
  Standard_EXPORT virtual ~AppParCurves_MultiCurve();

  // A new pole array of theNbPoles placeholders; the old poles are released.
  Standard_EXPORT void SetNbPoles(const Standard_Integer theNbPoles);

  Standard_EXPORT void                           SetValue(const Standard_Integer theIndex,
                                                          const AppParCurves_MultiPoint& theMPoint);
  Standard_EXPORT const AppParCurves_MultiPoint& Value(const Standard_Integer theIndex) const;

  Standard_EXPORT virtual Standard_Integer NbPoles() const;
  Standard_EXPORT virtual Standard_Integer Degree() const;

  // The number of curves: 0 without poles.
  Standard_EXPORT Standard_Integer NbCurves() const;
  Standard_EXPORT Standard_Integer Dimension(const Standard_Integer theCuIndex) const;

  // The poles of curve theCuIndex into theTabPnt(1..NbPoles()).
  Standard_EXPORT void Curve(const Standard_Integer theCuIndex, TColgp_Array1OfPnt& theTabPnt) const;
  Standard_EXPORT void Curve(const Standard_Integer theCuIndex, TColgp_Array1OfPnt2d& theTabPnt2d) const;

  Standard_EXPORT const gp_Pnt&   Pole(const Standard_Integer theCuIndex, const Standard_Integer theNieme) const;
  Standard_EXPORT const gp_Pnt2d& Pole2d(const Standard_Integer theCuIndex, const Standard_Integer theNieme) const;

  Standard_EXPORT void Transform(const Standard_Integer theCuIndex, const Standard_Real x, const Standard_Real dx,
                                 const Standard_Real y, const Standard_Real dy, const Standard_Real z,
                                 const Standard_Real dz);
  Standard_EXPORT void Transform2d(const Standard_Integer theCuIndex, const Standard_Real x, const Standard_Real dx,
                                   const Standard_Real y, const Standard_Real dy);

  // Point and derivatives of curve theCuIndex at theU; the 3D forms raise
  // unless the curve is 3D, the 2D forms unless it is 2D.
  Standard_EXPORT virtual void Value(const Standard_Integer theCuIndex, const Standard_Real theU,
                                     gp_Pnt2d& theP) const;
  Standard_EXPORT virtual void Value(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt& theP) const;
  Standard_EXPORT virtual void D1(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt2d& theP,
                                  gp_Vec2d& theV1) const;
  Standard_EXPORT virtual void D1(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt& theP,
                                  gp_Vec& theV1) const;
  Standard_EXPORT virtual void D2(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt2d& theP,
                                  gp_Vec2d& theV1, gp_Vec2d& theV2) const;
  Standard_EXPORT virtual void D2(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt& theP,
                                  gp_Vec& theV1, gp_Vec& theV2) const;

  Standard_EXPORT virtual void Dump(Standard_OStream& theO) const;

protected:
  // Runs theEval on the poles of curve theCuIndex gathered in an array
  // 1..NbPoles(), on the stack for the usual pole counts; raises unless the
  // curve has the dimension of Pnt.
  template <class Pnt, class Eval>
  void withPoles(const Standard_Integer theCuIndex, const Eval& theEval) const;

  Handle(AppParCurves_HArray1OfMultiPoint) myPoles;
};

#endif
