// A transformation of space shared by handle: a gp_Trsf with the same
// setters and results (the identity when default constructed).
#ifndef Geom_Transformation_HeaderFile
#define Geom_Transformation_HeaderFile

#include <MMgt_TShared.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

DEFINE_STANDARD_HANDLE(Geom_Transformation, MMgt_TShared)

class Geom_Transformation : public MMgt_TShared
{
public:
  DEFINE_STANDARD_ALLOC

  Geom_Transformation() {}
  // The gp_Trsf is held by value, so later changes to theT do not reach this object.
  explicit Geom_Transformation(const gp_Trsf& theT) : myTrsf(theT) {}

  // Like the setters below, this replaces the whole transformation instead of combining with the
  // current one; Multiply and PreMultiply combine.
  void SetMirror(const gp_Pnt& theP) { myTrsf.SetMirror(theP); }
  void SetMirror(const gp_Ax1& theA1) { myTrsf.SetMirror(theA1); }
  // Reflects in the plane of the X and Y directions of theA2, whereas the gp_Ax1 form is a half
  // turn about the axis.
  void SetMirror(const gp_Ax2& theA2) { myTrsf.SetMirror(theA2); }
  void SetRotation(const gp_Ax1& theA1, const Standard_Real theAngle) { myTrsf.SetRotation(theA1, theAngle); }
  void SetScale(const gp_Pnt& theP, const Standard_Real theS) { myTrsf.SetScale(theP, theS); }
  // Takes the coordinates of a point in theFrom to its coordinates in theTo. It does not move an
  // object from one frame to the other.
  void SetTransformation(const gp_Ax3& theFrom, const gp_Ax3& theTo) { myTrsf.SetTransformation(theFrom, theTo); }
  void SetTransformation(const gp_Ax3& theTo) { myTrsf.SetTransformation(theTo); }
  void SetTranslation(const gp_Vec& theV) { myTrsf.SetTranslation(theV); }
  void SetTranslation(const gp_Pnt& theP1, const gp_Pnt& theP2) { myTrsf.SetTranslation(theP1, theP2); }
  void SetTrsf(const gp_Trsf& theT) { myTrsf = theT; }

  Standard_Boolean IsNegative() const { return myTrsf.IsNegative(); }
  gp_TrsfForm      Form() const { return myTrsf.Form(); }
  Standard_Real    ScaleFactor() const { return myTrsf.ScaleFactor(); }
  // The reference shows later changes made by the setters and is valid only as long as this object
  // lives.
  const gp_Trsf&   Trsf() const { return myTrsf; }
  // Coefficient (row 1..3, column 1..4) of the matrix, scale included.
  Standard_Real Value(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    // After a translation by (1, 2, 3), Value(1, 4) is 1 and Value(2, 4) is 2: column 4 is the
    // translation part.
    return myTrsf.Value(theRow, theCol);
  }

  // Acts on the shared object, so each holder of the handle sees the change; Inverted gives a
  // separate object instead.
  void Invert() { myTrsf.Invert(); }
  Standard_EXPORT Handle(Geom_Transformation) Inverted() const;
  // this := this * theOther (theOther acting first), and the same on a copy.
  void Multiply(const Handle(Geom_Transformation)& theOther) { myTrsf.Multiply(theOther->Trsf()); }
  Standard_EXPORT Handle(Geom_Transformation) Multiplied(const Handle(Geom_Transformation)& theOther) const;
  // this := theOther * this (theOther acting after).
  void PreMultiply(const Handle(Geom_Transformation)& theOther) { myTrsf.PreMultiply(theOther->Trsf()); }

  // The arguments are both input and output and are treated as a point, so the translation
  // applies: moving by (1, 2, 3) takes (0, 0, 0) to (1, 2, 3).
  void Transforms(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const
  {
    myTrsf.Transforms(theX, theY, theZ);
  }

  Standard_EXPORT Handle(Geom_Transformation) Copy() const;

  DEFINE_STANDARD_RTTI(Geom_Transformation)

private:
  gp_Trsf myTrsf;
};

#endif
