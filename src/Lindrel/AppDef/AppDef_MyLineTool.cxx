/*
 * Copies the points, tangents or curvatures of one multi-point of a line into arrays supplied by
 * the caller. The public overloads fetch the multi-point and pass it to small readers chosen by
 * the array type, 3D or 2D, which all write through one fill loop. The vector overloads first ask
 * the multi-point whether it has the whole kind and write only after a yes. No state is kept
 * between calls.
 */
#include <AppDef_MyLineTool.hxx>

namespace
{
// Entry Lower() + k - 1 of theTab receives theGet(k) for k = 1..theCount.
template <class Array, class Get>
void fill(Array& theTab, const Standard_Integer theCount, Get theGet)
{
  // The array must have room for theCount entries from its lower bound. With a lower bound of 0
  // and a count of 3, k = 1..3 writes entries 0, 1 and 2. Entries beyond the count keep their old
  // values, and a count of 0 writes nothing.
  for (Standard_Integer k = 1; k <= theCount; ++k)
    theTab(theTab.Lower() + k - 1) = theGet(k);
}

void readPoints(const AppDef_MultiPointConstraint& theMP, TColgp_Array1OfPnt& theTab)
{
  fill(theTab, theMP.NbPoints(), [&](const Standard_Integer k) { return theMP.Point(k); });
}

// The 2D points are numbered after the 3D ones, so their number has to be added to k. With three
// 3D and two 2D points, Point2d(4) and Point2d(5) go to the first two entries.
void readPoints(const AppDef_MultiPointConstraint& theMP, TColgp_Array1OfPnt2d& theTab)
{
  const Standard_Integer n = theMP.NbPoints();
  fill(theTab, theMP.NbPoints2d(), [&](const Standard_Integer k) { return theMP.Point2d(n + k); });
}

// Tang() raises when the array was never made, so tangency() tests HasAllTangents() before it
// comes here.
void readTangents(const AppDef_MultiPointConstraint& theMP, TColgp_Array1OfVec& theTab)
{
  fill(theTab, theMP.NbPoints(), [&](const Standard_Integer k) { return theMP.Tang(k); });
}

// Uses the same shift as the 2D points: Tang2d() takes the multi-point-wide index n + k and
// subtracts n again itself.
void readTangents(const AppDef_MultiPointConstraint& theMP, TColgp_Array1OfVec2d& theTab)
{
  const Standard_Integer n = theMP.NbPoints();
  fill(theTab, theMP.NbPoints2d(), [&](const Standard_Integer k) { return theMP.Tang2d(n + k); });
}

// Relies on the HasAllCurvatures() test in curvature(), as Curv() raises when there is no array.
void readCurvatures(const AppDef_MultiPointConstraint& theMP, TColgp_Array1OfVec& theTab)
{
  fill(theTab, theMP.NbPoints(), [&](const Standard_Integer k) { return theMP.Curv(k); });
}

void readCurvatures(const AppDef_MultiPointConstraint& theMP, TColgp_Array1OfVec2d& theTab)
{
  const Standard_Integer n = theMP.NbPoints();
  fill(theTab, theMP.NbPoints2d(), [&](const Standard_Integer k) { return theMP.Curv2d(n + k); });
}

// The tangents of the multi-point into every array given, when it carries
// them in every dimension.
template <class... Tabs>
Standard_Boolean tangency(const AppDef_MultiLine& theML, const Standard_Integer theIndex, Tabs&... theTabs)
{
  const AppDef_MultiPointConstraint& aMP = theML.Point(theIndex);
  // The test covers both dimensions even when only one array was passed. A multi-point with 3D and
  // 2D points but only 3D tangents therefore answers false to the 3D overload too. Testing before
  // the first write also keeps the caller's arrays untouched on a false answer.
  if (!aMP.HasAllTangents())
    return Standard_False;
  (readTangents(aMP, theTabs), ...);
  return Standard_True;
}

// Counterpart of tangency() for curvatures. The pack takes one or two arrays, and overload
// resolution picks the 3D or 2D reader for each, filling them in the order given.
template <class... Tabs>
Standard_Boolean curvature(const AppDef_MultiLine& theML, const Standard_Integer theIndex, Tabs&... theTabs)
{
  const AppDef_MultiPointConstraint& aMP = theML.Point(theIndex);
  if (!aMP.HasAllCurvatures())
    return Standard_False;
  (readCurvatures(aMP, theTabs), ...);
  return Standard_True;
}
} // namespace

void AppDef_MyLineTool::Value(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                              TColgp_Array1OfPnt& theTabPt)
{
  readPoints(theML.Point(theMPointIndex), theTabPt);
}

void AppDef_MyLineTool::Value(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                              TColgp_Array1OfPnt2d& theTabPt2d)
{
  readPoints(theML.Point(theMPointIndex), theTabPt2d);
}

void AppDef_MyLineTool::Value(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                              TColgp_Array1OfPnt& theTabPt, TColgp_Array1OfPnt2d& theTabPt2d)
{
  // The multi-point is fetched once and serves both arrays, the 3D points being written before the
  // 2D ones.
  const AppDef_MultiPointConstraint& aMP = theML.Point(theMPointIndex);
  readPoints(aMP, theTabPt);
  readPoints(aMP, theTabPt2d);
}

Standard_Boolean AppDef_MyLineTool::Tangency(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                             TColgp_Array1OfVec& theTabV)
{
  return tangency(theML, theMPointIndex, theTabV);
}

Standard_Boolean AppDef_MyLineTool::Tangency(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                             TColgp_Array1OfVec2d& theTabV2d)
{
  return tangency(theML, theMPointIndex, theTabV2d);
}

Standard_Boolean AppDef_MyLineTool::Tangency(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                             TColgp_Array1OfVec& theTabV, TColgp_Array1OfVec2d& theTabV2d)
{
  return tangency(theML, theMPointIndex, theTabV, theTabV2d);
}

Standard_Boolean AppDef_MyLineTool::Curvature(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                              TColgp_Array1OfVec& theTabV)
{
  return curvature(theML, theMPointIndex, theTabV);
}

Standard_Boolean AppDef_MyLineTool::Curvature(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                              TColgp_Array1OfVec2d& theTabV2d)
{
  return curvature(theML, theMPointIndex, theTabV2d);
}

Standard_Boolean AppDef_MyLineTool::Curvature(const AppDef_MultiLine& theML, const Standard_Integer theMPointIndex,
                                              TColgp_Array1OfVec& theTabV, TColgp_Array1OfVec2d& theTabV2d)
{
  return curvature(theML, theMPointIndex, theTabV, theTabV2d);
}
