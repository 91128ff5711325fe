#include <GeomLProp_CLProps.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <cmath>

namespace
{
void checkOrder(const Standard_Integer theN)
{
  if (theN < 0 || theN > 3)
    Standard_OutOfRange::Raise("GeomLProp_CLProps: derivative order");
}
} // namespace

GeomLProp_CLProps::GeomLProp_CLProps(const Handle(Geom_Curve)& theC, const Standard_Real U,
                                     const Standard_Integer theN, const Standard_Real theResolution)
    : myCurve(theC), myU(U), myDerOrder(theN), myLinTol(theResolution), myTangentOrder(0),
      myHasCurvature(Standard_False), myCurvature(0.0)
{
  checkOrder(theN);
  SetParameter(U);
}

GeomLProp_CLProps::GeomLProp_CLProps(const Handle(Geom_Curve)& theC, const Standard_Integer theN,
                                     const Standard_Real theResolution)
    : myCurve(theC), myU(0.0), myDerOrder(theN), myLinTol(theResolution), myTangentOrder(0),
      myHasCurvature(Standard_False), myCurvature(0.0)
{
  checkOrder(theN);
}

GeomLProp_CLProps::GeomLProp_CLProps(const Standard_Integer theN, const Standard_Real theResolution)
    : myU(0.0), myDerOrder(theN), myLinTol(theResolution), myTangentOrder(0), myHasCurvature(Standard_False),
      myCurvature(0.0)
{
  checkOrder(theN);
}

void GeomLProp_CLProps::SetCurve(const Handle(Geom_Curve)& theC)
{
  myCurve = theC;
}

void GeomLProp_CLProps::SetParameter(const Standard_Real U)
{
  if (myCurve.IsNull())
    Standard_NullObject::Raise("GeomLProp_CLProps: no curve");
  myU            = U;
  myTangentOrder = 0;
  myHasCurvature = Standard_False;
  switch (myDerOrder)
  {
    case 0:
      myCurve->D0(U, myPnt);
      break;
    case 1:
      myCurve->D1(U, myPnt, myDer[0]);
      break;
    case 2:
      myCurve->D2(U, myPnt, myDer[0], myDer[1]);
      break;
    default:
      myCurve->D3(U, myPnt, myDer[0], myDer[1], myDer[2]);
  }
}

const gp_Vec& GeomLProp_CLProps::D1()
{
  if (myDerOrder < 1)
    Standard_OutOfRange::Raise("GeomLProp_CLProps::D1");
  return myDer[0];
}

const gp_Vec& GeomLProp_CLProps::D2()
{
  if (myDerOrder < 2)
    Standard_OutOfRange::Raise("GeomLProp_CLProps::D2");
  return myDer[1];
}

const gp_Vec& GeomLProp_CLProps::D3()
{
  if (myDerOrder < 3)
    Standard_OutOfRange::Raise("GeomLProp_CLProps::D3");
  return myDer[2];
}

Standard_Boolean GeomLProp_CLProps::IsTangentDefined()
{
  if (myTangentOrder == 0)
  {
    myTangentOrder = -1;
    for (Standard_Integer k = 1; k <= myDerOrder; ++k)
      if (myDer[k - 1].Magnitude() > myLinTol)
      {
        myTangentOrder = k;
        break;
      }
  }
  return myTangentOrder > 0;
}

void GeomLProp_CLProps::Tangent(gp_Dir& theD)
{
  if (!IsTangentDefined())
    Standard_DomainError::Raise("GeomLProp_CLProps::Tangent: undefined tangent");
  theD = gp_Dir(myDer[myTangentOrder - 1]);
}

Standard_Real GeomLProp_CLProps::Curvature()
{
  if (myHasCurvature)
    return myCurvature;
  if (!IsTangentDefined())
    Standard_DomainError::Raise("GeomLProp_CLProps::Curvature: undefined tangent");
  if (myDerOrder < 2)
    Standard_OutOfRange::Raise("GeomLProp_CLProps::Curvature: second derivative not computed");
  myHasCurvature = Standard_True;
  if (myTangentOrder > 1)
  {
    // A vanishing first derivative: a cusp or a stop, of infinite curvature.
    myCurvature = RealLast();
    return myCurvature;
  }
  const Standard_Real aN1 = myDer[0].Magnitude();
  const Standard_Real aK  = myDer[0].Crossed(myDer[1]).Magnitude() / (aN1 * aN1 * aN1);
  myCurvature             = !std::isfinite(aK) ? RealLast() : (aK < myLinTol ? 0.0 : aK);
  return myCurvature;
}

void GeomLProp_CLProps::Normal(gp_Dir& theN)
{
  const Standard_Real aK = Curvature();
  if (aK <= myLinTol || aK == RealLast())
    Standard_DomainError::Raise("GeomLProp_CLProps::Normal: undefined normal");
  // The part of C'' across the tangent points to the centre.
  const gp_XYZ aT = myDer[0].XYZ() / myDer[0].Magnitude();
  const gp_XYZ aN = myDer[1].XYZ() - aT * myDer[1].XYZ().Dot(aT);
  theN            = gp_Dir(aN);
}

void GeomLProp_CLProps::CentreOfCurvature(gp_Pnt& theP)
{
  gp_Dir aN;
  Normal(aN);
  theP = gp_Pnt(myPnt.XYZ() + aN.XYZ() / Curvature());
}
