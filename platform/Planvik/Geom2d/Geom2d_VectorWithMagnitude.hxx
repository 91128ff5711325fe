// A vector of the plane with its length.
#ifndef Geom2d_VectorWithMagnitude_HeaderFile
#define Geom2d_VectorWithMagnitude_HeaderFile

#include <Geom2d_Vector.hxx>

// Declared ahead of the class because its own members return this handle type.
DEFINE_STANDARD_HANDLE(Geom2d_VectorWithMagnitude, Geom2d_Vector)

class Geom2d_VectorWithMagnitude : public Geom2d_Vector
{
public:
  DEFINE_STANDARD_ALLOC

  explicit Geom2d_VectorWithMagnitude(const gp_Vec2d& theV) : Geom2d_Vector(theV) {}
  // No length is checked here: (0, 0) is accepted, and Normalize is what refuses it later.
  Geom2d_VectorWithMagnitude(const Standard_Real theX, const Standard_Real theY)
      : Geom2d_Vector(gp_Vec2d(theX, theY))
  {
  }
  // The vector from theP1 to theP2.
  Geom2d_VectorWithMagnitude(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) : Geom2d_Vector(gp_Vec2d(theP1, theP2)) {}

  void SetCoord(const Standard_Real theX, const Standard_Real theY) { myVec.SetCoord(theX, theY); }
  void SetVec2d(const gp_Vec2d& theV) { myVec = theV; }
  // Changing one coordinate alone changes both the direction and the length.
  void SetX(const Standard_Real theX) { myVec.SetX(theX); }
  void SetY(const Standard_Real theY) { myVec.SetY(theY); }

  // Computed from the coordinates at each call, so no setter has a stored length to refresh. For
  // (3, 4) this gives 5, and SquareMagnitude gives 25.
  Standard_Real Magnitude() const override { return myVec.Magnitude(); }
  Standard_Real SquareMagnitude() const override { return myVec.SquareMagnitude(); }

  // The operand is read through Vec2d() because C++ does not let a derived class reach the
  // protected myVec through a handle to the base class.
  void Add(const Handle(Geom2d_Vector)& theOther) { myVec.Add(theOther->Vec2d()); }
  void Subtract(const Handle(Geom2d_Vector)& theOther) { myVec.Subtract(theOther->Vec2d()); }
  // Unlike Divide, this takes any scalar: 0 gives the null vector and a negative one reverses the
  // direction.
  void Multiply(const Standard_Real theScalar) { myVec.Multiply(theScalar); }
  // A scalar of magnitude at most gp::Resolution() raises Standard_ConstructionError.
  Standard_EXPORT void Divide(const Standard_Real theScalar);
  // A null vector raises Standard_ConstructionError.
  Standard_EXPORT void Normalize();

  Standard_EXPORT Handle(Geom2d_VectorWithMagnitude) Added(const Handle(Geom2d_Vector)& theOther) const;
  Standard_EXPORT Handle(Geom2d_VectorWithMagnitude) Subtracted(const Handle(Geom2d_Vector)& theOther) const;
  Standard_EXPORT Handle(Geom2d_VectorWithMagnitude) Multiplied(const Standard_Real theScalar) const;
  // Raises for the same scalars as Divide, which it calls on the copy.
  Standard_EXPORT Handle(Geom2d_VectorWithMagnitude) Divided(const Standard_Real theScalar) const;
  Standard_EXPORT Handle(Geom2d_VectorWithMagnitude) Normalized() const;

  Standard_EXPORT void Transform(const gp_Trsf2d& theT) override;
  // The result has the general geometry type, so a caller that needs a vector must downcast it, as
  // Reversed does.
  Standard_EXPORT Handle(Geom2d_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom2d_VectorWithMagnitude)
};

#endif
