// A point of the plane given by its coordinates.
#ifndef Geom2d_CartesianPoint_HeaderFile
#define Geom2d_CartesianPoint_HeaderFile

#include <Geom2d_Point.hxx>

DEFINE_STANDARD_HANDLE(Geom2d_CartesianPoint, Geom2d_Point)

class Geom2d_CartesianPoint : public Geom2d_Point
{
public:
  DEFINE_STANDARD_ALLOC

  explicit Geom2d_CartesianPoint(const gp_Pnt2d& theP) : myPnt(theP) {}
  Geom2d_CartesianPoint(const Standard_Real theX, const Standard_Real theY) : myPnt(theX, theY) {}

  // The setters change the point in place, so every handle to this object sees the new position;
  // take a Copy() first to keep the old one.
  void SetCoord(const Standard_Real theX, const Standard_Real theY) { myPnt.SetCoord(theX, theY); }
  void SetPnt2d(const gp_Pnt2d& theP) { myPnt = theP; }
  void SetX(const Standard_Real theX) { myPnt.SetX(theX); }
  void SetY(const Standard_Real theY) { myPnt.SetY(theY); }

  void Coord(Standard_Real& theX, Standard_Real& theY) const override { myPnt.Coord(theX, theY); }
  // Returned by value, so changing the result does not move this point.
  gp_Pnt2d      Pnt2d() const override { return myPnt; }
  Standard_Real X() const override { return myPnt.X(); }
  Standard_Real Y() const override { return myPnt.Y(); }

  Standard_EXPORT void Transform(const gp_Trsf2d& theT) override;
  Standard_EXPORT Handle(Geom2d_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom2d_CartesianPoint)

private:
  // The only state of the class: setters and Transform write it and the accessors read it, so they
  // agree with one another.
  gp_Pnt2d myPnt;
};

#endif
