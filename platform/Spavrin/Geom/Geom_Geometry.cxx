#include <Geom_Geometry.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_Geometry, MMgt_TShared)

void Geom_Geometry::Mirror(const gp_Pnt& theP)
{
  gp_Trsf aT;
  aT.SetMirror(theP);
  Transform(aT);
}

void Geom_Geometry::Mirror(const gp_Ax1& theA1)
{
  gp_Trsf aT;
  aT.SetMirror(theA1);
  Transform(aT);
}

void Geom_Geometry::Mirror(const gp_Ax2& theA2)
{
  gp_Trsf aT;
  aT.SetMirror(theA2);
  Transform(aT);
}

void Geom_Geometry::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle)
{
  gp_Trsf aT;
  aT.SetRotation(theA1, theAngle);
  Transform(aT);
}

void Geom_Geometry::Scale(const gp_Pnt& theP, const Standard_Real theS)
{
  gp_Trsf aT;
  aT.SetScale(theP, theS);
  Transform(aT);
}

void Geom_Geometry::Translate(const gp_Vec& theV)
{
  gp_Trsf aT;
  aT.SetTranslation(theV);
  Transform(aT);
}

void Geom_Geometry::Translate(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  gp_Trsf aT;
  aT.SetTranslation(theP1, theP2);
  Transform(aT);
}

Handle(Geom_Geometry) Geom_Geometry::Mirrored(const gp_Pnt& theP) const
{
  Handle(Geom_Geometry) aCopy = Copy();
  aCopy->Mirror(theP);
  return aCopy;
}

Handle(Geom_Geometry) Geom_Geometry::Mirrored(const gp_Ax1& theA1) const
{
  Handle(Geom_Geometry) aCopy = Copy();
  aCopy->Mirror(theA1);
  return aCopy;
}

Handle(Geom_Geometry) Geom_Geometry::Mirrored(const gp_Ax2& theA2) const
{
  Handle(Geom_Geometry) aCopy = Copy();
  aCopy->Mirror(theA2);
  return aCopy;
}

Handle(Geom_Geometry) Geom_Geometry::Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
{
  Handle(Geom_Geometry) aCopy = Copy();
  aCopy->Rotate(theA1, theAngle);
  return aCopy;
}

Handle(Geom_Geometry) Geom_Geometry::Scaled(const gp_Pnt& theP, const Standard_Real theS) const
{
  Handle(Geom_Geometry) aCopy = Copy();
  aCopy->Scale(theP, theS);
  return aCopy;
}

Handle(Geom_Geometry) Geom_Geometry::Transformed(const gp_Trsf& theT) const
{
  Handle(Geom_Geometry) aCopy = Copy();
  aCopy->Transform(theT);
  return aCopy;
}

Handle(Geom_Geometry) Geom_Geometry::Translated(const gp_Vec& theV) const
{
  Handle(Geom_Geometry) aCopy = Copy();
  aCopy->Translate(theV);
  return aCopy;
}

Handle(Geom_Geometry) Geom_Geometry::Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const
{
  Handle(Geom_Geometry) aCopy = Copy();
  aCopy->Translate(theP1, theP2);
  return aCopy;
}
