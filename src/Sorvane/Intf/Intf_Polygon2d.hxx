// The 2D polyline that the polygon interference reads: segments numbered
// from 1, segment i + 1 beginning where segment i ends, a bounding box kept
// by the derived class and an over-estimate of how far the polyline may be
// from the curve it approximates.
#ifndef Intf_Polygon2d_HeaderFile
#define Intf_Polygon2d_HeaderFile

#include <Bnd_Box2d.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt2d.hxx>

class Intf_Polygon2d
{
public:
  DEFINE_STANDARD_ALLOC

  // Whether the polygon closes on itself; false here.
  Standard_EXPORT virtual Standard_Boolean Closed() const;

  Standard_EXPORT virtual ~Intf_Polygon2d();

  virtual Standard_Real DeflectionOverEstimation() const = 0;

  virtual Standard_Integer NbSegments() const = 0;

  // The two ends of segment theIndex, 1 <= theIndex <= NbSegments().
  virtual void Segment(const Standard_Integer theIndex, gp_Pnt2d& theBegin, gp_Pnt2d& theEnd) const = 0;

  const Bnd_Box2d& Bounding() const noexcept { return myBox; }

protected:
  // The box is void until the derived class fills it.
  Intf_Polygon2d() noexcept {}

  Bnd_Box2d myBox;
};

#endif
