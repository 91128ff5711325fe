#include <Geom2dLProp_CLProps2d.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <cmath>

Geom2dLProp_CLProps2d::Geom2dLProp_CLProps2d(const Handle(Geom2d_Curve)& theC, const Standard_Real U,
                                             const Standard_Integer theN, const Standard_Real theResolution)
    : myCurve(theC), myU(U), myDerOrder(theN), myLinTol(theResolution), myTangentOrder(0),
      myHasCurvature(Standard_False), myCurvature(0.0)
{
  if (theN < 0 || theN > 3)
    Standard_OutOfRange::Raise("Geom2dLProp_CLProps2d: derivative order");
  SetParameter(U);
}

Geom2dLProp_CLProps2d::Geom2dLProp_CLProps2d(const Handle(Geom2d_Curve)& theC, const Standard_Integer theN,
                                             const Standard_Real theResolution)
    : myCurve(theC), myU(0.0), myDerOrder(theN), myLinTol(theResolution), myTangentOrder(0),
      myHasCurvature(Standard_False), myCurvature(0.0)
{
  if (theN < 0 || theN > 3)
    Standard_OutOfRange::Raise("Geom2dLProp_CLProps2d: derivative order");
}

void Geom2dLProp_CLProps2d::SetCurve(const Handle(Geom2d_Curve)& theC)
{
  myCurve = theC;
}

void Geom2dLProp_CLProps2d::SetParameter(const Standard_Real U)
{
  if (myCurve.IsNull())
    Standard_NullObject::Raise("Geom2dLProp_CLProps2d: no curve");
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

const gp_Vec2d& Geom2dLProp_CLProps2d::D1()
{
  if (myDerOrder < 1)
    Standard_OutOfRange::Raise("Geom2dLProp_CLProps2d::D1");
  return myDer[0];
}

const gp_Vec2d& Geom2dLProp_CLProps2d::D2()
{
  if (myDerOrder < 2)
    Standard_OutOfRange::Raise("Geom2dLProp_CLProps2d::D2");
  return myDer[1];
}

const gp_Vec2d& Geom2dLProp_CLProps2d::D3()
{
  if (myDerOrder < 3)
    Standard_OutOfRange::Raise("Geom2dLProp_CLProps2d::D3");
  return myDer[2];
}

Standard_Boolean Geom2dLProp_CLProps2d::IsTangentDefined()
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

void Geom2dLProp_CLProps2d::Tangent(gp_Dir2d& theD)
{
  if (!IsTangentDefined())
    Standard_DomainError::Raise("Geom2dLProp_CLProps2d::Tangent: undefined tangent");
  theD = gp_Dir2d(myDer[myTangentOrder - 1]);
}

Standard_Real Geom2dLProp_CLProps2d::Curvature()
{
  if (myHasCurvature)
    return myCurvature;
  if (!IsTangentDefined())
    Standard_DomainError::Raise("Geom2dLProp_CLProps2d::Curvature: undefined tangent");
  if (myDerOrder < 2)
    Standard_OutOfRange::Raise("Geom2dLProp_CLProps2d::Curvature: second derivative not computed");
  myHasCurvature = Standard_True;
  if (myTangentOrder > 1)
  {
    // A vanishing first derivative: a cusp or a stop, of infinite curvature.
    myCurvature = RealLast();
    return myCurvature;
  }
  const Standard_Real aN1 = myDer[0].Magnitude();
  const Standard_Real aK  = std::abs(myDer[0].Crossed(myDer[1])) / (aN1 * aN1 * aN1);
  myCurvature             = !std::isfinite(aK) ? RealLast() : (aK < myLinTol ? 0.0 : aK);
  return myCurvature;
}

void Geom2dLProp_CLProps2d::Normal(gp_Dir2d& theN)
{
  const Standard_Real aK = Curvature();
  if (aK <= myLinTol || aK == RealLast())
    Standard_DomainError::Raise("Geom2dLProp_CLProps2d::Normal: undefined normal");
  // The part of C'' across the tangent points to the centre.
  const gp_XY aT = myDer[0].XY() / myDer[0].Magnitude();
  const gp_XY aN = myDer[1].XY() - aT * myDer[1].XY().Dot(aT);
  theN           = gp_Dir2d(aN);
}

void Geom2dLProp_CLProps2d::CentreOfCurvature(gp_Pnt2d& theP)
{
  gp_Dir2d aN;
  Normal(aN);
  theP = gp_Pnt2d(myPnt.XY() + aN.XY() / Curvature());
}
