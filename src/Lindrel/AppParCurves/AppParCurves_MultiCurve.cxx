/*
 * Keeps the poles of a set of Bezier curves as one table, one row per pole, and evaluates a chosen
 * curve by pulling its column out of that table. Pole numbers are checked here, curve numbers here
 * or by the multi-point. Point and derivative calls share one path: withPoles checks the curve's
 * dimension, gathers its poles in a local array and passes them to a lambda that calls BSplCLib.
 * Poles must be set before curves can be counted or evaluated.
 */
#include <AppParCurves_MultiCurve.hxx>
#include <AppParCurves_MultiCurvePoles.hxx>

#include <BSplCLib.hxx>
#include <Standard_OutOfRange.hxx>

#include <ostream>

AppParCurves_MultiCurve::AppParCurves_MultiCurve(const Standard_Integer theNbPoles)
    : myPoles(new AppParCurves_HArray1OfMultiPoint(1, theNbPoles))
{
}

AppParCurves_MultiCurve::AppParCurves_MultiCurve(const AppParCurves_Array1OfMultiPoint& theTabMU)
    : myPoles(new AppParCurves_HArray1OfMultiPoint(1, theTabMU.Length()))
{
  // The source table may start at any index: bounds 0..3 are stored as 1..4, since 0 - 0 + 1 = 1
  // and 3 - 0 + 1 = 4.
  for (Standard_Integer i = theTabMU.Lower(); i <= theTabMU.Upper(); ++i)
    myPoles->SetValue(i - theTabMU.Lower() + 1, theTabMU(i));
}

AppParCurves_MultiCurve::~AppParCurves_MultiCurve() = default;

void AppParCurves_MultiCurve::SetNbPoles(const Standard_Integer theNbPoles)
{
  // Only this object's handle is replaced, so a copy made earlier keeps the old poles and no
  // longer shares with this one. The new multi-points are empty, so NbCurves() is 0 until pole 1
  // is set.
  myPoles = new AppParCurves_HArray1OfMultiPoint(1, theNbPoles);
}

void AppParCurves_MultiCurve::SetValue(const Standard_Integer theIndex, const AppParCurves_MultiPoint& theMPoint)
{
  // NbPoles() is 0 without an array, so this test also keeps a null handle from being used.
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise();
  myPoles->SetValue(theIndex, theMPoint);
}

const AppParCurves_MultiPoint& AppParCurves_MultiCurve::Value(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise();
  return myPoles->Value(theIndex);
}

Standard_Integer AppParCurves_MultiCurve::NbPoles() const
{
  return myPoles.IsNull() ? 0 : myPoles->Length();
}

Standard_Integer AppParCurves_MultiCurve::Degree() const
{
  return NbPoles() - 1;
}

Standard_Integer AppParCurves_MultiCurve::NbCurves() const
{
  if (myPoles.IsNull())
    return 0;
  // Multi-point 1 speaks for all poles, so the others must have the same layout; with two 3D
  // points and one 2D point the result is 3.
  const AppParCurves_MultiPoint& MP = myPoles->Value(1);
  return MP.NbPoints() + MP.NbPoints2d();
}

Standard_Integer AppParCurves_MultiCurve::Dimension(const Standard_Integer theCuIndex) const
{
  if (theCuIndex < 1 || theCuIndex > NbCurves())
    Standard_OutOfRange::Raise();
  return myPoles->Value(1).Dimension(theCuIndex);
}

void AppParCurves_MultiCurve::Curve(const Standard_Integer theCuIndex, TColgp_Array1OfPnt& theTabPnt) const
{
  if (theCuIndex < 1)
    Standard_OutOfRange::Raise();
  // Point checks the upper bound at each pole and raises for a 2D curve index.
  for (Standard_Integer i = 1; i <= NbPoles(); ++i)
    theTabPnt(i) = myPoles->Value(i).Point(theCuIndex);
}

void AppParCurves_MultiCurve::Curve(const Standard_Integer theCuIndex, TColgp_Array1OfPnt2d& theTabPnt2d) const
{
  if (theCuIndex < 1)
    Standard_OutOfRange::Raise();
  // The curve index is passed on as it is: with two 3D curves, index 3 reads the first 2D point of
  // each pole.
  for (Standard_Integer i = 1; i <= NbPoles(); ++i)
    theTabPnt2d(i) = myPoles->Value(i).Point2d(theCuIndex);
}

