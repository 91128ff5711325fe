// A point of the plane, as a geometric object.
#ifndef Geom2d_Point_HeaderFile
#define Geom2d_Point_HeaderFile

#include <Geom2d_Geometry.hxx>

// Abstract base for points held by handle: derived classes supply the coordinates, and both
// distances go through the virtual Pnt2d(), so they work across different derived classes.
DEFINE_STANDARD_HANDLE(Geom2d_Point, Geom2d_Geometry)

class Geom2d_Point : public Geom2d_Geometry
{
public:
  DEFINE_STANDARD_ALLOC

  virtual void          Coord(Standard_Real& theX, Standard_Real& theY) const = 0;
  virtual gp_Pnt2d      Pnt2d() const = 0;
  virtual Standard_Real X() const = 0;
  virtual Standard_Real Y() const = 0;

  Standard_Real Distance(const Handle(Geom2d_Point)& theOther) const
  {
    return Pnt2d().Distance(theOther->Pnt2d());
  }
  // Avoids the square root: (0, 0) to (3, 4) gives 25.
  Standard_Real SquareDistance(const Handle(Geom2d_Point)& theOther) const
  {
    return Pnt2d().SquareDistance(theOther->Pnt2d());
  }

  DEFINE_STANDARD_RTTI(Geom2d_Point)
};

#endif
