/*
 * Turns each named movement into a gp_Trsf2d and hands it to the virtual Transform, so the
 * subclass alone decides how its data change. The copying forms call the virtual Copy, apply the
 * in-place form to the result and return it, which leaves the original untouched and keeps the
 * concrete type behind the base handle.
 */
#include <Geom2d_Geometry.hxx>

IMPLEMENT_STANDARD_RTTI(Geom2d_Geometry, MMgt_TShared)

void Geom2d_Geometry::Mirror(const gp_Pnt2d& theP)
{
  gp_Trsf2d aT;
  aT.SetMirror(theP);
  Transform(aT);
}

void Geom2d_Geometry::Mirror(const gp_Ax2d& theA)
{
  gp_Trsf2d aT;
  aT.SetMirror(theA);
  Transform(aT);
}

void Geom2d_Geometry::Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle)
{
  gp_Trsf2d aT;
  aT.SetRotation(theP, theAngle);
  Transform(aT);
}

void Geom2d_Geometry::Scale(const gp_Pnt2d& theP, const Standard_Real theS)
{
  gp_Trsf2d aT;
  // A negative theS also turns the object half a turn about theP; -1 alone is the same map as
  // Mirror(theP).
  aT.SetScale(theP, theS);
  Transform(aT);
}

void Geom2d_Geometry::Translate(const gp_Vec2d& theV)
{
  gp_Trsf2d aT;
  aT.SetTranslation(theV);
  Transform(aT);
}

void Geom2d_Geometry::Translate(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
  gp_Trsf2d aT;
  // Only the difference of the points counts: (1, 1) to (4, 5) moves the object by (3, 4).
  aT.SetTranslation(theP1, theP2);
  Transform(aT);
}

Handle(Geom2d_Geometry) Geom2d_Geometry::Mirrored(const gp_Pnt2d& theP) const
{
  // The result has the static type Geom2d_Geometry, so callers needing the concrete class must
  // downcast it.
  Handle(Geom2d_Geometry) aG = Copy();
  aG->Mirror(theP);
  return aG;
}

Handle(Geom2d_Geometry) Geom2d_Geometry::Mirrored(const gp_Ax2d& theA) const
{
  Handle(Geom2d_Geometry) aG = Copy();
  aG->Mirror(theA);
  return aG;
}

Handle(Geom2d_Geometry) Geom2d_Geometry::Rotated(const gp_Pnt2d& theP, const Standard_Real theAngle) const
{
  Handle(Geom2d_Geometry) aG = Copy();
  aG->Rotate(theP, theAngle);
  return aG;
}

Handle(Geom2d_Geometry) Geom2d_Geometry::Scaled(const gp_Pnt2d& theP, const Standard_Real theS) const
{
  Handle(Geom2d_Geometry) aG = Copy();
  aG->Scale(theP, theS);
  return aG;
}

Handle(Geom2d_Geometry) Geom2d_Geometry::Transformed(const gp_Trsf2d& theT) const
{
  Handle(Geom2d_Geometry) aG = Copy();
  aG->Transform(theT);
  return aG;
}

Handle(Geom2d_Geometry) Geom2d_Geometry::Translated(const gp_Vec2d& theV) const
{
  Handle(Geom2d_Geometry) aG = Copy();
  aG->Translate(theV);
  return aG;
}

Handle(Geom2d_Geometry) Geom2d_Geometry::Translated(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) const
{
  Handle(Geom2d_Geometry) aG = Copy();
  aG->Translate(theP1, theP2);
  return aG;
}
