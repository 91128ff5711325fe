// A similarity of the plane held by handle: the shared form of gp_Trsf2d.
// The default is the identity; every setter gives the same transformation
// as the gp_Trsf2d setter of the same name.
#ifndef Geom2d_Transformation_HeaderFile
#define Geom2d_Transformation_HeaderFile

#include <MMgt_TShared.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

// Wraps one gp_Trsf2d so that several owners can share it by handle. Setters, Invert, Multiply and
// PreMultiply change the object in place, which every holder of the handle sees; Inverted,
// Multiplied and Copy return new objects instead.
DEFINE_STANDARD_HANDLE(Geom2d_Transformation, MMgt_TShared)

class Geom2d_Transformation : public MMgt_TShared
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2d_Transformation() {}
  explicit Geom2d_Transformation(const gp_Trsf2d& theT) : myTrsf(theT) {}

  // A mirror in a point is a half-turn in the plane and keeps orientation; the mirror in an axis
  // below reverses it.
  void SetMirror(const gp_Pnt2d& theP) { myTrsf.SetMirror(theP); }
  void SetMirror(const gp_Ax2d& theA) { myTrsf.SetMirror(theA); }
  void SetRotation(const gp_Pnt2d& theP, const Standard_Real theAngle) { myTrsf.SetRotation(theP, theAngle); }
  void SetScale(const gp_Pnt2d& theP, const Standard_Real theS) { myTrsf.SetScale(theP, theS); }
  // A change of coordinates: it takes a point's coordinates in theFrom's frame to those in theTo's
  // frame.
  void SetTransformation(const gp_Ax2d& theFrom, const gp_Ax2d& theTo) { myTrsf.SetTransformation(theFrom, theTo); }
  void SetTransformation(const gp_Ax2d& theTo) { myTrsf.SetTransformation(theTo); }
  void SetTranslation(const gp_Vec2d& theV) { myTrsf.SetTranslation(theV); }
  void SetTranslation(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) { myTrsf.SetTranslation(theP1, theP2); }
  void SetTrsf2d(const gp_Trsf2d& theT) { myTrsf = theT; }

  Standard_Boolean IsNegative() const { return myTrsf.IsNegative(); }
  gp_TrsfForm      Form() const { return myTrsf.Form(); }
  Standard_Real    ScaleFactor() const { return myTrsf.ScaleFactor(); }
  // Refers to the member itself, so it follows later changes and must not outlive this object.
  const gp_Trsf2d& Trsf2d() const { return myTrsf; }
  // Rows run from 1 to 2 and columns from 1 to 3, the third column being the translation.
  Standard_Real    Value(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return myTrsf.Value(theRow, theCol);
  }

  void Invert() { myTrsf.Invert(); }
  Standard_EXPORT Handle(Geom2d_Transformation) Inverted() const;
  // This becomes this * theOther (theOther acts first).
  void Multiply(const Handle(Geom2d_Transformation)& theOther) { myTrsf.Multiply(theOther->myTrsf); }
  // A translation by (1, 0) multiplied by a 90 degree rotation about the origin takes (1, 0) to
  // (0, 1), then to (1, 1).
  Standard_EXPORT Handle(Geom2d_Transformation) Multiplied(const Handle(Geom2d_Transformation)& theOther) const;
  // This becomes theOther * this (theOther acts after).
  void PreMultiply(const Handle(Geom2d_Transformation)& theOther) { myTrsf.PreMultiply(theOther->myTrsf); }

  // Overwrites the coordinates passed in.
  void Transforms(Standard_Real& theX, Standard_Real& theY) const { myTrsf.Transforms(theX, theY); }

  Standard_EXPORT Handle(Geom2d_Transformation) Copy() const;

  DEFINE_STANDARD_RTTI(Geom2d_Transformation)

private:
  gp_Trsf2d myTrsf;
};

#endif
