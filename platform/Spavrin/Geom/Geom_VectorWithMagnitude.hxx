// A vector of space with its magnitude.
#ifndef Geom_VectorWithMagnitude_HeaderFile
#define Geom_VectorWithMagnitude_HeaderFile

#include <Geom_Vector.hxx>

// Wraps the gp_Vec kept by the base class as a handle-managed vector of space whose length is
// free, zero included. Constructors and setters store the components as given, without normalising
// them. The arithmetic comes in pairs: a void method that changes this object, so that other
// holders of the same handle see the new value, and a const one that returns its result by handle.
DEFINE_STANDARD_HANDLE(Geom_VectorWithMagnitude, Geom_Vector)

class Geom_VectorWithMagnitude : public Geom_Vector
{
public:
  DEFINE_STANDARD_ALLOC

  explicit Geom_VectorWithMagnitude(const gp_Vec& theV) : Geom_Vector(theV) {}
  Geom_VectorWithMagnitude(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
      : Geom_Vector(gp_Vec(theX, theY, theZ))
  {
  }
  // The vector from theP1 to theP2.
  Geom_VectorWithMagnitude(const gp_Pnt& theP1, const gp_Pnt& theP2) : Geom_Vector(gp_Vec(theP1, theP2)) {}

  // Nothing is checked here: a zero vector is accepted, and the null case matters later, when
  // Normalize is called.
  void SetCoord(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
  {
    myVec.SetCoord(theX, theY, theZ);
  }
  void SetVec(const gp_Vec& theV) { myVec = theV; }
  void SetX(const Standard_Real theX) { myVec.SetX(theX); }
  void SetY(const Standard_Real theY) { myVec.SetY(theY); }
  void SetZ(const Standard_Real theZ) { myVec.SetZ(theZ); }

  Standard_EXPORT Standard_Real Magnitude() const override;
  Standard_EXPORT Standard_Real SquareMagnitude() const override;

  Standard_EXPORT void Add(const Handle(Geom_Vector)& theOther);
  Standard_EXPORT Handle(Geom_VectorWithMagnitude) Added(const Handle(Geom_Vector)& theOther) const;
  Standard_EXPORT void Subtract(const Handle(Geom_Vector)& theOther);
  Standard_EXPORT Handle(Geom_VectorWithMagnitude) Subtracted(const Handle(Geom_Vector)& theOther) const;
  Standard_EXPORT void Multiply(const Standard_Real theScalar);
  Standard_EXPORT Handle(Geom_VectorWithMagnitude) Multiplied(const Standard_Real theScalar) const;
  // Standard_ConstructionError for a null vector.
  Standard_EXPORT void Normalize();
  Standard_EXPORT Handle(Geom_VectorWithMagnitude) Normalized() const;

  Standard_EXPORT void                Cross(const Handle(Geom_Vector)& theOther) override;
  // The result is typed as the base class, so a caller that needs Added or Normalized on it must
  // downcast first.
  Standard_EXPORT Handle(Geom_Vector) Crossed(const Handle(Geom_Vector)& theOther) const override;

  Standard_EXPORT void                  Transform(const gp_Trsf& theT) override;
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom_VectorWithMagnitude)
};

#endif
