// Curves shared by the tests of the boundaries and of the fillings.
#ifndef GeomFill_TestKit_HeaderFile
#define GeomFill_TestKit_HeaderFile

#include <GeomAdaptor_HCurve.hxx>
#include <GeomFill_SimpleBound.hxx>
#include <Geom_BezierCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <initializer_list>

namespace GeomFill_TestKit
{
inline Handle(Geom_BezierCurve) bezier(std::initializer_list<gp_Pnt> thePoles)
{
  TColgp_Array1OfPnt aP(1, static_cast<int>(thePoles.size()));
  int                i = 1;
  for (const gp_Pnt& p : thePoles)
    aP(i++) = p;
  return new Geom_BezierCurve(aP);
}

//! A free side on the curve, with angular tolerance 1e-3.
inline Handle(GeomFill_SimpleBound) simple(const Handle(Geom_Curve)& theC, const double theTol3d)
{
  return new GeomFill_SimpleBound(new GeomAdaptor_HCurve(theC), theTol3d, 1e-3);
}
} // namespace GeomFill_TestKit

#endif
