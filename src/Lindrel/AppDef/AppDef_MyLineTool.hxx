// How the approximation engines read an AppDef_MultiLine: multi-points
// FirstPoint()..LastPoint() (always 1..NbMultiPoints()), NbP3d() 3D and
// NbP2d() 2D points each, read from multi-point 1.  Output arrays are filled
// from their lower bound.  The 2D overloads give the 2D points (tangents,
// curvatures) of a multi-point whatever its 3D points: entry k receives the
// data of its 2D point k, as the combined overloads do.  Tangency and
// Curvature answer false, writing nothing, unless every dimension that has
// points carries vectors of that kind.  A multi-point index outside the
// line raises Standard_OutOfRange before anything is written.
#ifndef AppDef_MyLineTool_HeaderFile
#define AppDef_MyLineTool_HeaderFile

#include <AppDef_MultiLine.hxx>
#include <Approx_Status.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>

class AppDef_MyLineTool
{
public:
  DEFINE_STANDARD_ALLOC

  static Standard_Integer FirstPoint(const AppDef_MultiLine&) noexcept { return 1; }
  static Standard_Integer LastPoint(const AppDef_MultiLine& theML) { return theML.NbMultiPoints(); }
  static Standard_Integer NbP3d(const AppDef_MultiLine& theML) { return theML.Point(1).NbPoints(); }
  static Standard_Integer NbP2d(const AppDef_MultiLine& theML) { return theML.Point(1).NbPoints2d(); }

  Standard_EXPORT static void Value(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                    TColgp_Array1OfPnt& theTabPt);
  Standard_EXPORT static void Value(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                    TColgp_Array1OfPnt2d& theTabPt2d);
  Standard_EXPORT static void Value(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                    TColgp_Array1OfPnt& theTabPt, TColgp_Array1OfPnt2d& theTabPt2d);

  Standard_EXPORT static Standard_Boolean Tangency(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                                   TColgp_Array1OfVec& theTabV);
  Standard_EXPORT static Standard_Boolean Tangency(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                                   TColgp_Array1OfVec2d& theTabV2d);
  Standard_EXPORT static Standard_Boolean Tangency(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                                   TColgp_Array1OfVec& theTabV, TColgp_Array1OfVec2d& theTabV2d);

  Standard_EXPORT static Standard_Boolean Curvature(const AppDef_MultiLine& theML,
                                                    const Standard_Integer theMPointIndex, TColgp_Array1OfVec& theTabV);
  Standard_EXPORT static Standard_Boolean Curvature(const AppDef_MultiLine& theML,
                                                    const Standard_Integer theMPointIndex,
                                                    TColgp_Array1OfVec2d& theTabV2d);
  Standard_EXPORT static Standard_Boolean Curvature(const AppDef_MultiLine& theML,
                                                    const Standard_Integer theMPointIndex, TColgp_Array1OfVec& theTabV,
                                                    TColgp_Array1OfVec2d& theTabV2d);

  // Every range is approximated with the points it has.
  static Approx_Status WhatStatus(const AppDef_MultiLine&, const Standard_Integer, const Standard_Integer) noexcept
  {
    return Approx_NoPointsAdded;
  }

  // Never needed (WhatStatus never asks for more points): the line itself.
  static const AppDef_MultiLine& MakeMLBetween(const AppDef_MultiLine& theML, const Standard_Integer,
                                               const Standard_Integer, const Standard_Integer) noexcept
  {
    return theML;
  }
};

#endif
