// Simple analyses of shapes and values.
//
// AdjustToPeriod(value, vmin, vmax) gives the shift, a whole multiple of
// vmax - vmin, that brings value into the half-open period [vmin, vmax): a
// value at vmax is shifted down by one period.  An empty or reversed
// interval (vmax <= vmin) gives no shift.
//
// FindBounds(shape, V1, V2) gives the first and last vertex of an edge (in
// its orientation) or of a wire (its free ends; the same vertex twice for a
// closed wire); both null for other shapes.
//
// ClosedPeriods(surface, uPeriod, vPeriod) gives the period of each
// closed direction of the surface: its period where it is periodic, the
// width of its bounds where it is closed over finite bounds, 0 otherwise.
// A parameter curve of a face may be moved by whole such periods.
//
// NearlyClosedSpans(surface, tol, uSpan, vSpan) gives the width of the
// bounds of each direction that is neither periodic nor closed by the exact
// test but whose two sides coincide within the larger of tol and a
// millionth of the diagonal of the box of the four sides' points (sampled
// at 9 points each), 0 otherwise: a curve along one side lies as well on
// the other.  theCollapsed, when given, receives the sides (bit 0: u = u1,
// 1: u = u2, 2: v = v1, 3: v = v2, in any direction, periodic or not) whose
// sampled points lie within that tolerance of each other but not within
// the confusion (a side collapsed to a point within the tolerance only),
// and theWithin that tolerance.
//
// WholePeriods(d, uPeriod, vPeriod) gives the whole multiple of the periods
// nearest to the parameter-space step d (no part in a direction of period
// 0): d less it is the step's shortest form on the closed surface.
#ifndef ShapeAnalysis_HeaderFile
#define ShapeAnalysis_HeaderFile

#include <Geom_Surface.hxx>
#include <gp_Vec2d.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>

class ShapeAnalysis
{
public:
  Standard_EXPORT static Standard_Real AdjustToPeriod(const Standard_Real theValue, const Standard_Real theVMin,
                                                      const Standard_Real theVMax);
  Standard_EXPORT static void FindBounds(const TopoDS_Shape& theShape, TopoDS_Vertex& theV1, TopoDS_Vertex& theV2);
  Standard_EXPORT static void ClosedPeriods(const Geom_Surface& theSurface, Standard_Real& theUPeriod,
                                            Standard_Real& theVPeriod);
  Standard_EXPORT static void NearlyClosedSpans(const Geom_Surface& theSurface, const Standard_Real theTol,
                                                Standard_Real& theUSpan, Standard_Real& theVSpan,
                                                Standard_Integer* theCollapsed = nullptr,
                                                Standard_Real*    theWithin    = nullptr);
  Standard_EXPORT static gp_Vec2d WholePeriods(const gp_Vec2d& theStep, const Standard_Real theUPeriod,
                                               const Standard_Real theVPeriod);
};

#endif
