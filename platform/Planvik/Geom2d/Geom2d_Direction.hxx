// A unit vector of the plane.  The coordinates given are normalised; a
// null vector raises Standard_ConstructionError.  A transformation turns the
// direction and keeps its unit length (a negative scale reverses it).
#ifndef Geom2d_Direction_HeaderFile
#define Geom2d_Direction_HeaderFile

#include <Geom2d_Vector.hxx>
#include <gp_Dir2d.hxx>

DEFINE_STANDARD_HANDLE(Geom2d_Direction, Geom2d_Vector)

class Geom2d_Direction : public Geom2d_Vector
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2d_Direction(const Standard_Real theX, const Standard_Real theY);
  explicit Geom2d_Direction(const gp_Dir2d& theD) : Geom2d_Vector(gp_Vec2d(theD)) {}

  Standard_EXPORT void SetCoord(const Standard_Real theX, const Standard_Real theY);
  void SetDir2d(const gp_Dir2d& theD) { myVec = gp_Vec2d(theD); }
  void SetX(const Standard_Real theX) { SetCoord(theX, myVec.Y()); }
  void SetY(const Standard_Real theY) { SetCoord(myVec.X(), theY); }

  gp_Dir2d Dir2d() const { return gp_Dir2d(myVec.XY()); }

  Standard_Real Magnitude() const override { return 1.0; }
  Standard_Real SquareMagnitude() const override { return 1.0; }

  Standard_EXPORT void Transform(const gp_Trsf2d& theT) override;
  Standard_EXPORT Handle(Geom2d_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom2d_Direction)
};

#endif
