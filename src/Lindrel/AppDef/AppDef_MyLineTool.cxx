#include <AppDef_MyLineTool.hxx>

namespace
{
// Entry Lower() + k - 1 of theTab receives theGet(k) for k = 1..theCount.
template <class Array, class Get>
void fill(Array& theTab, const Standard_Integer theCount, Get theGet)
{
  for (Standard_Integer k = 1; k <= theCount; ++k)
    theTab(theTab.Lower() + k - 1) = theGet(k);
}

void points3d(const AppDef_MultiPointConstraint& theMP, TColgp_Array1OfPnt& theTab)
{
  fill(theTab, theMP.NbPoints(), [&](const Standard_Integer k) { return theMP.Point(k); });
}

void points2d(const AppDef_MultiPointConstraint& theMP, TColgp_Array1OfPnt2d& theTab)
{
  const Standard_Integer n = theMP.NbPoints();
  fill(theTab, theMP.NbPoints2d(), [&](const Standard_Integer k) { return theMP.Point2d(n + k); });
}

void tangents3d(const AppDef_MultiPointConstraint& theMP, TColgp_Array1OfVec& theTab)
{
  fill(theTab, theMP.NbPoints(), [&](const Standard_Integer k) { return theMP.Tang(k); });
}

void tangents2d(const AppDef_MultiPointConstraint& theMP, TColgp_Array1OfVec2d& theTab)
{
  const Standard_Integer n = theMP.NbPoints();
  fill(theTab, theMP.NbPoints2d(), [&](const Standard_Integer k) { return theMP.Tang2d(n + k); });
}

void curvatures3d(const AppDef_MultiPointConstraint& theMP, TColgp_Array1OfVec& theTab)
{
  fill(theTab, theMP.NbPoints(), [&](const Standard_Integer k) { return theMP.Curv(k); });
}

void curvatures2d(const AppDef_MultiPointConstraint& theMP, TColgp_Array1OfVec2d& theTab)
{
  const Standard_Integer n = theMP.NbPoints();
  fill(theTab, theMP.NbPoints2d(), [&](const Standard_Integer k) { return theMP.Curv2d(n + k); });
}
} // namespace

void AppDef_MyLineTool::Value(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                              TColgp_Array1OfPnt& theTabPt)
{
  points3d(theML.Point(theMPointIndex), theTabPt);
}

void AppDef_MyLineTool::Value(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                              TColgp_Array1OfPnt2d& theTabPt2d)
{
  points2d(theML.Point(theMPointIndex), theTabPt2d);
}

void AppDef_MyLineTool::Value(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                              TColgp_Array1OfPnt& theTabPt, TColgp_Array1OfPnt2d& theTabPt2d)
{
  const AppDef_MultiPointConstraint& aMP = theML.Point(theMPointIndex);
  points3d(aMP, theTabPt);
  points2d(aMP, theTabPt2d);
}

Standard_Boolean AppDef_MyLineTool::Tangency(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                             TColgp_Array1OfVec& theTabV)
{
  const AppDef_MultiPointConstraint& aMP = theML.Point(theMPointIndex);
  if (!aMP.HasAllTangents())
    return Standard_False;
  tangents3d(aMP, theTabV);
  return Standard_True;
}

Standard_Boolean AppDef_MyLineTool::Tangency(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                             TColgp_Array1OfVec2d& theTabV2d)
{
  const AppDef_MultiPointConstraint& aMP = theML.Point(theMPointIndex);
  if (!aMP.HasAllTangents())
    return Standard_False;
  tangents2d(aMP, theTabV2d);
  return Standard_True;
}

Standard_Boolean AppDef_MyLineTool::Tangency(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                             TColgp_Array1OfVec& theTabV, TColgp_Array1OfVec2d& theTabV2d)
{
  const AppDef_MultiPointConstraint& aMP = theML.Point(theMPointIndex);
  if (!aMP.HasAllTangents())
    return Standard_False;
  tangents3d(aMP, theTabV);
  tangents2d(aMP, theTabV2d);
  return Standard_True;
}

Standard_Boolean AppDef_MyLineTool::Curvature(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                              TColgp_Array1OfVec& theTabV)
{
  const AppDef_MultiPointConstraint& aMP = theML.Point(theMPointIndex);
  if (!aMP.HasAllCurvatures())
    return Standard_False;
  curvatures3d(aMP, theTabV);
  return Standard_True;
}

Standard_Boolean AppDef_MyLineTool::Curvature(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                              TColgp_Array1OfVec2d& theTabV2d)
{
  const AppDef_MultiPointConstraint& aMP = theML.Point(theMPointIndex);
  if (!aMP.HasAllCurvatures())
    return Standard_False;
  curvatures2d(aMP, theTabV2d);
  return Standard_True;
}

Standard_Boolean AppDef_MyLineTool::Curvature(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                              TColgp_Array1OfVec& theTabV, TColgp_Array1OfVec2d& theTabV2d)
{
  const AppDef_MultiPointConstraint& aMP = theML.Point(theMPointIndex);
  if (!aMP.HasAllCurvatures())
    return Standard_False;
  curvatures3d(aMP, theTabV);
  curvatures2d(aMP, theTabV2d);
  return Standard_True;
}
