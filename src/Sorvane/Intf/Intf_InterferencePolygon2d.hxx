// The interference of two 2D polygons, or of one polygon with itself.
//
// Segments are compared pair by pair within a tolerance made of the
// polygons' deflections (boxes prune the pairs first).  Crossings become
// section points (first object the first polygon, second object the second,
// with the segment or point numbers; in self-interference the lower segment
// number first); stretches where two segments run within tolerance of each
// other become tangent zones.  A final clean-up replaces the zones that are
// only a crossing or a small corner by one of their points and drops the
// section points a remaining zone covers.  The incidence of each point is
// the sine of the angle between the two segments.
#ifndef Intf_InterferencePolygon2d_HeaderFile
#define Intf_InterferencePolygon2d_HeaderFile

#include <Intf_Interference.hxx>
#include <Intf_Polygon2d.hxx>

class Intf_InterferencePolygon2d : public Intf_Interference
{
public:
  DEFINE_STANDARD_ALLOC

  // An empty result.
  Standard_EXPORT Intf_InterferencePolygon2d();

  // The interference of theObj with theTool.
  Standard_EXPORT Intf_InterferencePolygon2d(const Intf_Polygon2d& theObj, const Intf_Polygon2d& theTool);

  // The self-interference of theObj.
  Standard_EXPORT explicit Intf_InterferencePolygon2d(const Intf_Polygon2d& theObj);

  Standard_EXPORT void Perform(const Intf_Polygon2d& theObj, const Intf_Polygon2d& theTool);
  Standard_EXPORT void Perform(const Intf_Polygon2d& theObj);

  // X and Y of section point theIndex (Standard_OutOfRange outside
  // 1 .. NbSectionPoints).
  Standard_EXPORT gp_Pnt2d Pnt2dValue(const Standard_Integer theIndex) const;

private:
  void Interference(const Intf_Polygon2d& theObj, const Intf_Polygon2d& theTool);
  void Interference(const Intf_Polygon2d& theObj);
  void Intersect(const Standard_Integer theIObj, const Standard_Integer theITool, const gp_Pnt2d& theBegO,
                 const gp_Pnt2d& theEndO, const gp_Pnt2d& theBegT, const gp_Pnt2d& theEndT);
  void Clean();

  Standard_Boolean oClos;
  Standard_Boolean tClos;
  Standard_Integer nbso;
};

#endif