const gp_Pnt& AppParCurves_MultiCurve::Pole(const Standard_Integer theCuIndex, const Standard_Integer theNieme) const
{
  // Value checks the pole number, then Point the curve index. The reference leads into the stored
  // pole, so a later Transform of that curve shows through it.
  return Value(theNieme).Point(theCuIndex);
}

const gp_Pnt2d& AppParCurves_MultiCurve::Pole2d(const Standard_Integer theCuIndex,
                                                const Standard_Integer theNieme) const
{
  return Value(theNieme).Point2d(theCuIndex);
}

void AppParCurves_MultiCurve::Transform(const Standard_Integer theCuIndex, const Standard_Real x,
                                        const Standard_Real dx, const Standard_Real y, const Standard_Real dy,
                                        const Standard_Real z, const Standard_Real dz)
{
  // Dimension rejects a bad index, or a multi-curve without poles, before myPoles is used or the
  // first pole is changed.
  if (Dimension(theCuIndex) != 3)
    Standard_OutOfRange::Raise();
  for (Standard_Integer i = 1; i <= myPoles->Length(); ++i)
    myPoles->ChangeValue(i).Transform(theCuIndex, x, dx, y, dy, z, dz);
}

void AppParCurves_MultiCurve::Transform2d(const Standard_Integer theCuIndex, const Standard_Real x,
                                          const Standard_Real dx, const Standard_Real y, const Standard_Real dy)
{
  if (Dimension(theCuIndex) != 2)
    Standard_OutOfRange::Raise();
  for (Standard_Integer i = 1; i <= myPoles->Length(); ++i)
    myPoles->ChangeValue(i).Transform2d(theCuIndex, x, dx, y, dy);
}

void AppParCurves_MultiCurve::Value(const Standard_Integer theCuIndex, const Standard_Real theU,
                                    gp_Pnt2d& theP) const
{
  // The null weights make the evaluation non-rational; given no knots, BSplCLib treats the poles
  // as one Bezier arc on [0, 1].
  withPoles<gp_Pnt2d>(theCuIndex, [&](const TColgp_Array1OfPnt2d& P) { BSplCLib::D0(theU, P, nullptr, theP); });
}

void AppParCurves_MultiCurve::Value(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt& theP) const
{
  withPoles<gp_Pnt>(theCuIndex, [&](const TColgp_Array1OfPnt& P) { BSplCLib::D0(theU, P, nullptr, theP); });
}

void AppParCurves_MultiCurve::D1(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt2d& theP,
                                 gp_Vec2d& theV1) const
{
  withPoles<gp_Pnt2d>(theCuIndex,
                      [&](const TColgp_Array1OfPnt2d& P) { BSplCLib::D1(theU, P, nullptr, theP, theV1); });
}

void AppParCurves_MultiCurve::D1(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt& theP,
                                 gp_Vec& theV1) const
{
  withPoles<gp_Pnt>(theCuIndex, [&](const TColgp_Array1OfPnt& P) { BSplCLib::D1(theU, P, nullptr, theP, theV1); });
}

void AppParCurves_MultiCurve::D2(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt2d& theP,
                                 gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  withPoles<gp_Pnt2d>(theCuIndex, [&](const TColgp_Array1OfPnt2d& P) {
    BSplCLib::D2(theU, P, nullptr, theP, theV1, theV2);
  });
}

void AppParCurves_MultiCurve::D2(const Standard_Integer theCuIndex, const Standard_Real theU, gp_Pnt& theP,
                                 gp_Vec& theV1, gp_Vec& theV2) const
{
  withPoles<gp_Pnt>(theCuIndex,
                    [&](const TColgp_Array1OfPnt& P) { BSplCLib::D2(theU, P, nullptr, theP, theV1, theV2); });
}

void AppParCurves_MultiCurve::Dump(Standard_OStream& theO) const
{
  theO << "AppParCurves_MultiCurve dump:" << std::endl;
  // The degree comes from the pole count, so an empty multi-curve prints 0 curves of degree -1.
  theO << " It contains " << NbCurves() << " Bezier curves of degree " << NbPoles() - 1 << std::endl;
  theO << " The poles are: " << std::endl;
}
