#include <Geom_Direction.hxx>

#include <Standard_ConstructionError.hxx>
#include <gp.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_Direction, Geom_Vector)

void Geom_Direction::setUnit(const gp_Vec& theV)
{
  const Standard_Real aMag = theV.Magnitude();
  if (aMag <= gp::Resolution())
    Standard_ConstructionError::Raise("Geom_Direction");
  myVec = theV.Divided(aMag);
}

Geom_Direction::Geom_Direction(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
{
  setUnit(gp_Vec(theX, theY, theZ));
}

void Geom_Direction::SetCoord(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
{
  setUnit(gp_Vec(theX, theY, theZ));
}

void Geom_Direction::SetX(const Standard_Real theX)
{
  setUnit(gp_Vec(theX, myVec.Y(), myVec.Z()));
}

void Geom_Direction::SetY(const Standard_Real theY)
{
  setUnit(gp_Vec(myVec.X(), theY, myVec.Z()));
}

void Geom_Direction::SetZ(const Standard_Real theZ)
{
  setUnit(gp_Vec(myVec.X(), myVec.Y(), theZ));
}

Standard_Real Geom_Direction::Magnitude() const
{
  return 1.0;
}

Standard_Real Geom_Direction::SquareMagnitude() const
{
  return 1.0;
}

void Geom_Direction::Cross(const Handle(Geom_Vector)& theOther)
{
  setUnit(myVec.Crossed(theOther->Vec()));
}

Handle(Geom_Vector) Geom_Direction::Crossed(const Handle(Geom_Vector)& theOther) const
{
  const gp_Vec aV = myVec.Crossed(theOther->Vec());
  return new Geom_Direction(aV.X(), aV.Y(), aV.Z());
}

void Geom_Direction::Transform(const gp_Trsf& theT)
{
  gp_Dir aD = Dir();
  aD.Transform(theT);
  myVec = gp_Vec(aD);
}

Handle(Geom_Geometry) Geom_Direction::Copy() const
{
  return new Geom_Direction(Dir());
}
