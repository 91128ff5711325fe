// Degenerate input through every front: each call either answers or
// raises a Standard_Failure; none crashes or runs away.
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomAPI_ExtremaCurveSurface.hxx>
#include <GeomAPI_IntCS.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>

#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include <gtest/gtest.h>

#include <functional>

// No answer is checked: the count or distance each call gives is dropped. A case fails the test
// only if something other than a Standard_Failure escapes, or if the process dies or never comes
// back.
TEST(GeomAPI_Degenerate, AnswersOrRaises)
{
  const Handle(Geom_Curve)   aLine  = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  const Handle(Geom_Surface) aPlane = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const double               anInf  = Precision::Infinite();
  // Four equal points, so each chord between neighbours is zero and chord lengths give no usable
  // parameters.
  Handle(TColgp_HArray1OfPnt) aSame = new TColgp_HArray1OfPnt(1, 4);
  aSame->Init(gp_Pnt(1, 1, 1));
  TColgp_Array2OfPnt aSameGrid(1, 3, 1, 3);
  aSameGrid.Init(gp_Pnt(1, 1, 1));

  struct Case
  {
    const char*           name;
    // The calls are stored, not run, while the table is built, so whatever they raise comes up
    // inside the try below. They hold the locals above by reference and must run before this scope
    // ends.
    std::function<void()> call;
  };
  const Case aCases[] = {
    {"projection on a null range", [&] { GeomAPI_ProjectPointOnCurve(gp_Pnt(0, 1, 0), aLine, 1.0, 1.0).NbPoints(); }},
    {"projection on a flat box",
     [&] { GeomAPI_ProjectPointOnSurf(gp_Pnt(0, 0, 1), aPlane, 0, 0, 0, 1, 0.0).NbPoints(); }},
    {"projection with a negative tolerance",
     [&] { GeomAPI_ProjectPointOnSurf(gp_Pnt(0, 0, 1), aPlane, -1.0).NbPoints(); }},
    {"projection on infinite bounds",
     [&] { GeomAPI_ProjectPointOnCurve(gp_Pnt(1e12, 1, 0), aLine, -anInf, anInf).NbPoints(); }},
    {"extrema on null ranges",
     [&] {
       // Each range is a single point of the line, (1, 0, 0) and (2, 0, 0).
       GeomAPI_ExtremaCurveCurve anExt(aLine, aLine, 1.0, 1.0, 2.0, 2.0);
       anExt.TotalLowerDistance();
     }},
    {"extrema of a curve with itself",
     [&] {
       // The same handle on both sides: every point is at distance 0 from itself, so no nearest
       // pair stands alone.
       GeomAPI_ExtremaCurveCurve anExt(aLine, aLine);
       anExt.TotalLowerDistance();
     }},
    {"curve in the surface", [&] { GeomAPI_ExtremaCurveSurface(aLine, aPlane).NbExtrema(); }},
    {"intersection of a curve lying in the surface", [&] { GeomAPI_IntCS(aLine, aPlane).NbPoints(); }},
    {"interpolation of coincident points",
     [&] {
       GeomAPI_Interpolate anInt(aSame, false, 0.0);
       anInt.Perform();
     }},
    {"periodic interpolation of coincident points",
     [&] {
       // Closing the curve adds one more zero chord, from the last point back to the first, and
       // the tolerance is negative as well.
       GeomAPI_Interpolate anInt(aSame, true, -1.0);
       anInt.Perform();
     }},
    {"fit of coincident points", [&] { GeomAPI_PointsToBSpline(aSame->Array1(), 3, 8, GeomAbs_C2, 0.0); }},
    {"smoothing of coincident points", [&] { GeomAPI_PointsToBSpline(aSame->Array1(), 0.4, 0.2, 0.4, 8); }},
    {"surface through coincident points", [&] { GeomAPI_PointsToBSplineSurface().Interpolate(aSameGrid); }},
  };
  for (const Case& aCase : aCases)
  {
    // Puts the name of the running case into any failure message, as the loop is shared by all
    // cases.
    SCOPED_TRACE(aCase.name);
    try
    {
      aCase.call();
    }
    catch (const Standard_Failure&)
    {
    }
  }
}
