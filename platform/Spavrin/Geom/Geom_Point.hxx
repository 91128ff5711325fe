// A point of space (abstract).
#ifndef Geom_Point_HeaderFile
#define Geom_Point_HeaderFile

#include <Geom_Geometry.hxx>

DEFINE_STANDARD_HANDLE(Geom_Point, Geom_Geometry)

class Geom_Point : public Geom_Geometry
{
public:
  DEFINE_STANDARD_ALLOC

  virtual void          Coord(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const = 0;
  // Distance() and SquareDistance() read both points through this, so it must agree with Coord(),
  // X(), Y() and Z().
  virtual gp_Pnt        Pnt() const = 0;
  virtual Standard_Real X() const = 0;
  virtual Standard_Real Y() const = 0;
  virtual Standard_Real Z() const = 0;

  Standard_EXPORT Standard_Real Distance(const Handle(Geom_Point)& theOther) const;
  // For points 3 apart in X and 4 in Y this gives 25, Distance() 5.
  Standard_EXPORT Standard_Real SquareDistance(const Handle(Geom_Point)& theOther) const;

  DEFINE_STANDARD_RTTI(Geom_Point)
};

#endif
