#include <IGESGeom_Plane.hxx>

#include <IGESGeom_ToolHelpers.hxx>
#include <gp.hxx>
#include <gp_GTrsf.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(IGESGeom_Plane, IGESData_IGESEntity)

IGESGeom_Plane::IGESGeom_Plane() : myA(0.0), myB(0.0), myC(0.0), myD(0.0), myAttach(0.0, 0.0, 0.0), mySize(0.0) {}

void IGESGeom_Plane::Init(const Standard_Real                theA,
                          const Standard_Real                theB,
                          const Standard_Real                theC,
                          const Standard_Real                theD,
                          const Handle(IGESData_IGESEntity)& theCurve,
                          const gp_XYZ&                      theAttach,
                          const Standard_Real                theSize)
{
  myA      = theA;
  myB      = theB;
  myC      = theC;
  myD      = theD;
  myCurve  = theCurve;
  myAttach = theAttach;
  mySize   = theSize;
  InitTypeAndForm(108, FormNumber());
}

void IGESGeom_Plane::SetFormNumber(const Standard_Integer theForm)
{
  InitTypeAndForm(108, theForm < 0 ? -1 : (theForm > 0 ? 1 : 0));
}

void IGESGeom_Plane::TransformedEquation(Standard_Real& theA,
                                         Standard_Real& theB,
                                         Standard_Real& theC,
                                         Standard_Real& theD) const
{
  theA = myA;
  theB = myB;
  theC = myC;
  theD = myD;
  if (!HasTransf())
    return;
  const gp_GTrsf aLoc = Location();
  const gp_XYZ   aNormal(myA, myB, myC);
  gp_XYZ         aRow[3];
  for (Standard_Integer i = 0; i < 3; ++i)
    aRow[i].SetCoord(aLoc.Value(i + 1, 1), aLoc.Value(i + 1, 2), aLoc.Value(i + 1, 3));
  // (L^-1)^T is the cofactor matrix of L over its determinant; the rows of
  // the cofactor matrix are the cross products of the rows of L.
  const gp_XYZ        aCof[3] = {aRow[1].Crossed(aRow[2]), aRow[2].Crossed(aRow[0]), aRow[0].Crossed(aRow[1])};
  const Standard_Real aDet    = aRow[0].Dot(aCof[0]);
  const Standard_Real aNorm2  = aNormal.SquareModulus();
  theA = theB = theC = theD = 0.0;
  if (aNorm2 <= gp::Resolution() * gp::Resolution() || std::abs(aDet) <= gp::Resolution())
    return;
  const gp_XYZ aMoved(aCof[0].Dot(aNormal) / aDet, aCof[1].Dot(aNormal) / aDet, aCof[2].Dot(aNormal) / aDet);
  gp_XYZ       aPoint = aNormal * (myD / aNorm2);
  aLoc.Transforms(aPoint);
  theA = aMoved.X();
  theB = aMoved.Y();
  theC = aMoved.Z();
  theD = aMoved.Dot(aPoint);
}

gp_Pnt IGESGeom_Plane::TransformedSymbolAttach() const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(*this, myAttach));
}
