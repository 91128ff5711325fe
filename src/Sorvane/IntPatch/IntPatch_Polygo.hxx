// The base of the 2D polygons that vertex placement intersects in the
// parameter plane of a surface: points numbered from 1, segment i joining
// points i and i + 1, and an over-estimate of the distance between the
// polygon and the curve or line it stands for (its deflection).
#ifndef IntPatch_Polygo_HeaderFile
#define IntPatch_Polygo_HeaderFile

#include <Intf_Polygon2d.hxx>

class IntPatch_Polygo : public Intf_Polygon2d
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Real    DeflectionOverEstimation() const override { return myError; }
  Standard_Integer NbSegments() const override { return NbPoints() - 1; }
  void             Segment(const Standard_Integer theIndex, gp_Pnt2d& theBegin, gp_Pnt2d& theEnd) const override
  {
    theBegin = Point(theIndex);
    theEnd   = Point(theIndex + 1);
  }

  virtual Standard_Integer NbPoints() const                           = 0;
  virtual gp_Pnt2d         Point(const Standard_Integer theIndex) const = 0;

  // Writes the box, the deflection and the points to the standard output
  // under a number counted over every dump of the process.
  Standard_EXPORT void Dump() const;

protected:
  explicit IntPatch_Polygo(const Standard_Real theError = 0.0) noexcept : myError(theError) {}

  Standard_Real myError;
};

#endif
