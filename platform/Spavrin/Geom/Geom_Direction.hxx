// A unit vector of space.  Its coordinates always have magnitude 1: the
// constructors and setters normalise and raise Standard_ConstructionError
// for a null vector, and so do the cross products of parallel directions.
#ifndef Geom_Direction_HeaderFile
#define Geom_Direction_HeaderFile

#include <Geom_Vector.hxx>
#include <gp_Dir.hxx>

DEFINE_STANDARD_HANDLE(Geom_Direction, Geom_Vector)

class Geom_Direction : public Geom_Vector
{
public:
  DEFINE_STANDARD_ALLOC

  explicit Geom_Direction(const gp_Dir& theD) : Geom_Vector(gp_Vec(theD)) {}
  Standard_EXPORT Geom_Direction(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ);

  Standard_EXPORT void SetCoord(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ);
  void SetDir(const gp_Dir& theD) { myVec = gp_Vec(theD); }
  Standard_EXPORT void SetX(const Standard_Real theX);
  Standard_EXPORT void SetY(const Standard_Real theY);
  Standard_EXPORT void SetZ(const Standard_Real theZ);

  gp_Dir Dir() const { return gp_Dir(myVec.XYZ()); }

  Standard_EXPORT Standard_Real Magnitude() const override;
  Standard_EXPORT Standard_Real SquareMagnitude() const override;

  Standard_EXPORT void                Cross(const Handle(Geom_Vector)& theOther) override;
  Standard_EXPORT Handle(Geom_Vector) Crossed(const Handle(Geom_Vector)& theOther) const override;

  Standard_EXPORT void                  Transform(const gp_Trsf& theT) override;
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom_Direction)

private:
  // Stores theV normalised.
  void setUnit(const gp_Vec& theV);
};

#endif
