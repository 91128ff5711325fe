// A vector of the plane, as a geometric object: the common part of the
// vector with magnitude and of the unit direction.
#ifndef Geom2d_Vector_HeaderFile
#define Geom2d_Vector_HeaderFile

#include <Geom2d_Geometry.hxx>

DEFINE_STANDARD_HANDLE(Geom2d_Vector, Geom2d_Geometry)

class Geom2d_Vector : public Geom2d_Geometry
{
public:
  DEFINE_STANDARD_ALLOC

  void Reverse() { myVec.Reverse(); }
  Standard_EXPORT Handle(Geom2d_Vector) Reversed() const;

  // Angle from this vector to theOther, in (-pi, pi]; a null vector raises
  // gp_VectorWithNullMagnitude.
  Standard_Real Angle(const Handle(Geom2d_Vector)& theOther) const { return myVec.Angle(theOther->myVec); }

  void          Coord(Standard_Real& theX, Standard_Real& theY) const { myVec.Coord(theX, theY); }
  Standard_Real X() const { return myVec.X(); }
  Standard_Real Y() const { return myVec.Y(); }
  const gp_Vec2d& Vec2d() const { return myVec; }

  virtual Standard_Real Magnitude() const = 0;
  virtual Standard_Real SquareMagnitude() const = 0;

  // The cross product this ^ theOther (a real in the plane).
  Standard_Real Crossed(const Handle(Geom2d_Vector)& theOther) const { return myVec.Crossed(theOther->myVec); }
  Standard_Real Dot(const Handle(Geom2d_Vector)& theOther) const { return myVec.Dot(theOther->myVec); }

  DEFINE_STANDARD_RTTI(Geom2d_Vector)

protected:
  Geom2d_Vector() {}
  explicit Geom2d_Vector(const gp_Vec2d& theV) : myVec(theV) {}

  gp_Vec2d myVec;
};

#endif
