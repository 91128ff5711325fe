// A vector of space (abstract): a vector with its magnitude or a unit
// direction.  Both hold their coordinates as a gp_Vec.
#ifndef Geom_Vector_HeaderFile
#define Geom_Vector_HeaderFile

#include <Geom_Geometry.hxx>

DEFINE_STANDARD_HANDLE(Geom_Vector, Geom_Geometry)

class Geom_Vector : public Geom_Geometry
{
public:
  DEFINE_STANDARD_ALLOC

  // Reverses this vector in place; a direction stays a unit vector.
  void Reverse() { myVec.Reverse(); }
  Standard_EXPORT Handle(Geom_Vector) Reversed() const;

  void Coord(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const
  {
    myVec.Coord(theX, theY, theZ);
  }
  Standard_Real X() const { return myVec.X(); }
  Standard_Real Y() const { return myVec.Y(); }
  Standard_Real Z() const { return myVec.Z(); }
  const gp_Vec& Vec() const { return myVec; }

  virtual Standard_Real Magnitude() const = 0;
  virtual Standard_Real SquareMagnitude() const = 0;

  // This vector := this ^ theOther, and the same on a copy.
  virtual void                Cross(const Handle(Geom_Vector)& theOther) = 0;
  virtual Handle(Geom_Vector) Crossed(const Handle(Geom_Vector)& theOther) const = 0;

  Standard_EXPORT Standard_Real Dot(const Handle(Geom_Vector)& theOther) const;

  DEFINE_STANDARD_RTTI(Geom_Vector)

protected:
  Geom_Vector() {}
  explicit Geom_Vector(const gp_Vec& theV) : myVec(theV) {}

  gp_Vec myVec;
};

#endif
