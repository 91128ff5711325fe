/*
 * Keeps a parameter-plane point with its tolerance and orientation, and answers from these where
 * it lies on an arc and whether another vertex matches it.
 */
#include <Adaptor3d_HVertex.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>

#include <algorithm>

IMPLEMENT_STANDARD_RTTI(Adaptor3d_HVertex, MMgt_TShared)

Adaptor3d_HVertex::Adaptor3d_HVertex() : myTol(Precision::PConfusion()), myOri(TopAbs_FORWARD) {}

Adaptor3d_HVertex::Adaptor3d_HVertex(const gp_Pnt2d& theP, const TopAbs_Orientation theOri,
                                     const Standard_Real theResolution)
    : myPnt(theP), myTol(theResolution), myOri(theOri)
{
}

gp_Pnt2d Adaptor3d_HVertex::Value()
{
  return myPnt;
}

Standard_Real Adaptor3d_HVertex::Parameter(const Handle(Adaptor2d_HCurve2d)& theC)
{
  // The projection on a line is not clamped to the arc's range.
  if (theC->GetType() == GeomAbs_Line)
    return ElCLib::Parameter(theC->Line(), myPnt);
  const Standard_Real aF = theC->FirstParameter(), aL = theC->LastParameter();
  // On a tie, as on a closed arc whose ends coincide, the first parameter wins.
  return myPnt.SquareDistance(theC->Value(aF)) <= myPnt.SquareDistance(theC->Value(aL)) ? aF : aL;
}

Standard_Real Adaptor3d_HVertex::Resolution(const Handle(Adaptor2d_HCurve2d)&)
{
  return myTol;
}

TopAbs_Orientation Adaptor3d_HVertex::Orientation()
{
  return myOri;
}

Standard_Boolean Adaptor3d_HVertex::IsSame(const Handle(Adaptor3d_HVertex)& theOther)
{
  if (theOther.IsNull())
    return Standard_False;
  if (theOther.get() == this)
    return Standard_True;
  // Resolution ignores its curve here, so a null handle will do; an override in a derived class
  // must accept one too.
  const Standard_Real aTol = std::max(myTol, theOther->Resolution(Handle(Adaptor2d_HCurve2d)()));
  return myPnt.Distance(theOther->Value()) <= aTol;
}
